#pragma once
// A level: its identity, lives, star thresholds and item groups. Built by LevelConfigParser
// from a level code and completed from the level's table row; level construction reads
// the groups "P", "C" and "A".

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelItem.h"
#include "content/LevelItemGroup.h"

namespace tovrin {

struct LevelDefinition {
    std::int32_t LevelID = 0;
    std::int32_t LevelOrder = 1;   ///< the level's number as shown to the player
    std::int32_t Life = 3;         ///< lives at the start of the level
    std::string LevelDescription;  ///< the level's name
    bool IsEndless = false;        ///< no fixed items: platforms come from the endless pools
    bool DidRevive = false;        ///< set by level loading when restarted after a revive
    /// In order of first use. A deque, so a reference to a group (or to its item list)
    /// stays valid when later groups are created.
    std::deque<LevelItemGroup> Groups;
    std::vector<std::int32_t> StarRequirements;  ///< the three star thresholds, once set

    /// The first group named exactly `groupName`; appends an empty one when there is none.
    LevelItemGroup& FindOrCreateGroup(std::string_view groupName);
    /// The first group named exactly `groupName`, or nullptr. Never creates one.
    const LevelItemGroup* FindGroup(std::string_view groupName) const;

    void AddItem(std::string_view groupName, const LevelItem& item);
    /// A null item is ignored (the group is still created).
    void AddItem(std::string_view groupName, const LevelItem* item);
    void RemoveItem(std::string_view groupName, const LevelItem& item);
    void RemoveItem(std::string_view groupName, const LevelItem* item);
    /// Item count of the group, which is created when absent.
    std::int32_t GetGroupItemCount(std::string_view groupName);

    /// The items of "P", "C" and "A"; each group is created empty when absent.
    std::vector<LevelItem>& PlatformList();
    std::vector<LevelItem>& CoinList();
    std::vector<LevelItem>& AccessoryList();

    /// Replaces StarRequirements with the three thresholds, in this order.
    void SetupStarRequirements(std::int32_t star1, std::int32_t star2, std::int32_t star3);

    bool operator==(const LevelDefinition&) const = default;
};

}  // namespace tovrin
