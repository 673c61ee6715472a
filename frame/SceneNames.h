#pragma once
// Build indices of the boot scenes and the names of the user-interface scenes, which are
// loaded additively by name on top of the game scene.

namespace tovrin {

struct SceneBuildIndex {
    static constexpr int BOOT = 0;
    static constexpr int SPLASH = 1;
    static constexpr int GAME = 2;
};

struct SceneNames {
    static constexpr const char* BOOT = "BootScene";
    static constexpr const char* SPLASH = "SplashScene";
    static constexpr const char* GAME = "GameScene";

    static constexpr const char* DEBUG = "DebugScene";
    static constexpr const char* UI_MAIN = "MainScreenUIScene";
    static constexpr const char* UI_GAME = "GameScreenUIScene";
    static constexpr const char* UI_GAME_ANIMATION = "GameplayAnimationUIScene";
    static constexpr const char* UI_QUIT_LEVEL = "QuitLevelUIScene";
    static constexpr const char* UI_TUTORIAL = "TutorialUIScene";
    static constexpr const char* UI_GAME_OVER = "GameOverUIScene";
    static constexpr const char* UI_GAME_WON = "GameWonUIScene";
    /// Spelled with three T, as the scene constant has always been.
    static constexpr const char* UI_SETTTINGS = "SettingsUIScene";
    static constexpr const char* UI_ABOUT = "AboutUIScene";
    static constexpr const char* UI_LEVEL_SELECT = "LevelSelectUIScene";
    static constexpr const char* UI_CUSTOMIZE = "CustomizeUIScene";
    static constexpr const char* UI_COINS = "CoinUIScene";
    static constexpr const char* UI_PREREG = "PreregistrationPopupUIScene";
    static constexpr const char* UI_REDEEM = "RedeemCreditsPopupUIScene";
};

}  // namespace tovrin
