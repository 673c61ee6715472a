#pragma once
// UIManager: which UI units are up, driven by the screen state. It keeps no state of its own:
// the current screen is the set of units loaded and shown in the UISystem. Every load blocks
// touches. A screen that belongs to a part of the game that is not there yet (settings, level
// select, customize, ...) has no unit: asking for its state changes nothing (a debug build logs
// it), so a button that would open it leaves the current screen up. One table in UIManager.cpp
// holds, per state, its name, its unit and the unit changes below.
//
//   SetState:   Main      (DebugScene in a development build that has it) + MainScreen,
//                         - GameplayAnimation
//               Game      - MainScreen, - QuitLevel, + GameScreen, + GameplayAnimation
//               QuitLevel - GameScreen, + QuitLevel
//               Tutorial  + Tutorial
//               Win       - GameScreen, + GameWon
//               GameOver  - GameScreen, + GameOver
//               Custom    - MainScreen, + Customize (close button)
//               Events    error "{0} is not yet supported"
//               Settings  - MainScreen, + Settings (close button)
//               About     - Settings, + About (close button)
//               LevelSelect - MainScreen, + LevelSelect
//               PreReg    + PreregistrationPopup, - GameplayAnimation
//               Redeem    + RedeemCreditsPopup, - MainScreen
//   UnloadState unloads the state's first unit.

#include <functional>
#include <string>

#include "gameplay/flow/UIState.h"

namespace tovrin {

class UIController;
class UISystem;

class UIManager {
  public:
    static constexpr const char* ERROR_NOT_SUPPORTED = "{0} is not yet supported";
    static constexpr const char* CLOSE_BUTTON_ID = "BUTTON_CLOSE";

    UIManager() = delete;

    static void SetState(UIState state);
    static void UnloadState(UIState state);
    /// The unit UnloadState(state) unloads (empty for Events and values outside the table).
    static std::string StateUnit(UIState state);

    static void LoadCoinsUI();
    static void UnloadCoinsUI();

    static void ShowMainScreen() { SetState(UIState::Main); }
    static void ShowGameScreen() { SetState(UIState::Game); }
    static void ShowQuitLevelScreen() { SetState(UIState::QuitLevel); }
    static void ShowTutorialScreen() { SetState(UIState::Tutorial); }
    static void ShowGameOverScreen() { SetState(UIState::GameOver); }
    static void ShowGameWinScreen() { SetState(UIState::Win); }
    static void ShowCustomScreen() { SetState(UIState::Custom); }
    static void ShowSettingsScreen() { SetState(UIState::Settings); }
    static void ShowAboutScreen() { SetState(UIState::About); }
    static void ShowLevelSelectScreen() { SetState(UIState::LevelSelect); }
    static void ShowPreregistrationPopup() { SetState(UIState::PreReg); }
    static void ShowRedeemCreditsPopup() { SetState(UIState::Redeem); }

    /// Binds the controller's button element `buttonID` to `callback` through a
    /// UICloseButtonHandler, unless the controller has one already (its first binding stays).
    static void AttachCloseButton(UIController& controller, const std::string& buttonID,
                                  std::function<void()> callback);

    /// The UISystem of the singleton map, or nullptr.
    static ::tovrin::UISystem* UISystem();
};

/// The enumerator's name ("GameOver"), or the number for a value outside the enumeration.
std::string UIStateName(UIState state);

}  // namespace tovrin
