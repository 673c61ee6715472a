#include "ui/screens/MainScreenUIController.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/camera/CameraReference.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "gameplay/platforms/PreviewPlatform.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/levelprogress/OnboardingProgressManager.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "ui/core/UISystem.h"
#include "ui/flow/UIEvents.h"
#include "ui/flow/UIManager.h"
#include "ui/screens/ScreenText.h"
#include "ui/screens/UserCoinLabelDisplay.h"

namespace tovrin {
namespace {

void SetButtonInteractable(const engine::Ref<UIButton>& button, bool interactable) {
    if (UIButton* b = button.Get())
        b->SetInteractable(interactable);
}

}  // namespace

bool MainScreenUIController::AreAllLevelsComplete() const {
    return LevelProgressManager::AreAllLevelsComplete();
}

const std::vector<engine::Ref<UIButton>>& MainScreenUIController::FeatureButtonList() {
    if (FeatureButtonList_.empty()) {
        FeatureButtonList_ = {SettingsButton_, EventsButton_, LevelSelectButton_, CustomizeButton_,
                              EndlessModeButton_};
    }
    return FeatureButtonList_;
}

void MainScreenUIController::Start() {
    SetButtonInteractable(TapToStartButton_, true);
    SetButtonInteractable(SettingsButton_, true);
    SetButtonInteractable(LevelSelectButton_, true);
    SetButtonInteractable(EventsButton_, EnableFeatureConfigValue::IsEventsEnabled());
    SetButtonInteractable(CustomizeButton_, EnableFeatureConfigValue::IsCustomizeEnabled());
    SetButtonInteractable(EndlessModeButton_, EnableFeatureConfigValue::IsEndlessModeEnabled());
    // The pre-registration skin rewards belong to the pre-registration service, not here yet.
}

void MainScreenUIController::OnEnable() {
    Subscribe(true);
    ParallaxManager::HandleMainScreenActive();
}

void MainScreenUIController::OnDisable() {
    Subscribe(false);
}

void MainScreenUIController::Subscribe(bool subscribe) {
    if (subscribe == subscribed_)
        return;
    subscribed_ = subscribe;
    const std::pair<engine::Ref<UIButton>*, void (MainScreenUIController::*)(UIButton&)> buttons[] =
        {
            {&TapToStartButton_, &MainScreenUIController::OnTapToStart},
            {&SettingsButton_, &MainScreenUIController::OnSettings},
            {&EventsButton_, &MainScreenUIController::OnEvents},
            {&LevelSelectButton_, &MainScreenUIController::OnLevelSelect},
            {&CustomizeButton_, &MainScreenUIController::OnCustomize},
            {&EndlessModeButton_, &MainScreenUIController::OnEndlessMode},
        };
    for (const auto& [button, handler] : buttons) {
        UIButton* b = button->Get();
        if (!b)
            continue;
        const UIButton::ClickedCallback callback(this, handler);
        if (subscribe)
            b->AddClicked(callback);
        else
            b->RemoveClicked(callback);
    }
}

void MainScreenUIController::OnActivated() {
    UIController::OnActivated();
    // Redeem credits and the app-update prompt are services of their own, not part of the
    // game yet; their steps are skipped.
    SetupUI();
}

void MainScreenUIController::SetupUI() {
    if (LocalizationController* texts = Localization_.Get())
        texts->LocalizeAll();
    SetupFeatureButtons();
    UpdateLevelLabel();
    UpdateTapToStartLabel();
    UserCoinLabelDisplay::SetCurrentUserCoins();
    SetupRewardedLifeButton();
}

void MainScreenUIController::SetupFeatureButtons() {
    OnboardingProgressManager* onboarding = OnboardingProgressManager::Current();
    for (const engine::Ref<UIButton>& button : FeatureButtonList()) {
        if (UIButton* b = button.Get()) {
            b->gameObject().SetActive(onboarding && onboarding->IsFeatureUnlocked(b->Tag()) &&
                                      HasFeatureScreen(b->Tag()));
        }
    }
    ArrangeFeatureButtons();
}

bool MainScreenUIController::HasFeatureScreen(std::string_view featureTag) {
    const std::pair<const char*, UIState> screens[] = {{TAG_SETTINGS, UIState::Settings},
                                                       {TAG_LEVEL_SELECT, UIState::LevelSelect},
                                                       {TAG_CUSTOMIZE, UIState::Custom}};
    const UISystem* system = UIManager::UISystem();
    for (const auto& [tag, state] : screens) {
        if (featureTag == tag)
            return !system || system->HasUnit(UIManager::StateUnit(state));
    }
    // Events have no screen in this game: their button would lead nowhere.
    return featureTag != TAG_EVENTS;
}

void MainScreenUIController::ArrangeFeatureButtons() {
    std::vector<engine::RectTransform*> shown;
    for (const engine::Ref<UIButton>& button : FeatureButtonList()) {
        UIButton* b = button.Get();
        auto* rect = b ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (rect && b->gameObject().activeSelf())
            shown.push_back(rect);
    }
    const float middle = 0.5f * static_cast<float>(shown.size() - 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::RectTransform& rect = *shown[i];
        rect.SetAnchorMin({0.5f, rect.anchorMin().y});
        rect.SetAnchorMax({0.5f, rect.anchorMax().y});
        rect.SetAnchoredPosition(
            {(static_cast<float>(i) - middle) * FEATURE_BUTTON_SPACING, rect.anchoredPosition().y});
    }
}

void MainScreenUIController::UpdateLevelLabel() {
    UILabel* label = UnsolveLevelLabel_.Get();
    if (!label)
        return;
    const std::int32_t level = LevelProgressManager::CompletedLevelCount() + 1;
    label->SetText(ScreenText::Localize(
        AreAllLevelsComplete() ? TERM_NEW_LEVELS_COMING_SOON : TERM_CURRENT_LEVEL, {level}));
}

void MainScreenUIController::UpdateTapToStartLabel() {
    if (UIButton* button = TapToStartButton_.Get()) {
        button->SetLabelText(ScreenText::Localize(AreAllLevelsComplete() ? TERM_TAP_TO_LEVEL_SELECT
                                                                         : TERM_TAP_TO_START));
    }
}

void MainScreenUIController::SetupRewardedLifeButton() {
    RewardedLifeButton* lifeButton = RewardedLifeButton_.Get();
    if (!lifeButton)
        return;
    lifeButton->Refresh();
    // The gameplay manager finds the preview platform in the scene the same way.
    auto* platform = engine::FindObjectOfType<PreviewPlatform>();
    engine::Camera* camera = CameraReference::GetWorldCamera();
    if (!camera)
        camera = engine::Camera::main();
    auto* rect = lifeButton->GetComponent<engine::RectTransform>();
    if (!platform || !camera || !rect)
        return;
    const float y = camera->WorldToViewportPoint(platform->transform().position()).y;
    rect->SetAnchorMin({rect->anchorMin().x, y});
    rect->SetAnchorMax({rect->anchorMax().x, y});
}

void MainScreenUIController::HandleGameLoaded() {
    SetupUI();
    ProceedToGameplayIfNeeded();
}

void MainScreenUIController::ProceedToGameplayIfNeeded() {
    if (LevelProgressManager::IsFirstLevel())
        MainScreenUIEvents::TapToStartButtonClicked.Invoke();
}

void MainScreenUIController::OnTapToStart(UIButton& button) {
    if (AreAllLevelsComplete()) {
        OnLevelSelect(button);
        return;
    }
    MainScreenUIEvents::TapToStartButtonClicked.Invoke();
}

void MainScreenUIController::OnSettings(UIButton& /*button*/) {
    MainScreenUIEvents::SettingsButtonClicked.Invoke();
}

void MainScreenUIController::OnEvents(UIButton& /*button*/) {
    MainScreenUIEvents::EventsButtonClicked.Invoke();
}

void MainScreenUIController::OnLevelSelect(UIButton& /*button*/) {
    MainScreenUIEvents::LevelSelectButtonClicked.Invoke();
}

void MainScreenUIController::OnCustomize(UIButton& /*button*/) {
    MainScreenUIEvents::CustomizeButtonClicked.Invoke();
}

void MainScreenUIController::OnEndlessMode(UIButton& /*button*/) {
    MainScreenUIEvents::EndlessModeButtonClicked.Invoke();
}

}  // namespace tovrin
