#include "remote/FlightServerResponseParser.h"

#include <gtest/gtest.h>

#include "tests/remote/FlightReplyText.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

using test::FlightReply;

class FlightServerResponseParserTest : public test::RemoteEnvironmentTest {
  protected:
    static const FlightTableData& Table(const FlightDataMap& tables, const char* name) {
        const auto* table = tables.Find(name);
        if (!table)
            throw std::runtime_error(std::string("no table ") + name);
        return **table;
    }
};

TEST_F(FlightServerResponseParserTest, ARowCreatesItsTableWithTheKeyColumnAndColumns) {
    std::int32_t flight = 0;
    std::string hash;
    const FlightDataMap tables = FlightServerResponseParser::ParseFlight(
        FlightReply({{"T", "pk_id=a;x=1;y=2;"}}, 12, "abc"), flight, hash);
    EXPECT_EQ(flight, 12);
    EXPECT_EQ(hash, "abc");
    const FlightTableData& table = Table(tables, "T");
    EXPECT_EQ(table.PrimaryKeyName(), "pk_id");
    ASSERT_EQ(table.Count(), 1u);
    const FlightRowData* row = table.GetRowData("a");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Data(), (std::vector<FlightRowData::Column>{{"x", "1"}, {"y", "2"}}));
}

TEST_F(FlightServerResponseParserTest, ARowWithoutTheFinalSemicolonLosesItsLastPair) {
    const FlightDataMap tables =
        FlightServerResponseParser::ParseFlight(FlightReply({{"T", "pk_id=a;x=1;y=2"}}));
    const FlightRowData* row = Table(tables, "T").GetRowData("a");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Data(), (std::vector<FlightRowData::Column>{{"x", "1"}}));
}

TEST_F(FlightServerResponseParserTest, AFirstRowWithoutKeyIsSkippedAndTheNextCreatesTheTable) {
    const FlightDataMap tables = FlightServerResponseParser::ParseFlight(
        FlightReply({{"T", "x=1;y=2;"}, {"T", "pk_k=b;x=3;"}}));
    EXPECT_TRUE(log_.Contains("Flight> Primary key not found x=1;y=2;"));
    const FlightTableData& table = Table(tables, "T");
    EXPECT_EQ(table.PrimaryKeyName(), "pk_k");
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_NE(table.GetRowData("b"), nullptr);
}

TEST_F(FlightServerResponseParserTest, ATableThatNeverGetsAKeyIsAbsent) {
    const FlightDataMap tables =
        FlightServerResponseParser::ParseFlight(FlightReply({{"T", "x=1;"}, {"U", "pk_a=1;"}}));
    EXPECT_EQ(tables.Find("T"), nullptr);
    EXPECT_NE(tables.Find("U"), nullptr);
}

TEST_F(FlightServerResponseParserTest, RowsAccumulateAndRepeatsReplaceInPlace) {
    const FlightDataMap tables = FlightServerResponseParser::ParseFlight(FlightReply({
        {"T", "pk_id=a;x=1;"},
        {"U", "pk_u=1;v=u;"},
        {"T", "pk_id=b;x=2;"},
        {"T", "pk_id=a;x=3;x=4;z=5;"},  // same key: replaces row a; same column: last wins
        {"T", "x=9;"},                  // no key column: the empty key
    }));
    const FlightTableData& table = Table(tables, "T");
    ASSERT_EQ(table.Count(), 3u);
    std::vector<std::string> keys;
    for (const FlightRowData& row : table) keys.push_back(row.Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(table.GetRowData("a")->Data(),
              (std::vector<FlightRowData::Column>{{"x", "4"}, {"z", "5"}}));
    std::vector<std::string> names;
    for (const auto& t : tables) names.push_back(t->TableName());
    EXPECT_EQ(names, (std::vector<std::string>{"T", "U"}));  // order of creation
}

TEST_F(FlightServerResponseParserTest, TheFlightNumberMayBeDecimalTextAndTheHashAbsent) {
    std::int32_t flight = 0;
    std::string hash = "stale";
    FlightServerResponseParser::ParseFlight(R"({"result":{"flight":"42","summaryData":[]}})",
                                            flight, hash);
    EXPECT_EQ(flight, 42);
    EXPECT_EQ(hash, "");
    FlightServerResponseParser::ParseFlight(
        R"({"result":{"flight":3,"summaryData":[],"lastUpdateHash":null}})", flight, hash);
    EXPECT_EQ(flight, 3);
    EXPECT_EQ(hash, "");
}

struct RejectedCase {
    const char* why;
    std::string reply;
};

TEST_F(FlightServerResponseParserTest, RejectsRepliesThatDoNotHaveTheFlightForm) {
    const RejectedCase cases[] = {
        {"not JSON", "<html>502 Bad Gateway</html>"},
        {"empty", ""},
        {"no result", R"({"status":"ok"})"},
        {"null result", R"({"result":null})"},
        {"no flight", R"({"result":{"summaryData":[]}})"},
        {"flight as a fraction", R"({"result":{"flight":1.5,"summaryData":[]}})"},
        {"flight as words", R"({"result":{"flight":"seven","summaryData":[]}})"},
        {"flight too large", R"({"result":{"flight":99999999999,"summaryData":[]}})"},
        {"no summaryData", R"({"result":{"flight":1}})"},
        {"summaryData not an array", R"({"result":{"flight":1,"summaryData":{}}})"},
        {"element not an object", R"({"result":{"flight":1,"summaryData":[7]}})"},
        {"dataValue missing", R"({"result":{"flight":1,"summaryData":[{"dataType":"T"}]}})"},
        {"dataType a number",
         R"({"result":{"flight":1,"summaryData":[{"dataType":1,"dataValue":"pk_a=1;"}]}})"},
        {"pair without equals", FlightReply({{"T", "pk_id=a;x=1;"}, {"T", "pk_id=b;broken;"}})},
        {"hash a number", R"({"result":{"flight":1,"summaryData":[],"lastUpdateHash":5}})"},
        {"cut off", FlightReply({{"T", "pk_id=a;"}}).substr(0, 40)},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(FlightServerResponseParser::ParseFlight(c.reply), FlightReplyError);
    }
}

TEST_F(FlightServerResponseParserTest, ARejectedReplyLeavesTheOutputsAlone) {
    std::int32_t flight = 5;
    std::string hash = "keep";
    EXPECT_THROW(FlightServerResponseParser::ParseFlight(
                     R"({"result":{"flight":9,"lastUpdateHash":"new"}})", flight, hash),
                 FlightReplyError);
    EXPECT_EQ(flight, 5);
    EXPECT_EQ(hash, "keep");
}

TEST_F(FlightServerResponseParserTest, FindPrimaryKeyNamesTheFirstPkColumnOrNothing) {
    EXPECT_EQ(FlightServerResponseParser::FindPrimaryKey("x=1;pk_a=2;pk_b=3;"), "pk_a");
    EXPECT_EQ(FlightServerResponseParser::FindPrimaryKey("x=1;pk_a=2"), "");  // not terminated
    EXPECT_EQ(FlightServerResponseParser::FindPrimaryKey("x=1;"), "");
}

TEST_F(FlightServerResponseParserTest, DeeplyNestedJunkIsRejectedWithoutCrashing) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(FlightServerResponseParser::ParseFlight(deep), FlightReplyError);
    const std::string deepResult =
        R"({"result":{"flight":1,"summaryData":)" + std::string(5000, '[') + "]}}";
    EXPECT_THROW(FlightServerResponseParser::ParseFlight(deepResult), FlightReplyError);
}

}  // namespace
}  // namespace tovrin::test
