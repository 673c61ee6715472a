#pragma once
// PlayerAudio: the bird's two sounds, by audio asset id, played through the game's audio system
// (so the player's sounds switch mutes them). Without a registered audio system they are
// skipped.

#include <string>

#include "frame/BehaviorBase.h"

namespace tovrin {

class PlayerAudio : public BehaviorBase {
  public:
    std::string FlapAudioAsset = "sfx_flap";
    std::string DeathAudioAsset = "sfx_death";

    void OnFlap() const;
    void OnDeath() const;
};

}  // namespace tovrin
