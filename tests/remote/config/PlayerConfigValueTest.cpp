// The character tables: a character's listing and the character a skin reward grants.

#include "remote/config/PlayerConfigValue.h"

#include <gtest/gtest.h>

#include "remote/config/PlayerSkinRewardConfigValue.h"
#include "remote/config/PlayerSkinUnlockRulesConfigValue.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

class PlayerConfigValueTest : public test::ConfigTest {
  protected:
    // Row 1 is complete, row 2 has no name column and row 3 has a switch that is neither on nor
    // off. Of the rewards, robin leads to character 1, ghost has an empty character cell and blank
    // has no character column at all.
    void UseCharacters() {
        UseFlight({{"Characters", "pk_CharacterID=1;CharacterName=robin;IsEnabled=1;"},
                   {"Characters", "pk_CharacterID=2;IsEnabled=0;"},
                   {"Characters", "pk_CharacterID=3;CharacterName=owl;IsEnabled=maybe;"},
                   {"CharacterSkinRewards", "pk_RewardID=robin;CharacterID=1;"},
                   {"CharacterSkinRewards", "pk_RewardID=ghost;CharacterID=;"},
                   {"CharacterSkinRewards", "pk_RewardID=blank;Other=5;"}});
    }
};

TEST_F(PlayerConfigValueTest, ListsACharacterFromItsRow) {
    // The system is added before the tables here, while the reward test loads the tables first.
    // Lookups have to work after either order.
    AddConfigSystem();
    UseCharacters();
    const std::optional<PlayerConfig> robin = PlayerConfigValue::GetPlayerConfig("1");
    ASSERT_TRUE(robin.has_value());
    EXPECT_EQ(*robin, (PlayerConfig{"1", "robin", true}));
    EXPECT_EQ(PlayerConfigValue::GetPlayerConfig("2"), (PlayerConfig{"2", "", false}))
        << "a missing name reads empty";
    EXPECT_EQ(PlayerConfigValue::GetPlayerConfig("3"), (PlayerConfig{"3", "owl", false}))
        << "an unreadable switch reads off";
}

TEST_F(PlayerConfigValueTest, ListsNothingWithoutASystemTableOrRow) {
    UseCharacters();
    EXPECT_FALSE(PlayerConfigValue::GetPlayerConfig("1").has_value()) << "no ConfigSystem";
    AddConfigSystem();
    EXPECT_FALSE(PlayerConfigValue::GetPlayerConfig("9").has_value()) << "no such row";
    // This flight holds only a Levels table, so character 1, which the earlier rows did contain,
    // can no longer be found.
    UseFlight({{"Levels", "pk_LevelID=1;"}});
    EXPECT_FALSE(PlayerConfigValue::GetPlayerConfig("1").has_value()) << "no Characters table";
}

TEST_F(PlayerConfigValueTest, NamesTheCharacterOfAReward) {
    UseCharacters();
    EXPECT_FALSE(PlayerSkinRewardConfigValue::GetPlayerID("robin").has_value())
        << "no ConfigSystem";
    AddConfigSystem();
    EXPECT_EQ(PlayerSkinRewardConfigValue::GetPlayerID("robin"), "1");
    // Each name fails for its own reason: an empty cell, a missing column, a missing row, and a
    // key that differs from robin only in its capital letter.
    for (const std::string reward : {"ghost", "blank", "unknown", "Robin"}) {
        EXPECT_FALSE(PlayerSkinRewardConfigValue::GetPlayerID(reward).has_value()) << reward;
    }
}

TEST_F(PlayerConfigValueTest, ReadsEveryUnlockRuleInTableOrder) {
    UseFlight({{"CharacterSkinUnlockRules",
                "pk_UnlockRuleID=rule_owl;RuleType=purchase;IsEnabled=1;PreviewSpriteID=p4;"
                "IsPurchaseable=true;PurchaseCost=400;RequiredProgress=1;Order=4;RewardID=owl;"},
               {"CharacterSkinUnlockRules", "pk_UnlockRuleID=rule_bare;"},
               {"CharacterSkinUnlockRules",
                "pk_UnlockRuleID=rule_odd;PurchaseCost=lots;IsEnabled=sometimes;Order=-2;"}});
    // No value at all means there is no ConfigSystem. A system whose flight lacks the table gives
    // an empty list instead, as the last test checks, so callers can tell the two apart.
    EXPECT_FALSE(PlayerSkinUnlockRulesConfigValue::GetAllRules().has_value()) << "no ConfigSystem";
    AddConfigSystem();
    const auto rules = PlayerSkinUnlockRulesConfigValue::GetAllRules();
    ASSERT_TRUE(rules.has_value());
    ASSERT_EQ(rules->size(), 3u);
    // The three numbers are the purchase cost 400, the required progress 1 and the order 4.
    EXPECT_EQ((*rules)[0], (PlayerSkinUnlockRuleConfig{"rule_owl", "purchase", true, "p4", true,
                                                       400, 1, 4, "owl"}));
    // Only the ID is set, so the comparison takes the struct's own defaults as the expected
    // reading of absent columns.
    PlayerSkinUnlockRuleConfig bare;
    bare.UnlockRuleID = "rule_bare";
    EXPECT_EQ((*rules)[1], bare) << "missing columns: defaults";
    // The cost "lots" reads as 0 and the switch "sometimes" as off, yet Order=-2 is still read.
    // One unreadable cell does not spoil the others, and a negative order is kept.
    EXPECT_EQ((*rules)[2],
              (PlayerSkinUnlockRuleConfig{"rule_odd", "", false, "", false, 0, 0, -2, ""}))
        << "unreadable columns: defaults";
}

TEST_F(PlayerConfigValueTest, ReadsNoUnlockRulesFromAFlightWithoutTheTable) {
    AddConfigSystem();
    UseFlight({{"Characters", "pk_CharacterID=1;"}});
    const auto rules = PlayerSkinUnlockRulesConfigValue::GetAllRules();
    // Checked before the list is used, because an absent value here would mean a missing system,
    // not a missing table.
    ASSERT_TRUE(rules.has_value());
    EXPECT_TRUE(rules->empty());
}

}  // namespace
}  // namespace tovrin::test
