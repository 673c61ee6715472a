#pragma once
// PlayerAudio: the bird's two sounds, by audio asset id. They are played through the game's
// audio system; until one is part of the game scene the calls are skipped.

#include <string>

#include "frame/BehaviorBase.h"

namespace tovrin {

class PlayerAudio : public BehaviorBase {
  public:
    std::string FlapAudioAsset = "sfx_flap";
    std::string DeathAudioAsset = "sfx_death";

    void OnFlap() {}
    void OnDeath() {}
};

}  // namespace tovrin
