#pragma once
// AboutUIController: the about screen ("AboutUIScene", opened from the settings screen): the
// version label "v<app version>F<flight number>" set each time it is activated, and the terms
// and privacy buttons, which open the game config's addresses (percent-decoded first) through
// the browser stand-in while the screen is enabled.
//
// Element tags: BUTTON_CLOSE (bound by the screen flow), LABEL_VERSION, BUTTON_TERMS,
// BUTTON_PRIVACY.

#include <string>

#include "engine/core/Ref.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/core/UILabel.h"

namespace tovrin {

class AboutUIController : public UIController {
  public:
    static constexpr const char* VERSION_FORMAT = "v{0}F{1}";

    /// "v0.1.0F12" for the running app and flight.
    static std::string VersionText();
    /// Opens an address kept percent-encoded; false when it does not decode or is refused.
    static bool OpenEncodedUrl(const std::string& encoded);

    void OnActivated() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<UILabel> VersionLabel_;
    engine::Ref<UIButton> TermsOfUseButton_;
    engine::Ref<UIButton> PrivacyPolicyButton_;

  private:
    void OnTermsOfUse(UIButton& button);
    void OnPrivacyPolicy(UIButton& button);
    bool subscribed_ = false;
};

}  // namespace tovrin
