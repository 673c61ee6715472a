/*
 * Keeps a progress number per unlock type and compares it with the unlock values of table rows to
 * decide which items are open. LoadFlightData indexes the rows twice: in a list by unlock type for
 * GetAllUnlockedItems, and by item type and id for GetUnlockableItem and IsUnlocked. Progress is
 * not held in the object but read and written through SaveDataHelper, so reloading the table does
 * not touch it.
 */
#include "progress/levelprogress/ProgressionHelper.h"

// Loading: a missing table logs "Flight doesn't have 'ProgressionUnlocks' table" and keeps the
// maps as they were; otherwise both maps are cleared and the first row must have every column
// of COLUMNS (each missing one logs "Flight table doesn't have '<column>' column", then the
// load stops). Numbers that are missing or do not read are 0. An item id repeated within its item
// type ends the load with "Load flight data failed: error = ..." (the rows before it stay).

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "frame/QoDebug.h"
#include "progress/SaveDataHelper.h"
#include "progress/SaveKeys.h"

namespace tovrin {
namespace {

/// The live Engine's installed readers; an empty source when none were installed in it.
ProgressionTableSource Installed() {
    const ProgressionTableSource* source = engine::FindCurrentExtension<ProgressionTableSource>();
    return source ? *source : ProgressionTableSource{};
}

// Accepts text only when the whole of it is a decimal number that fits 32 bits: "12" gives 12 and
// "-3" gives -3, while "12a", " 5", "+5" and 3000000000 give 0. from_chars stops at the first
// foreign character without an error, so the end pointer has to be compared too.
std::int32_t NumberOf(const ProgressionTableRow& row, std::string_view column) {
    const auto found = row.find(column);
    if (found == row.end())
        return 0;
    std::int32_t value = 0;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string TextOf(const ProgressionTableRow& row, std::string_view column) {
    const auto found = row.find(column);
    return found == row.end() ? std::string() : found->second;
}

UnlockableItem ItemOf(const ProgressionTableRow& row) {
    return UnlockableItem{NumberOf(row, "unlockType"), NumberOf(row, "unlockValue"),
                          NumberOf(row, "itemType"),   NumberOf(row, "itemId"),
                          TextOf(row, "displayName"),  TextOf(row, "assetName")};
}

}  // namespace

void ProgressionTableSource::Install(ProgressionTableSource source) {
    engine::CurrentExtension<ProgressionTableSource>() = std::move(source);
}

void ProgressionHelper::Initialize() {
    LoadFlightData();
    if (const ProgressionTableSource source = Installed(); source.OnTablesUpdated) {
        // The callback captures nothing and asks for the instance when it runs, so a download that
        // ends after the singleton is gone does nothing. It is registered with the source
        // installed at this moment, while LoadFlightData looks the source up again at each load.
        source.OnTablesUpdated([] {
            if (ProgressionHelper::HasInstance())
                ProgressionHelper::Instance().LoadFlightData();
        });
    }
}

void ProgressionHelper::LoadFlightData() {
    const ProgressionTableSource source = Installed();
    const std::optional<std::vector<ProgressionTableRow>> rows =
        source.ReadTable ? source.ReadTable() : std::nullopt;
    if (!rows) {
        QoDebug::LogError(TAG, "Flight doesn't have 'ProgressionUnlocks' table");
        return;
    }
    unlockableItemsByUnlockType.clear();
    unlockableItemsByItemType.clear();
    if (rows->empty())
        return;
    bool complete = true;
    // The loop runs to its end before the load stops, so one attempt reports the absent columns
    // together.
    for (const char* column : COLUMNS) {
        if (!rows->front().contains(std::string_view(column))) {
            QoDebug::LogError(TAG,
                              std::string("Flight table doesn't have '") + column + "' column");
            complete = false;
        }
    }
    if (!complete)
        return;
    try {
        for (const ProgressionTableRow& row : *rows) {
            const UnlockableItem item = ItemOf(row);
            unlockableItemsByUnlockType[item.unlockType].push_back(item);
            auto& byId = unlockableItemsByItemType[item.itemType];
            // emplace leaves an existing entry alone and reports false in `second`, so the first
            // row with an id wins. The same id under another item type is no conflict.
            if (!byId.emplace(item.itemId, item).second) {
                throw std::runtime_error("An item with the same key has already been added. Key: " +
                                         std::to_string(item.itemId));
            }
        }
    } catch (const std::exception& error) {
        QoDebug::LogErrorFormat(TAG, "Load flight data failed: error = {0}", {error.what()});
    }
}

std::string ProgressionHelper::ProgressKey(std::int32_t unlockType) {
    return std::string(SaveKeys::PROGRESSION_PROGRESS_VALUE) + "_" + std::to_string(unlockType);
}

std::int32_t ProgressionHelper::GetProgress(std::int32_t unlockType) const {
    // A type without stored progress counts as 0, so its items with an unlock value of 0 are open
    // from the start.
    return SaveDataHelper::Instance().GetInt(ProgressKey(unlockType), 0);
}

void ProgressionHelper::SetProgress(std::int32_t unlockType, std::int32_t progress) {
    SaveDataHelper::Instance().SetInt(ProgressKey(unlockType), progress);
}

void ProgressionHelper::IncreaseProgress(std::int32_t unlockType) {
    const std::int32_t progress = GetProgress(unlockType);
    // At 2147483647 the counter stays put, since adding 1 would overflow a signed integer, which
    // is undefined.
    if (progress < std::numeric_limits<std::int32_t>::max())
        SetProgress(unlockType, progress + 1);
}

UnlockableItem ProgressionHelper::GetUnlockableItem(std::int32_t itemType,
                                                    std::int32_t itemId) const {
    if (const auto type = unlockableItemsByItemType.find(itemType);
        type != unlockableItemsByItemType.end()) {
        if (const auto item = type->second.find(itemId); item != type->second.end())
            return item->second;
    }
    QoDebug::LogErrorFormat(TAG, "Invalid item: itemType = {0}, itemId = {1}", {itemType, itemId});
    return UnlockableItem{-1, std::numeric_limits<std::int32_t>::max(), -1, -1, {}, {}};
}

bool ProgressionHelper::IsUnlocked(std::int32_t itemType, std::int32_t itemId) const {
    const UnlockableItem item = GetUnlockableItem(itemType, itemId);
    // For an unknown item with nothing stored under type -1 this compares 0 >= 2147483647 and
    // answers false.
    return GetProgress(item.unlockType) >= item.unlockValue;
}

std::vector<UnlockableItem> ProgressionHelper::GetAllUnlockedItems(std::int32_t unlockType) const {
    std::vector<UnlockableItem> unlocked;
    const auto items = unlockableItemsByUnlockType.find(unlockType);
    if (items == unlockableItemsByUnlockType.end())
        return unlocked;
    const std::int32_t progress = GetProgress(unlockType);
    for (const UnlockableItem& item : items->second) {
        // With unlock values 1, 3 and 5 and a progress of 3, copies of the first two are returned,
        // which a later reload does not affect.
        if (item.unlockValue <= progress)
            unlocked.push_back(item);
    }
    return unlocked;
}

}  // namespace tovrin
