#pragma once
// ProgressionHelper: the framework's table-driven unlock counters ("ProgressionUnlocks": each
// row an item of an item type that unlocks when the progress of its unlock type reaches its
// unlock value). Progress per unlock type is a save-document integer under
// "Quenlo_Progression_PROGRESS_<unlock type>". Available to the game, fed by no game feature.
//
// The table lives in the Flight tables of a layer above this one: the game installs a
// ProgressionTableSource (a reader of the rows and a way to hear about a new download) when
// the gameplay scene starts; without one there is no table.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ServiceSingleton.h"

namespace tovrin {

struct UnlockableItem {
    std::int32_t unlockType = 0;
    std::int32_t unlockValue = 0;
    std::int32_t itemType = 0;
    std::int32_t itemId = 0;
    std::string displayName;
    std::string assetName;
    bool operator==(const UnlockableItem&) const = default;
};

/// One table row: column name to value text.
using ProgressionTableRow = std::map<std::string, std::string, std::less<>>;

struct ProgressionTableSource {
    /// The rows of "ProgressionUnlocks" in table order, or none when the table is missing.
    std::function<std::optional<std::vector<ProgressionTableRow>>()> ReadTable;
    /// Registers a call to make whenever a new Flight download has finished.
    std::function<void(std::function<void()>)> OnTablesUpdated;

    /// Replaces the readers of the live Engine (an empty source: no table, no updates).
    static void Install(ProgressionTableSource source);
};

class ProgressionHelper : public service::Singleton<ProgressionHelper> {
  public:
    static constexpr const char* TAG = "Progression";
    static constexpr const char* TABLE_NAME = "ProgressionUnlocks";
    static constexpr const char* COLUMNS[] = {"unlockType", "unlockValue", "itemType",
                                              "itemId",     "displayName", "assetName"};

    /// Loads the table now and again after every Flight download.
    void Initialize() override;
    /// Reads the table into both maps (see the file comment of the .cpp for failures).
    void LoadFlightData();

    std::int32_t GetProgress(std::int32_t unlockType) const;
    void SetProgress(std::int32_t unlockType, std::int32_t progress);
    void IncreaseProgress(std::int32_t unlockType);
    /// The item, or (with the error "Invalid item: itemType = {0}, itemId = {1}") an item that
    /// never unlocks: unlock type -1, unlock value 2147483647, item type and id -1.
    UnlockableItem GetUnlockableItem(std::int32_t itemType, std::int32_t itemId) const;
    bool IsUnlocked(std::int32_t itemType, std::int32_t itemId) const;
    /// The items of `unlockType` whose unlock value its progress reaches, in table order.
    std::vector<UnlockableItem> GetAllUnlockedItems(std::int32_t unlockType) const;

    /// The save-document key of an unlock type's progress.
    static std::string ProgressKey(std::int32_t unlockType);

  private:
    std::map<std::int32_t, std::vector<UnlockableItem>> unlockableItemsByUnlockType;
    std::map<std::int32_t, std::map<std::int32_t, UnlockableItem>> unlockableItemsByItemType;
};

}  // namespace tovrin
