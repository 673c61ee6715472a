#pragma once
// LocalizationController: a list of labels with their terms, localized on the component's
// first frame (the items marked LocalizeOnStart) and on request by item ID. Only label items
// are localized; input-field items are left to their field.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

class UILabel;

enum class LocalizedUIElementType { Label = 1, InputField = 3 };

struct LocalizedUIElementItem {
    bool UseCustomID_ = false;
    std::string ItemID_{};
    std::string Term_;
    bool LocalizeOnStart_ = true;
    std::vector<std::string> Arguments_{};
    engine::Ref<UIElementBase> UIElement_;
    LocalizedUIElementType Type_ = LocalizedUIElementType::Label;

    /// ItemID_ with a custom ID, else the term.
    const std::string& ItemID() const { return UseCustomID_ ? ItemID_ : Term_; }
};

class LocalizationController : public BehaviorBase {
  public:
    /// Every item marked LocalizeOnStart with its own term and arguments.
    void LocalizeAll();
    /// The first item whose ItemID is `itemID`, localized with `term`; nothing without one.
    void Localize(std::string_view itemID, std::string_view term,
                  const std::vector<std::string>& args = {});
    /// The first item with that ID, or nullptr.
    LocalizedUIElementItem* GetItemWithID(std::string_view itemID);
    /// A label item's label gets Localize(term, args); other items are left as they are.
    void LocalizeItem(LocalizedUIElementItem& item, std::string_view term,
                      const std::vector<std::string>& args);
    static void LocalizeLabel(UILabel* label, std::string_view term,
                              const std::vector<std::string>& args);

    void Start() override { LocalizeAll(); }

    std::vector<LocalizedUIElementItem> Items_;
};

}  // namespace tovrin
