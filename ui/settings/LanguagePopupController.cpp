#include "ui/settings/LanguagePopupController.h"

#include "engine/ui/Image.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationSystem.h"

namespace tovrin {
namespace {

constexpr engine::Color kCurrentTint{0.7f, 0.7f, 0.7f, 1.0f};

}  // namespace

void LanguagePopupController::Choose(const std::string& language) {
    LocalizationHelper::Instance().SetCurrentLanguage(language);
    Hide();
}

void LanguagePopupController::MarkCurrentLanguage() {
    const std::string& current = LocalizationHelper::Instance().GetCurrentLanguage();
    for (const Choice& choice : Choices_) {
        UIButton* button = choice.Button.Get();
        engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (image)
            image->SetColor(choice.Language == current ? kCurrentTint : engine::Color::white());
    }
}

void LanguagePopupController::OnEnable() {
    SetTitle(LocalizationSystem::Localize(TERM_TITLE));
    MarkCurrentLanguage();
    if (subscribed_)
        return;
    subscribed_ = true;
    for (const Choice& choice : Choices_) {
        if (UIButton* button = choice.Button.Get())
            button->AddClicked({this, &LanguagePopupController::OnChoiceClicked});
    }
}

void LanguagePopupController::OnDisable() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    for (const Choice& choice : Choices_) {
        if (UIButton* button = choice.Button.Get())
            button->RemoveClicked({this, &LanguagePopupController::OnChoiceClicked});
    }
}

void LanguagePopupController::OnCloseButtonClicked(UIButton& /*button*/) {
    Hide();
}

void LanguagePopupController::OnChoiceClicked(UIButton& button) {
    for (const Choice& choice : Choices_) {
        if (choice.Button.Get() == &button) {
            Choose(choice.Language);
            return;
        }
    }
}

}  // namespace tovrin
