#pragma once
// UIScreenFlow: the game flow's screens. It carries out what the game flow asks for
// (GameScreens: screen states through UIManager, the coin counter, the lesson's first tap on
// the game screen) and tells the gameplay manager what the screens did: the main screen and
// the win screen coming and going, and a quit chosen on the quit-level screen.
//
// The game scene puts one beside the UI system; it installs itself at creation and leaves
// with the UI.

#include "frame/BehaviorBase.h"
#include "gameplay/flow/GameScreens.h"

namespace tovrin {

class UIController;

class UIScreenFlow : public BehaviorBase, public GameScreens {
  public:
    void ShowState(UIState state) override;
    void UnloadState(UIState state) override;
    void ShowCoinCounter() override;
    void HandleTutorialStarted() override;

    /// Installs itself and starts listening to the screens.
    void Awake() override;
    void OnDestroy() override;

  private:
    void HandleControllerActivated(UIController& controller);
    void HandleControllerDeactivated(UIController& controller);
    void HandleLevelQuit();

    bool listening_ = false;
};

}  // namespace tovrin
