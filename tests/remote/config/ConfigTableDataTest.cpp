// The game's wrappers of Flight tables and rows.

#include "remote/config/ConfigTableData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "remote/config/EagerConfigSystem.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

// Reads Flight tables through the wrappers EagerConfigSystem hands out: a table wrapper gives row
// wrappers, and a row converts its stored text to the type asked for. Absence has two forms that
// the tests keep apart: an empty optional, and a wrapper around nothing that answers with
// defaults. Which one a caller gets depends on whether the ConfigSystem, the table or the row is
// missing.
class ConfigTables : public test::ConfigTest {
  protected:
    /// Table "Skins" with rows b, a (in this order), and table "Other".
    void UseSkins() {
        // Row b stands before a so that sorting by key would show, and Cost=oops gives a column
        // that exists but holds no integer.
        UseFlight({{"Skins", "pk_id=b;Name=Blue;Cost=5;Shiny=1;"},
                   {"Skins", "pk_id=a;Name=Amber;Cost=oops;"},
                   {"Other", "pk_id=x;v=1;"}});
    }

    static std::vector<std::string> Keys(const ConfigTableData& table) {
        std::vector<std::string> keys;
        // An absent table enumerates as one empty entry, so each entry is tested before it is
        // read.
        for (const auto& row : table.Rows()) keys.push_back(row ? row->PrimaryKey() : "<none>");
        return keys;
    }
};

TEST_F(ConfigTables, AreNotHandedOutWithoutAConfigSystem) {
    // The tables are loaded, so the empty answer below comes from the missing ConfigSystem alone.
    UseSkins();
    EXPECT_FALSE(EagerConfigSystem::GetFlightTableData("Skins").has_value());
}

TEST_F(ConfigTables, WrapATableThatExists) {
    UseSkins();
    AddConfigSystem();
    const std::optional<ConfigTableData> table = EagerConfigSystem::GetFlightTableData("Skins");
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->HasTable());
    EXPECT_EQ(table->Count(), 2u);
    EXPECT_EQ(Keys(*table), (std::vector<std::string>{"b", "a"})) << "rows keep table order";
}

TEST_F(ConfigTables, AnswerAnUnknownKeyOfAnExistingTableWithNothing) {
    UseSkins();
    AddConfigSystem();
    const ConfigTableData table = *EagerConfigSystem::GetFlightTableData("Skins");
    // In an existing table an unknown key gives an empty optional, unlike a missing table, which
    // gives a row wrapper without a row.
    EXPECT_FALSE(table.GetRowData("c").has_value());
    EXPECT_FALSE(table.GetRowData("B").has_value()) << "keys are case-sensitive";
}

TEST_F(ConfigTables, ReadTheValuesOfARow) {
    UseSkins();
    AddConfigSystem();
    // The table wrapper is a temporary that is gone after this statement; the row must stay
    // readable without it.
    const std::optional<ConfigTableRowData> blue =
        EagerConfigSystem::GetFlightTableData("Skins")->GetRowData("b");
    ASSERT_TRUE(blue.has_value());
    EXPECT_TRUE(blue->HasRow());
    EXPECT_EQ(blue->PrimaryKey(), "b");
    EXPECT_EQ(blue->GetValue<std::string>("Name", "?"), "Blue");
    EXPECT_EQ(blue->GetValue<std::int32_t>("Cost", -1), 5);
    EXPECT_TRUE(blue->GetValue<bool>("Shiny", false));
    // The same stored "5" was read as an integer above; the type argument picks the conversion at
    // each call.
    EXPECT_FLOAT_EQ(blue->GetValue<float>("Cost", 0.0f), 5.0f);
    EXPECT_EQ(blue->GetValue("Missing", "fallback"), "fallback");
    EXPECT_TRUE(log_.Contains("Column b.Missing doesn't exist"));

    const ConfigTableRowData amber =
        *EagerConfigSystem::GetFlightTableData("Skins")->GetRowData("a");
    EXPECT_EQ(amber.GetValue<std::int32_t>("Cost", -1), -1) << "\"oops\" is no integer";
    EXPECT_TRUE(log_.Contains("Get flight value error: key = a, column = Cost"));
}

TEST_F(ConfigTables, WrapAMissingTableAsAbsent) {
    UseSkins();
    AddConfigSystem();
    const std::optional<ConfigTableData> table = EagerConfigSystem::GetFlightTableData("Levels");
    ASSERT_TRUE(table.has_value()) << "with a ConfigSystem a wrapper is always handed out";
    EXPECT_FALSE(table->HasTable());
    EXPECT_EQ(table->Count(), 0u);
    EXPECT_TRUE(log_.Contains("Table Levels doesn't exist"));

    const std::optional<ConfigTableRowData> row = table->GetRowData("anything");
    ASSERT_TRUE(row.has_value()) << "an absent table answers every key with an absent row";
    EXPECT_FALSE(row->HasRow());
    EXPECT_EQ(row->PrimaryKey(), "");
    EXPECT_EQ(row->GetValue<std::int32_t>("Life", 4), 4);
    EXPECT_EQ(row->GetValue("LevelItems", "none"), "none");

    // Count answers 0 while Rows has one entry, so a loop over Rows cannot rely on Count and has
    // to test what it gets.
    const auto rows = table->Rows();
    ASSERT_EQ(rows.size(), 1u) << "an absent table enumerates as one empty entry";
    EXPECT_FALSE(rows.front().has_value());
}

TEST_F(ConfigTables, KeepReadingTheirFlightAfterADownloadReplacedTheTables) {
    UseSkins();
    AddConfigSystem();
    const ConfigTableData before = *EagerConfigSystem::GetFlightTableData("Skins");
    const ConfigTableRowData blue = *before.GetRowData("b");
    // The new table has a single row and another Name. The old wrappers must still answer Blue and
    // 2, so they cannot look their table up again by name.
    UseFlight({{"Skins", "pk_id=b;Name=Black;"}});
    EXPECT_EQ(blue.GetValue("Name", "?"), "Blue");
    EXPECT_EQ(before.Count(), 2u);
    EXPECT_EQ(
        EagerConfigSystem::GetFlightTableData("Skins")->GetRowData("b")->GetValue("Name", "?"),
        "Black");
}

TEST(ConfigTableRows, ReadDefaultsWhenAbsent) {
    // Made without an engine or Flight data: a default-constructed wrapper must act as an absent
    // one by itself.
    const ConfigTableRowData absent;
    EXPECT_FALSE(absent.HasRow());
    EXPECT_EQ(absent.RowData(), nullptr);
    EXPECT_TRUE(absent.GetValue<bool>("x", true));
    EXPECT_FLOAT_EQ(absent.GetValue<float>("x", 2.5f), 2.5f);
    const ConfigTableData noTable;
    EXPECT_FALSE(noTable.HasTable());
    EXPECT_EQ(noTable.Count(), 0u);
}

}  // namespace
}  // namespace tovrin::test
