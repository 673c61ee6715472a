/*
 * Checks the JSON text that LevelDefinitionToJson and LevelItemToJson write. Levels mostly come
 * from LevelConfigParser, with further fields set by hand where a code cannot carry them. Two
 * tests compare the exact text, which fixes key order and number format, and the others read the
 * text back with engine::FromJson and look at single values.
 */
#include "content/LevelDefinitionRecord.h"

#include <gtest/gtest.h>

#include "content/LevelConfigParser.h"
#include "engine/storage/JsonUtility.h"

namespace tovrin::test {
namespace {

TEST(LevelDefinitionRecordTest, AParsedLevelIsWrittenWithKeysInFieldOrder) {
    const LevelDefinition level = LevelConfigParser::Parse("PM(-1,1,l)|CC(0.1)|A0");
    // Compares the text byte for byte, so a reordered key or an added space fails. Enumerations
    // are written as numbers, a whole offset keeps its decimal point as -1.0, and 0.1 appears in
    // short form, without the digits a float gains when widened to double. Coins and empty slots
    // carry all the keys that platforms have.
    EXPECT_EQ(LevelDefinitionToJson(level),
              R"({"LevelID":0,"LevelOrder":1,"Life":3,"LevelDescription":"","IsEndless":false,)"
              R"("DidRevive":false,"Groups":[)"
              R"({"GroupName":"P","LevelItems":[{"LevelItemType":1,"CanKillPlayer":false,)"
              R"("PlatformType":2,"IsInverted":false,"Size":"l","Direction":1,)"
              R"("UseRandomOffset":false,"VerticalOffset":-1.0,"IsCountable":true}]},)"
              R"({"GroupName":"C","LevelItems":[{"LevelItemType":3,"CanKillPlayer":false,)"
              R"("PlatformType":-1,"IsInverted":false,"Size":"m","Direction":1,)"
              R"("UseRandomOffset":false,"VerticalOffset":0.1,"IsCountable":false}]},)"
              R"({"GroupName":"A","LevelItems":[{"LevelItemType":2,"CanKillPlayer":false,)"
              R"("PlatformType":1,"IsInverted":false,"Size":"m","Direction":1,)"
              R"("UseRandomOffset":false,"VerticalOffset":0.0,"IsCountable":false}]}],)"
              R"("StarRequirements":[]})");
}

TEST(LevelDefinitionRecordTest, FieldsSetAfterParsingAppearInTheRecord) {
    LevelDefinition level = LevelConfigParser::Parse("PS(2,1)");
    level.LevelID = 12;
    level.LevelOrder = 4;
    level.Life = 5;
    level.LevelDescription = "Hop \"and\" skip";
    level.DidRevive = true;
    level.SetupStarRequirements(3, 5, 7);
    // The indented text is read back instead of compared, so the test does not depend on its
    // layout. This also shows that the quotes in the description are escaped properly.
    const auto record = engine::FromJson(LevelDefinitionToJson(level, /*pretty=*/true));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["LevelID"], 12);
    EXPECT_EQ((*record)["LevelOrder"], 4);
    EXPECT_EQ((*record)["Life"], 5);
    EXPECT_EQ((*record)["LevelDescription"], "Hop \"and\" skip");
    EXPECT_EQ((*record)["DidRevive"], true);
    EXPECT_EQ((*record)["StarRequirements"], engine::JsonRecord::parse("[3,5,7]"));
    // The spike is the first item of P, the first group. Its flag of 1 makes it inverted, and its
    // offset of 2 is written as a number.
    const auto& spike = (*record)["Groups"][0]["LevelItems"][0];
    EXPECT_EQ(spike["CanKillPlayer"], true);
    EXPECT_EQ(spike["IsInverted"], true);
    EXPECT_EQ(spike["VerticalOffset"], 2.0);
}

TEST(LevelDefinitionRecordTest, TheStoredOffsetIsWrittenEvenWhenARandomOneIsDrawn) {
    LevelItem item;
    item.UseRandomOffset = true;
    // Sets the stored field itself. The record takes this value and not a drawn one, so the same
    // item gives the same offset in each record.
    item.VerticalOffset_ = 2.5f;
    const auto record = engine::FromJson(LevelItemToJson(item));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["UseRandomOffset"], true);
    EXPECT_EQ((*record)["VerticalOffset"], 2.5);
}

TEST(LevelDefinitionRecordTest, MalformedUtf8IsReplacedSoTheTextIsAlwaysValidJson) {
    // The parser keeps both bytes as they are: \xFF as the group and \xC3, a lead byte with
    // nothing after it, as the size. Each becomes U+FFFD, the bytes EF BF BD, only when the text
    // is written.
    const LevelDefinition level = LevelConfigParser::Parse("\xFFN(1,\xC3)");
    const std::string json = LevelDefinitionToJson(level);
    const auto record = engine::FromJson(json);
    ASSERT_TRUE(record.has_value()) << json;
    EXPECT_EQ((*record)["Groups"][0]["GroupName"], "\xEF\xBF\xBD");
    EXPECT_EQ((*record)["Groups"][0]["LevelItems"][0]["Size"], "\xEF\xBF\xBD");
}

TEST(LevelDefinitionRecordTest, AnEmptyLevelHasNoGroups) {
    // "::" has no column entries, so no group is made. Empty lists are still written as [] and not
    // left out.
    EXPECT_EQ(LevelDefinitionToJson(LevelConfigParser::Parse("::")),
              R"({"LevelID":0,"LevelOrder":1,"Life":3,"LevelDescription":"","IsEndless":false,)"
              R"("DidRevive":false,"Groups":[],"StarRequirements":[]})");
}

}  // namespace
}  // namespace tovrin::test
