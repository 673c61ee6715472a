/*
 * Copies the unlock-rule table into plain structs: GetAllRules walks the rows and RuleFromRow
 * converts each one. The results own their strings and do not change when a later flight arrives.
 */
#include "remote/config/PlayerSkinUnlockRulesConfigValue.h"

#include "remote/config/EagerConfigSystem.h"

namespace tovrin {

// Missing columns fall back one by one, so an incomplete row still yields a rule, but one that is
// disabled and not purchaseable unless the flight says otherwise.
PlayerSkinUnlockRuleConfig PlayerSkinUnlockRulesConfigValue::RuleFromRow(
    const ConfigTableRowData& row) {
    PlayerSkinUnlockRuleConfig rule;
    rule.UnlockRuleID = row.PrimaryKey();
    rule.UnlockRuleType = row.GetValue<std::string>(RULE_TYPE, "");
    rule.IsEnabled = row.GetValue<bool>(IS_ENABLED, false);
    rule.PreviewSpriteID = row.GetValue<std::string>(PREVIEW_SPRITE_ID, "");
    rule.IsPurchaseable = row.GetValue<bool>(IS_PURCHASEABLE, false);
    rule.PurchaseCost = row.GetValue<std::int32_t>(PURCHASE_COST, 0);
    rule.RequiredProgress = row.GetValue<std::int32_t>(REQUIRED_PROGRESS, 0);
    rule.Order = row.GetValue<std::int32_t>(ORDER, 0);
    rule.RewardID = row.GetValue<std::string>(REWARD_ID, "");
    return rule;
}

// Nothing means no configuration system; an empty list means a missing or empty table. Disabled
// rules are included, and the list keeps table order rather than sorting by Order.
std::optional<std::vector<PlayerSkinUnlockRuleConfig>>
PlayerSkinUnlockRulesConfigValue::GetAllRules() {
    const std::optional<ConfigTableData> table = EagerConfigSystem::GetFlightTableData(TABLE_NAME);
    if (!table)
        return std::nullopt;
    std::vector<PlayerSkinUnlockRuleConfig> rules;
    // An absent table enumerates as one empty entry, which is skipped: no rules.
    for (const std::optional<ConfigTableRowData>& row : table->Rows()) {
        if (row)
            rules.push_back(RuleFromRow(*row));
    }
    return rules;
}

}  // namespace tovrin
