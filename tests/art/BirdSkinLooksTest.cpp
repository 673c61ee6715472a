/*
 * Checks the list of shipped bird skins by itself and then against the ids of the painted art.
 */
#include "art/BirdSkinLooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/ProceduralArt.h"
#include "art/SpriteIds.h"

namespace tovrin::test {
namespace {

TEST(BirdSkinLooks, TheDefaultSkinComesFirstAndEverySkinIdIsUnique) {
    const std::vector<BirdSkinInfo>& skins = ShippedBirdSkins();
    ASSERT_FALSE(skins.empty());
    EXPECT_EQ(skins.front().SkinID, "1");
    std::set<std::string> ids;
    // The second part of insert's result is false when the id is already in the set, so a
    // duplicate fails and names itself.
    for (const BirdSkinInfo& skin : skins)
        EXPECT_TRUE(ids.insert(skin.SkinID).second) << skin.SkinID;
}

TEST(BirdSkinLooks, EverySkinWearsAPaintedPaletteWithEveryFrame) {
    const std::vector<std::string> painted = ProceduralArt::AllIds();
    for (const BirdSkinInfo& skin : ShippedBirdSkins()) {
        SCOPED_TRACE(skin.SkinID);
        // The sprite id is built from the palette, not from SkinID, so two skins may share a
        // palette and differ in their tint.
        for (std::string_view frame : SpriteIds::kBirdFrames)
            EXPECT_NE(
                std::find(painted.begin(), painted.end(), SpriteIds::Bird(skin.Palette, frame)),
                painted.end())
                << frame;
        EXPECT_GT(skin.Tint.a, 0.0f) << "a see-through tint would hide the bird";
    }
}

}  // namespace
}  // namespace tovrin::test
