/*
 * Checks how items are unlocked from a table of rows, by comparing the progress kept for an unlock
 * type with the value each item asks for. The fixture stands in for the table's source: the helper
 * reads `rows_` through one callback and leaves its reload function in `reload_` through another.
 * A test must call `UseTable` before its first `ProgressionHelper::Instance()`, because creating
 * the instance loads the table.
 */
#include "progress/levelprogress/ProgressionHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frame/QoDebug.h"
#include "progress/SaveDataHelper.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

// Builds a complete row, with the numbers stored as text. `Row(1, 10, 1, 2)` is item 2 of item
// type 1, unlocked once progress of unlock type 1 reaches 10.
ProgressionTableRow Row(std::int32_t unlockType, std::int32_t unlockValue, std::int32_t itemType,
                        std::int32_t itemId, std::string name = "Item") {
    return {{"unlockType", std::to_string(unlockType)},
            {"unlockValue", std::to_string(unlockValue)},
            {"itemType", std::to_string(itemType)},
            {"itemId", std::to_string(itemId)},
            {"displayName", name},
            {"assetName", "asset" + std::to_string(itemId)}};
}

class ProgressionHelperTest : public tovrin::test::PlayerProgressTest {
  protected:
    // Both helpers are single instances that outlive a test, so they are reset before and after;
    // otherwise loaded items and saved progress would reach the next test.
    ProgressionHelperTest() {
        ProgressionHelper::ResetInstanceForTests();
        SaveDataHelper::ResetInstanceForTests();
    }
    ~ProgressionHelperTest() override {
        ProgressionHelper::ResetInstanceForTests();
        SaveDataHelper::ResetInstanceForTests();
    }

    // No value means that the table does not exist, which differs from a table without rows. The
    // callbacks refer to this fixture and are valid only while it lives.
    void UseTable(std::optional<std::vector<ProgressionTableRow>> rows) {
        rows_ = std::move(rows);
        ProgressionTableSource source;
        // Reads `rows_` at the time of the call, so a test can change the rows and have the next
        // load see them.
        source.ReadTable = [this] { return rows_; };
        source.OnTablesUpdated = [this](std::function<void()> reload) {
            reload_ = std::move(reload);
        };
        ProgressionTableSource::Install(std::move(source));
    }

    std::optional<std::vector<ProgressionTableRow>> rows_;
    std::function<void()> reload_;
};

TEST_F(ProgressionHelperTest, ItemsUnlockWhenTheirTypesProgressReachesTheirValue) {
    UseTable(std::vector{Row(1, 0, 1, 1), Row(1, 10, 1, 2), Row(2, 3, 5, 1)});
    ProgressionHelper& helper = ProgressionHelper::Instance();
    EXPECT_TRUE(helper.IsUnlocked(1, 1));
    EXPECT_FALSE(helper.IsUnlocked(1, 2));
    helper.SetProgress(1, 9);
    EXPECT_FALSE(helper.IsUnlocked(1, 2));
    // Raises the progress by one, from 9 to 10. Reaching the value exactly is enough to unlock.
    helper.IncreaseProgress(1);
    EXPECT_TRUE(helper.IsUnlocked(1, 2));
    EXPECT_EQ(helper.GetAllUnlockedItems(1).size(), 2u);
    EXPECT_TRUE(helper.GetAllUnlockedItems(2).empty());
    // Progress is saved under a key that ends in the unlock type; the default of -1 would show
    // that nothing was stored.
    EXPECT_EQ(SaveDataHelper::Instance().GetInt("Quenlo_Progression_PROGRESS_1", -1), 10);
}

TEST_F(ProgressionHelperTest, AnUnknownItemIsReportedAndNeverUnlocks) {
    UseTable(std::vector{Row(1, 0, 1, 1)});
    QoDebugCapture log;
    const UnlockableItem item = ProgressionHelper::Instance().GetUnlockableItem(4, 9);
    // An unknown item comes back as a fixed placeholder instead of an error, so callers have to
    // recognise it.
    EXPECT_EQ(item, (UnlockableItem{-1, std::numeric_limits<std::int32_t>::max(), -1, -1, {}, {}}));
    EXPECT_TRUE(log.Contains("Invalid item: itemType = 4, itemId = 9"));
    EXPECT_FALSE(ProgressionHelper::Instance().IsUnlocked(4, 9));
}

TEST_F(ProgressionHelperTest, AMissingTableOrColumnIsReportedAndLoadsNothing) {
    QoDebugCapture log;
    UseTable(std::nullopt);
    ProgressionHelper::Instance();
    EXPECT_TRUE(log.Contains("Flight doesn't have 'ProgressionUnlocks' table"));
    ProgressionTableRow incomplete = Row(1, 0, 1, 1);
    incomplete.erase("itemId");
    incomplete.erase("assetName");
    UseTable(std::vector{incomplete});
    // The instance already exists from the missing-table step, so the second table needs an
    // explicit load. Both absent columns must be reported, not just the first one found.
    ProgressionHelper::Instance().LoadFlightData();
    EXPECT_TRUE(log.Contains("Flight table doesn't have 'itemId' column"));
    EXPECT_TRUE(log.Contains("Flight table doesn't have 'assetName' column"));
    EXPECT_TRUE(ProgressionHelper::Instance().GetAllUnlockedItems(1).empty());
}

TEST_F(ProgressionHelperTest, ARepeatedItemIdEndsTheLoadKeepingTheRowsBeforeIt) {
    // The second row repeats item 1 of type 1 and the third is valid. The load ends at the repeat,
    // so the third row is never taken in.
    UseTable(std::vector{Row(1, 0, 1, 1, "first"), Row(1, 0, 1, 1, "again"), Row(1, 0, 1, 2)});
    QoDebugCapture log;
    ProgressionHelper& helper = ProgressionHelper::Instance();
    EXPECT_TRUE(log.Contains("Load flight data failed: error = "));
    EXPECT_EQ(helper.GetUnlockableItem(1, 1).displayName, "first");
    EXPECT_FALSE(helper.IsUnlocked(1, 2)) << "the load stopped at the repeat";
}

TEST_F(ProgressionHelperTest, ANewFlightDownloadReloadsTheTable) {
    UseTable(std::vector{Row(1, 0, 1, 1)});
    ProgressionHelper& helper = ProgressionHelper::Instance();
    ASSERT_TRUE(reload_);
    // Item 1 is in the old and the new rows, and a repeated id ends a load. Item 7 behind it can
    // only arrive if the reload drops the old items first.
    rows_ = std::vector{Row(1, 0, 1, 1), Row(1, 0, 1, 7)};
    reload_();
    EXPECT_TRUE(helper.IsUnlocked(1, 7));
}

}  // namespace
}  // namespace tovrin::test
