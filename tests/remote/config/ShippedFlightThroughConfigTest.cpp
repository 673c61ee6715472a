// The built-in Flight copy made from assets/flight, read the way the game reads it: through
// the Flight helper's fallback copy and the configuration layer.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "remote/config/AdsConfigValue.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "remote/config/GameConfigValue.h"
#include "remote/config/PlayerConfigValue.h"
#include "remote/config/PlayerSkinRewardConfigValue.h"
#include "remote/config/levels/LevelConfigManager.h"
#include "remote/config/levels/LevelDataHelper.h"
#include "remote/config/levels/WorldsConfigManager.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

/// No cache file in the test's data folder, so the helper loads the built-in copy.
class ShippedFlightThroughConfig : public test::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        AddConfigSystem();
    }
};

TEST_F(ShippedFlightThroughConfig, LoadsEveryLevelOfEveryWorldInOrder) {
    std::set<std::int32_t> seen;
    int worlds = 0;
    // NextWorldID answers 0 after the last row, which ends the walk. It begins at world 1, so that
    // world must be the first row; rows before it would be missed here and show up in the
    // GetWorldCount check below.
    for (std::int32_t worldID = 1; worldID != 0;
         worldID = WorldsConfigManager::NextWorldID(worldID)) {
        SCOPED_TRACE("world " + std::to_string(worldID));
        const std::optional<WorldDefinition> world = WorldsConfigManager::GetWorld(worldID);
        ASSERT_TRUE(world.has_value());
        // Counts the world and checks its number in one step: the first row must carry WorldOrder
        // 1, the second 2, and so on without gaps.
        EXPECT_EQ(world->WorldOrder, ++worlds);
        EXPECT_FALSE(world->Background.empty());
        // WorldColor answers white for text it cannot read, so white here means a broken colour in
        // the table.
        EXPECT_NE(world->WorldColor(), engine::Color::white()) << world->ColorString;
        for (std::int32_t levelID : world->Levels) {
            SCOPED_TRACE("level " + std::to_string(levelID));
            std::optional<LevelDefinition> level = LevelConfigManager::GetLevel(levelID);
            ASSERT_TRUE(level.has_value());
            // Copied before the call, because UpdateLevelOrder gets the level by pointer and may
            // overwrite the number read from the table.
            const std::int32_t tableOrder = level->LevelOrder;
            LevelDataHelper::UpdateLevelOrder(&*level, &*world);
            EXPECT_EQ(level->LevelOrder, tableOrder) << "the table numbers levels as worlds do";
            EXPECT_EQ(level->StarRequirements.size(), 3u);
            EXPECT_GE(level->Life, 1);
            EXPECT_GE(level->PlatformList().size(), 2u);
            EXPECT_TRUE(seen.insert(levelID).second) << "listed twice";
        }
    }
    EXPECT_GE(worlds, 3);
    EXPECT_EQ(WorldsConfigManager::GetWorldCount(), worlds);
    // The set holds each id once, so three worlds must give 30 different levels.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(worlds) * 10);
}

TEST_F(ShippedFlightThroughConfig, TunesTheGameAsDesigned) {
    EXPECT_TRUE(EnableFeatureConfigValue::IsGlideMechanicEnabled()) << "level 1 teaches glide";
    EXPECT_TRUE(EnableFeatureConfigValue::IsLevelStarsEnabled());
    EXPECT_TRUE(AdsConfigValue::IsRewardedVideoAdsEnabled());
    EXPECT_FLOAT_EQ(GameConfigValue::GetMovingPlatformHorizontalRange(), 3.0f);
    EXPECT_LT(GameConfigValue::GetMovingPlatformHorizontalRange(),
              GameConfigValue::GetLevelItemSpacing())
        << "a horizontal mover must not reach the next slot";
    // The largest std::int32_t, so no level number of that type can lie above it.
    EXPECT_EQ(GameConfigValue::GetPreregistrationPopupDisplayLevel(), 2147483647);
    const std::string moreGames = GameConfigValue::GetMoreGamesUrl();
    EXPECT_TRUE(moreGames.ends_with("%26device%3Dandroid")) << moreGames;
    // Has to follow the reads above, since the log can show a failed lookup after it has happened
    // and not before.
    EXPECT_FALSE(log_.Contains("doesn't exist"))
        << "every value read here is in the shipped tables";
}

TEST_F(ShippedFlightThroughConfig, GivesTheDefaultSkinAListingAndAReward) {
    const std::optional<PlayerConfig> robin = PlayerConfigValue::GetPlayerConfig("1");
    ASSERT_TRUE(robin.has_value());
    EXPECT_TRUE(robin->IsEnabled);
    // Goes back from the skin's name to its id, so the listing and the reward table must agree on
    // the name.
    EXPECT_EQ(PlayerSkinRewardConfigValue::GetPlayerID(robin->PlayerName), "1");
}

}  // namespace
}  // namespace tovrin::test
