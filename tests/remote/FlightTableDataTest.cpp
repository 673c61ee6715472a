/*
 * Checks typed lookups on a parsed flight table, the log lines they leave and the text conversion
 * beneath them. The fixture parses a reply into one GameConfig table, which the tests read through
 * a plain pointer into the parsed map. A lookup that finds nothing usable returns the default it
 * was given, and the type of that default picks the conversion. The converter tests need no
 * fixture and call FlightValueConverter directly.
 */
#include "remote/FlightTableData.h"

#include <gtest/gtest.h>

#include "remote/FlightServerResponseParser.h"
#include "tests/remote/FlightReplyText.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

class FlightTableDataTest : public test::RemoteEnvironmentTest {
  protected:
    void SetUp() override {
        RemoteEnvironmentTest::SetUp();
        // The four entries share a table name and so become four rows of one table. Rows need not
        // have the same columns: only Flag has Other and Bad.
        tables_ = FlightServerResponseParser::ParseFlight(test::FlightReply({
            {"GameConfig", "pk_ConfigKey=ReviveTimerDuration;ConfigValue=2.5;"},
            {"GameConfig", "pk_ConfigKey=HighestBouncePoint;ConfigValue=15;"},
            {"GameConfig", "pk_ConfigKey=DefaultPlayerName;ConfigValue=Robin;"},
            {"GameConfig", "pk_ConfigKey=Flag;ConfigValue=1;Other=False;Bad=maybe;"},
        }));
        table_ = tables_.Find("GameConfig")->get();
        // Drops whatever the set-up and the parse logged, so the tests can expect an exact number
        // of lines.
        log_.Clear();
    }

    FlightDataMap tables_;
    // Points at a table owned by tables_, so it is valid only while that map keeps the entry.
    const FlightTableData* table_ = nullptr;
};

TEST_F(FlightTableDataTest, ConvertsValueTextsToTheRequestedType) {
    EXPECT_FLOAT_EQ(table_->GetValue("ReviveTimerDuration", "ConfigValue", 3.0f), 2.5f);
    EXPECT_DOUBLE_EQ(table_->GetValue("ReviveTimerDuration", "ConfigValue", 3.0), 2.5);
    EXPECT_EQ(table_->GetValue("HighestBouncePoint", "ConfigValue", 0), 15);
    // The 64-bit default asks for a 64-bit read of the same text; the plain 0 above asks for a
    // 32-bit one.
    EXPECT_EQ(table_->GetValue("HighestBouncePoint", "ConfigValue", std::int64_t{0}), 15);
    EXPECT_EQ(table_->GetValue("DefaultPlayerName", "ConfigValue", "Player"), "Robin");
    EXPECT_TRUE(table_->GetValue("Flag", "ConfigValue", false));
    EXPECT_FALSE(table_->GetValue("Flag", "Other", true));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(FlightTableDataTest, AMissingRowGivesTheDefaultAndAValueWarning) {
    EXPECT_EQ(table_->GetValue("InitialCoins", "ConfigValue", 99), 99);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].channel, LogChannel::Warning);
    // A missing row is named as table.row, since the lookup stops before it gets to the column. A
    // missing column is named as row.column, without the table.
    EXPECT_EQ(log_.Lines()[0].line, "Flight> Value GameConfig.InitialCoins doesn't exist");
}

TEST_F(FlightTableDataTest, AMissingColumnGivesTheDefaultAndAColumnWarning) {
    EXPECT_EQ(table_->GetValue("HighestBouncePoint", "Missing", 4), 4);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].line, "Flight> Column HighestBouncePoint.Missing doesn't exist");
}

TEST_F(FlightTableDataTest, AValueThatDoesNotConvertGivesTheDefaultAndAnError) {
    struct Case {
        const char* key;
        const char* column;
    };
    // These values exist but cannot be read as the int that the default -1 asks for: "2.5",
    // "Robin" and "maybe". That is logged as an error, whereas an absent value is just a warning.
    for (const Case c : {Case{"ReviveTimerDuration", "ConfigValue"},  // 2.5 as an int
                         Case{"DefaultPlayerName", "ConfigValue"}, Case{"Flag", "Bad"}}) {
        SCOPED_TRACE(std::string(c.key) + "." + c.column);
        log_.Clear();
        EXPECT_EQ(table_->GetValue(c.key, c.column, -1), -1);
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_EQ(log_.Lines()[0].channel, LogChannel::Error);
        EXPECT_TRUE(log_.Lines()[0].line.starts_with(
            "Flight> Get flight value error: tableName = GameConfig, key = " + std::string(c.key) +
            ", column = " + c.column + ", error = "))
            << log_.Lines()[0].line;
    }
}

TEST_F(FlightTableDataTest, RowLookupsLogWithTheRowKey) {
    // A row reports its own key but no table name, so its error text differs from the one logged
    // by a lookup through the table.
    const FlightRowData* row = table_->GetRowData("Flag");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValue("Missing", 3), 3);
    EXPECT_TRUE(log_.Contains("Flight> Column Flag.Missing doesn't exist"));
    log_.Clear();
    EXPECT_FALSE(row->GetValue("Bad", false));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(log_.Lines()[0].line.starts_with(
        "Flight> Get flight value error: key = Flag, column = Bad, error = "));
}

TEST_F(FlightTableDataTest, NothingIsLoggedOutsideDebugBuilds) {
    // The table was parsed before this switch, so the debug flag must be looked at when a value is
    // read. Turning it off silences the log and leaves the returned defaults as they were.
    EnvironmentVariables release = test::TestEnvironment();
    release.isDebugBuild = false;
    UseEnvironment(release);
    EXPECT_EQ(table_->GetValue("InitialCoins", "ConfigValue", 1), 1);
    EXPECT_EQ(table_->GetValue("Flag", "Bad", 2), 2);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(FlightTableDataTest, SetValueChangesOnlyExistingValuesAndOnlyInTheEditor) {
    // table_ points to a const table, so the changes go through a local copy.
    FlightTableData table = *table_;
    table.SetValue("HighestBouncePoint", "ConfigValue", "20");
    EXPECT_EQ(table.GetValue("HighestBouncePoint", "ConfigValue", 0), 20);

    table.SetValue("Nope", "ConfigValue", "1");
    EXPECT_TRUE(log_.Contains("Flight> Value GameConfig.Nope doesn't exist"));
    table.SetValue("HighestBouncePoint", "NewColumn", "1");
    EXPECT_TRUE(log_.Contains("Flight> Column HighestBouncePoint.NewColumn doesn't exist"));
    EXPECT_EQ(table.Count(), table_->Count());
    // The row came with its key and ConfigValue. A size of 1 means that the key is not kept among
    // the data and that the refused NewColumn was not added.
    EXPECT_EQ(table.GetRowData("HighestBouncePoint")->Data().size(), 1u);

    // Outside the editor the write is dropped, so the 20 set earlier stays and 30 does not appear.
    UseEnvironment(test::TestEnvironment(), /*editor=*/false);
    table.SetValue("HighestBouncePoint", "ConfigValue", "30");
    EXPECT_EQ(table.GetValue("HighestBouncePoint", "ConfigValue", 0), 20);
}

struct ConversionCase {
    const char* text;
    bool ok;
    // Compared only when ok is true; the 0 in the failing cases is a filler.
    std::int32_t value;
};

TEST(FlightValueConverterTest, ReadsIntegersCultureIndependently) {
    // Outer spaces and one leading plus are accepted, but "+-1" is not. 2147483648 is one above
    // the largest 32-bit value, while -2147483648 is the smallest and still fits. Fractions,
    // exponents and thousands separators are refused rather than cut short at the first odd
    // character.
    const ConversionCase cases[] = {
        {"15", true, 15},         {" 15 ", true, 15},
        {"+15", true, 15},        {"-3", true, -3},
        {"2.5", false, 0},        {"1e3", false, 0},
        {"", false, 0},           {"+-1", false, 0},
        {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN},
        {"12abc", false, 0},      {"1,000", false, 0},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::int32_t value = 0;
        std::string error;
        EXPECT_EQ(FlightValueConverter::Convert(c.text, value, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        } else {
            // The table puts this text after "error = " in its log line, so a failed conversion
            // has to supply one.
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(FlightValueConverterTest, ReadsBooleansAsDigitsOrWordsInAnyCase) {
    struct BoolCase {
        const char* text;
        bool ok;
        bool value;
    };
    for (const BoolCase c :
         {BoolCase{"1", true, true}, BoolCase{"0", true, false}, BoolCase{"True", true, true},
          BoolCase{"FALSE", true, false}, BoolCase{"yes", false, false},
          BoolCase{"2", false, false}, BoolCase{"", false, false}}) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected value, so a conversion that reports success
        // without writing its output fails the test.
        bool value = !c.value;
        std::string error;
        EXPECT_EQ(FlightValueConverter::Convert(c.text, value, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace
}  // namespace tovrin::test
