#include "art/GameArt.h"

#include "art/GameSounds.h"
#include "art/ProceduralArt.h"

namespace tovrin {

void RegisterGameArt(engine::SpriteLibrary& sprites, engine::AudioClipLibrary& sounds) {
    ProceduralArt::RegisterAll(sprites);
    GameSounds::RegisterAll(sounds);
}

}  // namespace tovrin
