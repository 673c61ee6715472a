#include "ui/settings/AboutUIController.h"

#include "engine/device/Application.h"
#include "frame/QoDebug.h"
#include "frame/TextFormat.h"
#include "remote/FlightHelper.h"
#include "remote/config/GameConfigValue.h"
#include "remote/config/PercentEncoding.h"
#include "ui/settings/UrlOpener.h"

namespace tovrin {

std::string AboutUIController::VersionText() {
    return FormatText(VERSION_FORMAT,
                      {engine::Application::version(), FlightHelper::Instance().FlightNumber()});
}

bool AboutUIController::OpenEncodedUrl(const std::string& encoded) {
    const std::optional<std::string> url = PercentEncoding::Decode(encoded);
    if (!url) {
        QoDebug::LogWarning(UrlOpener::TAG, "An address of the game config is not well encoded");
        return false;
    }
    return UrlOpener::Open(*url);
}

void AboutUIController::OnActivated() {
    UIController::OnActivated();
    if (UILabel* label = VersionLabel_.Get())
        label->SetText(VersionText());
}

void AboutUIController::OnEnable() {
    if (subscribed_)
        return;
    subscribed_ = true;
    if (UIButton* terms = TermsOfUseButton_.Get())
        terms->AddClicked({this, &AboutUIController::OnTermsOfUse});
    if (UIButton* privacy = PrivacyPolicyButton_.Get())
        privacy->AddClicked({this, &AboutUIController::OnPrivacyPolicy});
}

void AboutUIController::OnDisable() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (UIButton* terms = TermsOfUseButton_.Get())
        terms->RemoveClicked({this, &AboutUIController::OnTermsOfUse});
    if (UIButton* privacy = PrivacyPolicyButton_.Get())
        privacy->RemoveClicked({this, &AboutUIController::OnPrivacyPolicy});
}

void AboutUIController::OnTermsOfUse(UIButton& /*button*/) {
    OpenEncodedUrl(GameConfigValue::GetTermsOfServiceUrl());
}

void AboutUIController::OnPrivacyPolicy(UIButton& /*button*/) {
    OpenEncodedUrl(GameConfigValue::GetPrivacyPolicyUrl());
}

}  // namespace tovrin
