#pragma once
// The "CharacterSkinRewards" table: which character an unlock rule's reward grants.

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class PlayerSkinRewardConfigValue {
  public:
    static constexpr std::string_view TABLE_NAME = "CharacterSkinRewards";
    static constexpr std::string_view COLUMN_NAME = "CharacterID";

    PlayerSkinRewardConfigValue() = delete;

    /// The character (skin) id of reward `rewardID`; nothing when there is no configuration
    /// system, row or value (an empty value names no character either).
    static std::optional<std::string> GetPlayerID(std::string_view rewardID);
};

}  // namespace tovrin
