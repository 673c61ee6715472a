#pragma once
// LanguagePopupController: the popup "LanguagePopup" of the settings screen: one button per
// language of the localization table, each labelled with the language's own name. Choosing
// one makes it the current language (stored as the player's choice) and closes the popup;
// the close button closes it too. The current language's button is shown pressed-in (grey).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/core/UIButton.h"
#include "ui/popups/UIPopupController.h"

namespace tovrin {

class LanguagePopupController : public UIPopupController {
  public:
    static constexpr const char* POPUP_NAME = "LanguagePopup";
    static constexpr const char* TERM_TITLE = "language_popup/title";
    /// The key whose text, in each language, is that language's own name.
    static constexpr const char* KEY_LANGUAGE_NAME = "language_name";

    struct Choice {
        std::string Language;
        engine::Ref<UIButton> Button;
    };

    /// Makes `language` current and closes the popup.
    void Choose(const std::string& language);
    /// Marks the current language's button.
    void MarkCurrentLanguage();

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Choice> Choices_;

  protected:
    void OnCloseButtonClicked(UIButton& button) override;

  private:
    void OnChoiceClicked(UIButton& button);
    bool subscribed_ = false;
};

}  // namespace tovrin
