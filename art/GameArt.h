#pragma once
// The game's look and sound, handed to the engine: the engine's sprite and sound libraries
// know nothing of this game until the game registers its painters and recipes into them while
// it sets up an engine (RegisterStartHooks does, and so does every test or benchmark that
// draws or plays the game's art without the start hooks).

#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/SpriteLibrary.h"

namespace tovrin {

/// Registers (or replaces) every sprite of SpriteIds.h (with the engine's basic sprites the
/// game uses) and every sound of AudioClipIds.h. Nothing is painted or synthesized yet: each
/// picture and sound is made on first use.
void RegisterGameArt(engine::SpriteLibrary& sprites, engine::AudioClipLibrary& sounds);

}  // namespace tovrin
