/*
 * Puts translated texts on a list of UI elements. Start and Localize both lead to LocalizeItem,
 * which filters by item type and passes the label on to LocalizationExtension. The term and
 * arguments given to Localize are used for that call and not written back to the item, so a later
 * LocalizeAll returns to the item's own term.
 */
#include "ui/localization/LocalizationController.h"

#include "ui/core/UILabel.h"
#include "ui/localization/LocalizationSystem.h"

namespace tovrin {

void LocalizationController::LocalizeAll() {
    for (LocalizedUIElementItem& item : Items_) {
        if (item.LocalizeOnStart_)
            LocalizeItem(item, item.Term_, item.Arguments_);
    }
}

void LocalizationController::Localize(std::string_view itemID, std::string_view term,
                                      const std::vector<std::string>& args) {
    if (LocalizedUIElementItem* item = GetItemWithID(itemID))
        LocalizeItem(*item, term, args);
}

LocalizedUIElementItem* LocalizationController::GetItemWithID(std::string_view itemID) {
    // The first match wins: of two items without custom IDs that share a term, only the earlier
    // one can be reached by ID.
    for (LocalizedUIElementItem& item : Items_) {
        if (item.ItemID() == itemID)
            return &item;
    }
    return nullptr;
}

void LocalizationController::LocalizeItem(LocalizedUIElementItem& item, std::string_view term,
                                          const std::vector<std::string>& args) {
    if (item.Type_ != LocalizedUIElementType::Label)
        return;
    // The cast gives nullptr when the element is missing or is not a UILabel, and SetLocalizedText
    // then does nothing.
    LocalizeLabel(dynamic_cast<UILabel*>(item.UIElement_.Get()), term, args);
}

void LocalizationController::LocalizeLabel(UILabel* label, std::string_view term,
                                           const std::vector<std::string>& args) {
    LocalizationExtension::SetLocalizedText(label, term, args);
}

}  // namespace tovrin
