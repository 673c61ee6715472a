#pragma once
// A named, ordered list of level items: one layer of a level ("P" platforms, "C" coins,
// "A" accessories). Level construction places the n-th item of each layer in slot n.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelItem.h"

namespace tovrin {

/// The group letters that level construction reads.
struct LevelItemGroupName {
    static constexpr std::string_view PLATFORM = "P";
    static constexpr std::string_view COIN = "C";
    static constexpr std::string_view ACCESSORY = "A";
};

struct LevelItemGroup {
    std::string GroupName;
    std::vector<LevelItem> LevelItems;

    /// Appends a copy of `item`.
    void Add(const LevelItem& item) { LevelItems.push_back(item); }
    /// Appends a copy of `*item`; a null item is ignored.
    void Add(const LevelItem* item);
    /// Removes the first item equal to `item`; nothing when there is none.
    void Remove(const LevelItem& item);
    /// As Remove(*item); a null item is ignored.
    void Remove(const LevelItem* item);

    std::int32_t ItemCount() const { return static_cast<std::int32_t>(LevelItems.size()); }

    bool operator==(const LevelItemGroup&) const = default;
};

}  // namespace tovrin
