/*
 * Checks how LevelDefinition stores its groups and changes their items. Groups are found by exact
 * name and created on demand by FindOrCreateGroup, which hands out references, and the layer lists
 * create their group in the same way. FindGroup only looks. Items are added at the end and removed
 * by equality.
 */
#include "content/LevelDefinition.h"

#include <gtest/gtest.h>

#include "LevelItemTestSupport.h"

namespace tovrin::test {
namespace {

TEST(LevelDefinitionTest, FindOrCreateGroupReturnsTheFirstGroupOfThatExactName) {
    LevelDefinition level;
    LevelItemGroup& p = level.FindOrCreateGroup("P");
    p.Add(expect::Space());
    // Addresses are compared, not contents: a second call must return the same group and not an
    // equal copy.
    EXPECT_EQ(&level.FindOrCreateGroup("P"), &p);
    EXPECT_NE(&level.FindOrCreateGroup("p"), &p);
    ASSERT_EQ(level.Groups.size(), 2u);
    EXPECT_EQ(level.Groups[1].GroupName, "p");
    EXPECT_EQ(level.FindGroup("P"), &p);
    EXPECT_EQ(level.FindGroup("X"), nullptr);
    EXPECT_EQ(level.Groups.size(), 2u);  // FindGroup never creates
}

TEST(LevelDefinitionTest, GroupReferencesSurviveTheCreationOfLaterGroups) {
    // Level construction keeps the platform list while the coin and accessory lists are
    // created afterwards; the platform list must not move.
    LevelDefinition level;
    std::vector<LevelItem>& platforms = level.PlatformList();
    // A hundred more groups would force a plain vector to move its elements. The write through the
    // old reference below must still reach the level.
    for (int i = 0; i < 100; ++i) level.FindOrCreateGroup("G" + std::to_string(i));
    platforms.push_back(expect::Space());
    EXPECT_EQ(level.GetGroupItemCount("P"), 1);
}

TEST(LevelDefinitionTest, LayerListsAreCreatedEmptyWhenAbsent) {
    LevelDefinition level;
    // The calls create the groups, so their order C, A, P shows up in Groups.
    EXPECT_TRUE(level.CoinList().empty());
    EXPECT_TRUE(level.AccessoryList().empty());
    EXPECT_TRUE(level.PlatformList().empty());
    ASSERT_EQ(level.Groups.size(), 3u);
    EXPECT_EQ(level.Groups[0].GroupName, "C");
    EXPECT_EQ(level.Groups[1].GroupName, "A");
    EXPECT_EQ(level.Groups[2].GroupName, "P");
}

TEST(LevelDefinitionTest, AddAndRemoveIgnoreNullItems) {
    LevelDefinition level;
    // The cast states that the pointer overload is meant, next to the one that takes a reference.
    level.AddItem("P", static_cast<const LevelItem*>(nullptr));
    EXPECT_EQ(level.GetGroupItemCount("P"), 0);
    EXPECT_EQ(level.Groups.size(), 1u);  // the group exists all the same
    const LevelItem coin = expect::Marker(LevelItemType::Coin, 1.0f);
    level.AddItem("P", &coin);
    level.RemoveItem("P", static_cast<const LevelItem*>(nullptr));
    EXPECT_EQ(level.GetGroupItemCount("P"), 1);
}

TEST(LevelDefinitionTest, RemoveItemTakesOutTheFirstEqualItemOnly) {
    LevelDefinition level;
    const LevelItem a = expect::Platform(PlatformType::Static, 1.0f);
    const LevelItem b = expect::Platform(PlatformType::Static, 2.0f);
    // The list starts as a, b, a. Removing a takes the one at index 0 and leaves b, a.
    for (const auto& item : {a, b, a}) level.AddItem("P", item);
    level.RemoveItem("P", a);
    EXPECT_EQ(level.PlatformList(), (std::vector<LevelItem>{b, a}));
    level.RemoveItem("P", expect::Space());  // not there: nothing happens
    EXPECT_EQ(level.GetGroupItemCount("P"), 2);
    // The pointer refers to the very element that is to go, so it has to be compared before the
    // erase and not used afterwards.
    level.RemoveItem("P", &level.PlatformList()[1]);  // an item of the list itself
    EXPECT_EQ(level.PlatformList(), (std::vector<LevelItem>{b}));
}

TEST(LevelDefinitionTest, SetupStarRequirementsReplacesThePreviousThresholds) {
    LevelDefinition level;
    level.SetupStarRequirements(1, 2, 3);
    // The second call replaces the three values instead of adding to them, and it keeps them as
    // given: 7, 5, 9 is not sorted.
    level.SetupStarRequirements(7, 5, 9);
    EXPECT_EQ(level.StarRequirements, (std::vector<std::int32_t>{7, 5, 9}));
}

}  // namespace
}  // namespace tovrin::test
