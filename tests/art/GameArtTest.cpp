/*
 * Registers the game's art into two empty local libraries, so that what the global ones already
 * hold cannot affect the counts.
 */
#include "art/GameArt.h"

#include <gtest/gtest.h>

#include "art/AudioClipIds.h"
#include "art/ProceduralArt.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/SpriteLibrary.h"

namespace tovrin::test {
namespace {

TEST(GameArt, RegistersEverySpriteAndSoundIntoTheLibrariesItIsGiven) {
    engine::SpriteLibrary sprites;
    engine::AudioClipLibrary sounds;
    RegisterGameArt(sprites, sounds);
    // Equal counts together with the lookup of every expected id below also rule out extra
    // sprites, which the lookups alone would miss.
    EXPECT_EQ(sprites.ids().size(), ProceduralArt::AllIds().size());
    for (const std::string& id : ProceduralArt::AllIds()) EXPECT_TRUE(sprites.Contains(id)) << id;
    EXPECT_EQ(sounds.ids().size(), AudioClipIds::kAll.size());
    for (std::string_view id : AudioClipIds::kAll) EXPECT_TRUE(sounds.Contains(id)) << id;
}

}  // namespace
}  // namespace tovrin::test
