#pragma once
// The screens' event channels. Screen controllers invoke them; the game scene's event handlers
// subscribe while they are enabled. Their subscribers belong to the live Engine.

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
};

struct GameOverUIEvents {
    static inline UIEventChannel<> ReviveButtonClicked;
    static inline UIEventChannel<> NoButtonClicked;
    /// The rewarded revive has been earned.
    static inline UIEventChannel<> ReviveAction;
};

struct GameWonUIEvents {
    static inline UIEventChannel<> NextLevelButtonClicked;
    static inline UIEventChannel<> HomeButtonClicked;
    static inline UIEventChannel<> RestartLevelButtonClicked;
    static inline UIEventChannel<> LevelMenuButtonClicked;
    /// The bonus coins earned with a rewarded video.
    static inline UIEventChannel<int> BonusRewardEvent;
};

struct LevelSelectUIEvents {
    static inline UIEventChannel<> CloseButtonClicked;
    /// (world ID, level ID).
    static inline UIEventChannel<int, int> LevelButtonPressed;
};

}  // namespace tovrin
