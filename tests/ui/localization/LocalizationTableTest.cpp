// The built-in comma-separated table: splitting lines and the grid, building the language
// tables with the first language's text as the fallback of an empty cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/QoDebug.h"
#include "ui/localization/LocalizationTable.h"

namespace tovrin::test {
namespace {

using Fields = std::vector<std::string>;

TEST(LocalizationTableTest, LinesSplitIntoFieldsWithQuotesAndEmptyFields) {
    struct Row {
        std::string line;
        Fields fields;
    };
    const std::vector<Row> rows = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"a,b,", {"a", "b", ""}},
        {",", {"", ""}},
        {"", {}},
        {R"(key,"Hello, world",x)", {"key", "Hello, world", "x"}},
        {R"(key,"Say ""hi""",x)", {"key", R"(Say "hi")", "x"}},
        {R"(key,"",x)", {"key", "", "x"}},
        {R"(key,a ""b"" c)", {"key", R"(a "b" c)"}},
        {R"(key,"Level {0}")", {"key", "Level {0}"}},
        {"key,Kyllä,Ä", {"key", "Kyllä", "Ä"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LocalizationTable::SplitLine(row.line), row.fields) << "line: " << row.line;
}

TEST(LocalizationTableTest, TheGridHasOneRowAndColumnMoreThanTheText) {
    const LocalizationTable::Grid grid = LocalizationTable::SplitGrid("k,English\r\na,b,c\nd");
    ASSERT_EQ(grid.size(), 4u);                                // three lines + 1
    for (const Fields& row : grid) EXPECT_EQ(row.size(), 4u);  // widest line (3) + 1
    EXPECT_EQ(grid[0][1], "English") << "the carriage return is not part of the field";
    EXPECT_EQ(grid[1][2], "c");
    EXPECT_EQ(grid[2][0], "d");
    EXPECT_EQ(grid[2][1], "");
    EXPECT_EQ(grid[3][0], "");
}

TEST(LocalizationTableTest, EachLanguageColumnBecomesATable) {
    const auto table = LocalizationTable::Build(LocalizationTable::SplitGrid(
        "Key,English,Finnish\ngreeting,Hello,Hei\nfarewell,\"Bye, bye\",Hei hei\n"));
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->Languages(), (Fields{"English", "Finnish"}));
    EXPECT_EQ(table->Find("English")->at("farewell"), "Bye, bye");
    EXPECT_EQ(table->Find("Finnish")->at("greeting"), "Hei");
    EXPECT_EQ(table->Find("Swedish"), nullptr);
    EXPECT_EQ(table->Find("English")->count(""), 0u) << "the blank last line adds no key";
}

TEST(LocalizationTableTest, AnEmptyCellTakesTheFirstLanguageAndLogsOneError) {
    QoDebugCapture log;
    const auto table = LocalizationTable::Build(
        LocalizationTable::SplitGrid("Key,English,Finnish\nyes,Yes,Kyllä\nno,No,\n"));
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->Find("Finnish")->at("no"), "No");
    EXPECT_EQ(table->Find("Finnish")->at("yes"), "Kyllä");
    std::vector<std::string> errors;
    for (const CapturedLogLine& line : log.Lines())
        if (line.channel == LogChannel::Error)
            errors.push_back(line.line);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Localization> Localization error, language = Finnish, key = no");
}

TEST(LocalizationTableTest, EmptyAndRepeatedHeaderCellsNameNoLanguage) {
    const auto table = LocalizationTable::Build(
        LocalizationTable::SplitGrid("Key,English,,English,Finnish\nyes,Yes,x,Jo,Kyllä\n"));
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->Languages(), (Fields{"English", "Finnish"}));
    EXPECT_EQ(table->Find("English")->at("yes"), "Yes") << "the first English column counts";
}

TEST(LocalizationTableTest, ARepeatedKeyFailsTheBuild) {
    QoDebugCapture log;
    const auto table =
        LocalizationTable::Build(LocalizationTable::SplitGrid("Key,English\nyes,Yes\nyes,Yeah\n"));
    EXPECT_FALSE(table.has_value());
    EXPECT_TRUE(log.Contains("key yes occurs twice for English"));
}

}  // namespace
}  // namespace tovrin::test
