#pragma once
// The screens' event channels. Screen controllers invoke them; the game scene's event handlers
// subscribe while they are enabled.

#include "ui/flow/UIEventChannel.h"

namespace tovrin {

struct MainScreenUIEvents {
    static inline UIEventChannel<> TapToStartButtonClicked;
    static inline UIEventChannel<> SettingsButtonClicked;
    static inline UIEventChannel<> EventsButtonClicked;
    static inline UIEventChannel<> EndlessModeButtonClicked;
    static inline UIEventChannel<> LevelSelectButtonClicked;
    static inline UIEventChannel<> CustomizeButtonClicked;
    static inline UIEventChannel<> CoinsButtonClicked;
    static void ClearAll();
};

struct GameOverUIEvents {
    static inline UIEventChannel<> ReviveButtonClicked;
    static inline UIEventChannel<> NoButtonClicked;
    /// The rewarded revive has been earned.
    static inline UIEventChannel<> ReviveAction;
    static void ClearAll();
};

struct GameWonUIEvents {
    static inline UIEventChannel<> NextLevelButtonClicked;
    static inline UIEventChannel<> HomeButtonClicked;
    static inline UIEventChannel<> RestartLevelButtonClicked;
    static inline UIEventChannel<> LevelMenuButtonClicked;
    /// The bonus coins earned with a rewarded video.
    static inline UIEventChannel<int> BonusRewardEvent;
    static void ClearAll();
};

struct LevelSelectUIEvents {
    static inline UIEventChannel<> CloseButtonClicked;
    /// (world ID, level ID).
    static inline UIEventChannel<int, int> LevelButtonPressed;
    static void ClearAll();
};

inline void MainScreenUIEvents::ClearAll() {
    TapToStartButtonClicked.Clear();
    SettingsButtonClicked.Clear();
    EventsButtonClicked.Clear();
    EndlessModeButtonClicked.Clear();
    LevelSelectButtonClicked.Clear();
    CustomizeButtonClicked.Clear();
    CoinsButtonClicked.Clear();
}

inline void GameOverUIEvents::ClearAll() {
    ReviveButtonClicked.Clear();
    NoButtonClicked.Clear();
    ReviveAction.Clear();
}

inline void GameWonUIEvents::ClearAll() {
    NextLevelButtonClicked.Clear();
    HomeButtonClicked.Clear();
    RestartLevelButtonClicked.Clear();
    LevelMenuButtonClicked.Clear();
    BonusRewardEvent.Clear();
}

inline void LevelSelectUIEvents::ClearAll() {
    CloseButtonClicked.Clear();
    LevelButtonPressed.Clear();
}

}  // namespace tovrin
