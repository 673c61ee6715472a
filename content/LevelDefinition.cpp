/*
 * Item groups are found by a linear scan on their name, and item edits and list accessors are
 * forwarded to the group found. Except for FindGroup, each lookup here goes through
 * FindOrCreateGroup, so a count, a removal or a list read on an absent name also appends an empty
 * group. That group then takes part in equality and in the JSON form.
 */
#include "content/LevelDefinition.h"

#include <algorithm>

namespace tovrin {

LevelItemGroup& LevelDefinition::FindOrCreateGroup(std::string_view groupName) {
    for (auto& group : Groups) {
        if (group.GroupName == groupName)
            return group;
    }
    // The name is copied into the new group, so the caller's view need not outlive the call.
    return Groups.emplace_back(LevelItemGroup{std::string(groupName), {}});
}

const LevelItemGroup* LevelDefinition::FindGroup(std::string_view groupName) const {
    const auto found = std::find_if(Groups.begin(), Groups.end(), [&](const LevelItemGroup& g) {
        return g.GroupName == groupName;
    });
    return found == Groups.end() ? nullptr : &*found;
}

void LevelDefinition::AddItem(std::string_view groupName, const LevelItem& item) {
    FindOrCreateGroup(groupName).Add(item);
}

void LevelDefinition::AddItem(std::string_view groupName, const LevelItem* item) {
    FindOrCreateGroup(groupName).Add(item);
}

void LevelDefinition::RemoveItem(std::string_view groupName, const LevelItem& item) {
    FindOrCreateGroup(groupName).Remove(item);
}

void LevelDefinition::RemoveItem(std::string_view groupName, const LevelItem* item) {
    FindOrCreateGroup(groupName).Remove(item);
}

std::int32_t LevelDefinition::GetGroupItemCount(std::string_view groupName) {
    return FindOrCreateGroup(groupName).ItemCount();
}

std::vector<LevelItem>& LevelDefinition::PlatformList() {
    return FindOrCreateGroup(LevelItemGroupName::PLATFORM).LevelItems;
}

std::vector<LevelItem>& LevelDefinition::CoinList() {
    return FindOrCreateGroup(LevelItemGroupName::COIN).LevelItems;
}

std::vector<LevelItem>& LevelDefinition::AccessoryList() {
    return FindOrCreateGroup(LevelItemGroupName::ACCESSORY).LevelItems;
}

void LevelDefinition::SetupStarRequirements(std::int32_t star1, std::int32_t star2,
                                            std::int32_t star3) {
    // Clearing first keeps the list at three entries when the method is called again; the order
    // and range of the values are not checked.
    StarRequirements.clear();
    StarRequirements.push_back(star1);
    StarRequirements.push_back(star2);
    StarRequirements.push_back(star3);
}

}  // namespace tovrin
