#include "ui/flow/UIManager.h"

#include "frame/ExceptionThrower.h"
#include "frame/QoDebug.h"
#include "frame/SceneNames.h"
#include "frame/Singleton.h"
#include "frame/TextFormat.h"
#include "gameplay/camera/CameraHelper.h"
#include "ui/core/UIButton.h"
#include "ui/core/UICloseButtonHandler.h"
#include "ui/core/UIController.h"
#include "ui/core/UISystem.h"
#include "ui/flow/UISwapCommand.h"

namespace tovrin {
namespace {

void Load(const char* name, std::function<void(const UIScene&)> callback = {}) {
    if (::tovrin::UISystem* system = UIManager::UISystem())
        system->LoadAsync(name, true, std::move(callback));
}

void Unload(const std::string& name) {
    if (name.empty())
        return;
    if (::tovrin::UISystem* system = UIManager::UISystem())
        system->UnloadAsync(name);
}

/// Once `unit` is in, binds its close button to `onClose`.
std::function<void(const UIScene&)> WithCloseButton(std::function<void()> onClose) {
    return [onClose](const UIScene& scene) {
        if (UIController* controller = scene.Controller.Get())
            UIManager::AttachCloseButton(*controller, UIManager::CLOSE_BUTTON_ID, onClose);
    };
}

void OnCustomizeClosed() {
    Unload(SceneNames::UI_CUSTOMIZE);
    CameraHelper::EnableWorldCamera();
    UIManager::ShowMainScreen();
}

void OnSettingsClosed() {
    UIManager::UnloadState(UIState::Settings);
    UIManager::ShowMainScreen();
}

void OnAboutClosed() {
    UIManager::UnloadState(UIState::About);
    UIManager::ShowSettingsScreen();
}

void RejectEvents() {
    ExceptionThrower::Throw(
        FormatText(UIManager::ERROR_NOT_SUPPORTED, {UIStateName(UIState::Events)}));
}

}  // namespace

::tovrin::UISystem* UIManager::UISystem() {
    return Singleton::GetInstance<::tovrin::UISystem>();
}

namespace {

/// False, with a debug line, when the state's screen is not part of the game.
bool HasScreen(UIState state) {
    const std::string unit = UIManager::StateUnit(state);
    const ::tovrin::UISystem* system = UIManager::UISystem();
    if (unit.empty() || !system || system->HasUnit(unit))
        return true;
    QoDebug::LogWarningFormat(::tovrin::UISystem::TAG,
                              "{0} has no screen yet ({1}); nothing changes.",
                              {UIStateName(state), unit});
    return false;
}

}  // namespace

void UIManager::SetState(UIState state) {
    if (!HasScreen(state))
        return;
    switch (state) {
        case UIState::Main:
            // The debug unit belongs to the developer tools; a build without it skips it.
            if (QoDebug::IsDebugBuild() && UIManager::UISystem() &&
                UIManager::UISystem()->HasUnit(SceneNames::DEBUG))
                Load(SceneNames::DEBUG);
            Load(SceneNames::UI_MAIN);
            Unload(SceneNames::UI_GAME_ANIMATION);
            break;
        case UIState::Game:
            Unload(SceneNames::UI_MAIN);
            Unload(SceneNames::UI_QUIT_LEVEL);
            Load(SceneNames::UI_GAME);
            Load(SceneNames::UI_GAME_ANIMATION);
            break;
        case UIState::QuitLevel:
            Unload(SceneNames::UI_GAME);
            Load(SceneNames::UI_QUIT_LEVEL);
            break;
        case UIState::Tutorial:
            Load(SceneNames::UI_TUTORIAL);
            break;
        case UIState::Win:
            Unload(SceneNames::UI_GAME);
            Load(SceneNames::UI_GAME_WON);
            break;
        case UIState::GameOver:
            Unload(SceneNames::UI_GAME);
            Load(SceneNames::UI_GAME_OVER);
            break;
        case UIState::Custom:
            Unload(SceneNames::UI_MAIN);
            Load(SceneNames::UI_CUSTOMIZE, WithCloseButton(&OnCustomizeClosed));
            break;
        case UIState::Events:
            RejectEvents();
            break;
        case UIState::Settings:
            Unload(SceneNames::UI_MAIN);
            Load(SceneNames::UI_SETTTINGS, WithCloseButton(&OnSettingsClosed));
            break;
        case UIState::About:
            Unload(SceneNames::UI_SETTTINGS);
            Load(SceneNames::UI_ABOUT, WithCloseButton(&OnAboutClosed));
            break;
        case UIState::LevelSelect:
            Unload(SceneNames::UI_MAIN);
            Load(SceneNames::UI_LEVEL_SELECT);
            break;
        case UIState::PreReg:
            Load(SceneNames::UI_PREREG);
            Unload(SceneNames::UI_GAME_ANIMATION);
            break;
        case UIState::Redeem:
            Load(SceneNames::UI_REDEEM);
            Unload(SceneNames::UI_MAIN);
            break;
    }
}

std::string UIManager::StateUnit(UIState state) {
    switch (state) {
        case UIState::Main:
            return SceneNames::UI_MAIN;
        case UIState::Game:
            return SceneNames::UI_GAME;
        case UIState::QuitLevel:
            return SceneNames::UI_QUIT_LEVEL;
        case UIState::Tutorial:
            return SceneNames::UI_TUTORIAL;
        case UIState::Win:
            return SceneNames::UI_GAME_WON;
        case UIState::GameOver:
            return SceneNames::UI_GAME_OVER;
        case UIState::Custom:
            return SceneNames::UI_CUSTOMIZE;
        case UIState::Events:
            return {};
        case UIState::Settings:
            return SceneNames::UI_SETTTINGS;
        case UIState::About:
            return SceneNames::UI_ABOUT;
        case UIState::LevelSelect:
            return SceneNames::UI_LEVEL_SELECT;
        case UIState::PreReg:
            return SceneNames::UI_PREREG;
        case UIState::Redeem:
            return SceneNames::UI_REDEEM;
    }
    return {};
}

void UIManager::UnloadState(UIState state) {
    if (state == UIState::Events)
        RejectEvents();
    Unload(StateUnit(state));
}

void UIManager::LoadCoinsUI() {
    Load(SceneNames::UI_COINS);
}

void UIManager::UnloadCoinsUI() {
    Unload(SceneNames::UI_COINS);
}

void UIManager::AttachCloseButton(UIController& controller, const std::string& buttonID,
                                  std::function<void()> callback) {
    if (controller.GetComponent<UICloseButtonHandler>())
        return;
    auto& handler = controller.gameObject().AddComponent<UICloseButtonHandler>();
    handler.SetCloseButton(controller.GetElement<UIButton>(buttonID), std::move(callback));
}

void UISwapCommand::ExecuteImpl() {
    UIManager::UnloadState(OriginState_);
    UIManager::SetState(DestinationState_);
    Complete();
}

std::string UIStateName(UIState state) {
    switch (state) {
        case UIState::Main:
            return "Main";
        case UIState::Game:
            return "Game";
        case UIState::QuitLevel:
            return "QuitLevel";
        case UIState::Tutorial:
            return "Tutorial";
        case UIState::Win:
            return "Win";
        case UIState::GameOver:
            return "GameOver";
        case UIState::Custom:
            return "Custom";
        case UIState::Events:
            return "Events";
        case UIState::Settings:
            return "Settings";
        case UIState::About:
            return "About";
        case UIState::LevelSelect:
            return "LevelSelect";
        case UIState::PreReg:
            return "PreReg";
        case UIState::Redeem:
            return "Redeem";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace tovrin
