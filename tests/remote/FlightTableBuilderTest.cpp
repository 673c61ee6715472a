/*
 * Turns tab-separated text into flight tables, writes them as a JSON reply and reads that reply
 * back with the game's parser, which holds builder, writer and parser to one format. Tests that
 * need files write them to a temporary folder and call ReadFolder, while the others hand text to
 * ReadTable through Read. A build result carries tables, errors and warnings, and ok() is checked
 * before the tables go on to ToReply.
 */
#include "remote/FlightTableBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/TemporaryFolder.h"
#include "remote/FlightServerResponseParser.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

class FlightTableBuilderTest : public test::RemoteEnvironmentTest {
  protected:
    // Binary mode keeps \n and \r\n exactly as the test wrote them. The stream is a temporary, so
    // the file is flushed and closed at the end of the statement, before ReadFolder opens it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_.path() / name, std::ios::binary) << text;
    }
    static FlightBuildResult Read(const std::string& text) {
        FlightBuildResult result;
        FlightTableBuilder::ReadTable("T", text, "T.tsv", result);
        return result;
    }

    engine::TemporaryFolder folder_;
};

TEST_F(FlightTableBuilderTest, AFolderOfTablesBecomesAReplyTheGameReadsBack) {
    Write("GameConfig.tsv",
          "pk_ConfigKey\tConfigValue\nInitialCoins\t50\nDefaultPlayerName\tRobin Hood\n");
    // The line holding just a tab splits into two empty cells. It has to count as blank, not as a
    // row with an empty key, which is an error.
    Write("Worlds.tsv", "pk_WorldID\tName\tLevels\r\n1\tMeadow\t1,2,3\r\n\t\r\n2\tPeaks\t4,5\r\n");
    // This must be passed over: read as a table it would have no key column and make the result
    // fail.
    Write("README.md", "not a table");

    const FlightBuildResult result = FlightTableBuilder::ReadFolder(folder_.path());
    // The streamed message is evaluated only when the assertion fails, so front() is not reached
    // on an empty error list.
    ASSERT_TRUE(result.ok()) << result.errors.front().ToString();
    const std::string reply = FlightReplyWriter::Write(FlightTableBuilder::ToReply(result.tables));

    // Both start with values other than the expected ones, so the checks show that ParseFlight
    // really writes them.
    std::int32_t flight = -1;
    std::string hash = "x";
    const FlightDataMap tables = FlightServerResponseParser::ParseFlight(reply, flight, hash);
    EXPECT_EQ(flight, 0);
    EXPECT_EQ(hash, "");
    ASSERT_EQ(tables.size(), 2u);
    const FlightTableData& config = **tables.Find("GameConfig");
    EXPECT_EQ(config.GetValue("InitialCoins", "ConfigValue", 0), 50);
    EXPECT_EQ(config.GetValue("DefaultPlayerName", "ConfigValue", ""), "Robin Hood");
    const FlightTableData& worlds = **tables.Find("Worlds");
    EXPECT_EQ(worlds.PrimaryKeyName(), "pk_WorldID");
    EXPECT_EQ(worlds.Count(), 2u);  // the blank line is skipped
    EXPECT_EQ(worlds.GetValue("2", "Levels", ""), "4,5");
}

TEST_F(FlightTableBuilderTest, TextThatJsonMustEscapeSurvivesTheRoundTrip) {
    const FlightBuildResult result =
        Read("pk_k\tv\nquote\tsay \"hi\"\nslash\ta\\b/c\nutf8\tcaf\xC3\xA9 \xF0\x9F\x90\xA6\n");
    ASSERT_TRUE(result.ok()) << result.errors.front().ToString();
    const FlightDataMap tables = FlightServerResponseParser::ParseFlight(
        FlightReplyWriter::Write(FlightTableBuilder::ToReply(result.tables)));
    const FlightTableData& table = **tables.Find("T");
    EXPECT_EQ(table.GetValue("quote", "v", ""), "say \"hi\"");
    EXPECT_EQ(table.GetValue("slash", "v", ""), "a\\b/c");
    EXPECT_EQ(table.GetValue("utf8", "v", ""), "caf\xC3\xA9 \xF0\x9F\x90\xA6");
}

struct RefusedCase {
    const char* why;
    const char* text;
    const char* where;  // expected start of ToString()
};

TEST_F(FlightTableBuilderTest, RefusesWhatTheReplyFormatCannotCarryWithFileLineAndColumn) {
    const RefusedCase cases[] = {
        {"= in a value", "pk_k\tv\na\tx=1\n", "T.tsv:2: column 2: value \"x=1\""},
        {"; in a value", "pk_k\tv\na\tok\nb\tx;y\n", "T.tsv:3: column 2: value \"x;y\""},
        {"; in a key", "pk_k\tv\na;b\t1\n", "T.tsv:2: column 1: value \"a;b\""},
        {"tab inside a cell", "pk_k\tv\na\t1\t2\n", "T.tsv:2: column 3: the row has 3 cells"},
        {"missing cell", "pk_k\tv\tw\na\t1\n", "T.tsv:2: column 3: the row has 2 cells"},
        {"no key column", "id\tv\na\t1\n", "T.tsv:1: no key column"},
        {"= in a column name", "pk_k\tv=w\na\t1\n", "T.tsv:1: column 2: column name \"v=w\""},
        {"empty column name", "pk_k\t\na\t1\n", "T.tsv:1: column 2: empty column name"},
        {"repeated column", "pk_k\tv\tv\na\t1\t2\n",
         "T.tsv:1: column 3: column name \"v\" repeats"},
        {"empty key", "pk_k\tv\n\t1\n", "T.tsv:2: column 1: the row key is empty"},
        {"repeated key", "pk_k\tv\na\t1\na\t2\n",
         "T.tsv:3: column 1: the row key \"a\" repeats line 2"},
        {"not UTF-8", "pk_k\tv\na\t\xFF\n", "T.tsv:2: the line is not UTF-8"},
        {"empty file", "", "T.tsv:1: no header line"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.why);
        const FlightBuildResult result = Read(c.text);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.errors.front().ToString().starts_with(c.where))
            << result.errors.front().ToString();
        // One fault keeps the whole table out; no partly read table is handed on.
        EXPECT_TRUE(result.tables.empty());
    }
}

TEST_F(FlightTableBuilderTest, ReportsEveryFaultyCellNotJustTheFirst) {
    const FlightBuildResult result = Read("pk_k\tv\na\tx=1\nb\ty;z\nc\tfine\n");
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].line, 2u);
    EXPECT_EQ(result.errors[1].line, 3u);
}

TEST_F(FlightTableBuilderTest, TheKeyIsTheFirstPkColumnWhereverItStands) {
    // The row 1, a, b gets the key "a" from pk_first. The later pk_second is then an ordinary
    // column whose value is looked up under that key.
    const FlightBuildResult result = Read("v\tpk_first\tpk_second\n1\ta\tb\n");
    ASSERT_TRUE(result.ok());
    const FlightDataMap tables = FlightServerResponseParser::ParseFlight(
        FlightReplyWriter::Write(FlightTableBuilder::ToReply(result.tables)));
    const FlightTableData& table = **tables.Find("T");
    EXPECT_EQ(table.PrimaryKeyName(), "pk_first");
    EXPECT_EQ(table.GetValue("a", "pk_second", ""), "b");
}

TEST_F(FlightTableBuilderTest, ATableWithoutRowsIsAWarningNotAnError) {
    const FlightBuildResult result = Read("pk_k\tv\n");
    EXPECT_TRUE(result.ok());
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_TRUE(FlightTableBuilder::ToReply(result.tables).summaryData.empty());
}

TEST_F(FlightTableBuilderTest, AMissingFolderIsAnError) {
    const FlightBuildResult result = FlightTableBuilder::ReadFolder(folder_.path() / "nope");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.errors.front().ToString().find("not a folder"), std::string::npos);
}

TEST_F(FlightTableBuilderTest, TheWriterEscapesControlCharactersForJson) {
    EXPECT_EQ(FlightReplyWriter::JsonString("a\"b\\c\n\t\x01"), "\"a\\\"b\\\\c\\n\\t\\u0001\"");
}

}  // namespace
}  // namespace tovrin::test
