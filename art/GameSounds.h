#pragma once
// GameSounds: the synthesized sounds of AudioClipIds.h.

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"

namespace tovrin {

class GameSounds {
  public:
    /// Registers every id of AudioClipIds::kAll as a generator; returns how many.
    static int RegisterAll(engine::AudioClipLibrary& library);
    /// Makes one sound now; an empty clip for an unknown id.
    static engine::AudioClip Make(std::string_view id);
};

}  // namespace tovrin
