#pragma once
// The "CharacterSkinUnlockRules" table: how each skin unlocks, one row per rule in table
// order (the row key is the rule id). Read once when the skin system starts.
//
// The rows come out as PlayerSkinUnlockRuleConfig records, the configured fields of an
// unlock rule; the skin system turns them into its CustomizableItemUnlockRule objects
// (which add the run-time state: progress and the unlocked flag).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class ConfigTableRowData;

/// The configured fields of one unlock rule, with the table's defaults for a missing column.
struct PlayerSkinUnlockRuleConfig {
    std::string UnlockRuleID;           ///< the row key
    std::string UnlockRuleType;         ///< "RuleType": "free", "purchase", "complete_level", ...
    bool IsEnabled = false;             ///< "IsEnabled"
    std::string PreviewSpriteID;        ///< "PreviewSpriteID"
    bool IsPurchaseable = false;        ///< "IsPurchaseable"
    std::int32_t PurchaseCost = 0;      ///< "PurchaseCost", in coins
    std::int32_t RequiredProgress = 0;  ///< "RequiredProgress"
    std::int32_t Order = 0;             ///< "Order"
    std::string RewardID;               ///< "RewardID": a key of "CharacterSkinRewards"

    bool operator==(const PlayerSkinUnlockRuleConfig&) const = default;
};

class PlayerSkinUnlockRulesConfigValue {
  public:
    static constexpr std::string_view TABLE_NAME = "CharacterSkinUnlockRules";
    static constexpr std::string_view RULE_TYPE = "RuleType";
    static constexpr std::string_view IS_ENABLED = "IsEnabled";
    static constexpr std::string_view PREVIEW_SPRITE_ID = "PreviewSpriteID";
    static constexpr std::string_view IS_PURCHASEABLE = "IsPurchaseable";
    static constexpr std::string_view PURCHASE_COST = "PurchaseCost";
    static constexpr std::string_view REQUIRED_PROGRESS = "RequiredProgress";
    static constexpr std::string_view ORDER = "Order";
    static constexpr std::string_view REWARD_ID = "RewardID";

    PlayerSkinUnlockRulesConfigValue() = delete;

    /// One rule per row, in table order; nothing without a configuration system; no rules
    /// for a flight without the table. Missing or unreadable columns read as the record's
    /// defaults (empty texts stand for the rule's absent values).
    static std::optional<std::vector<PlayerSkinUnlockRuleConfig>> GetAllRules();

    /// The rule of one row.
    static PlayerSkinUnlockRuleConfig RuleFromRow(const ConfigTableRowData& row);
};

}  // namespace tovrin
