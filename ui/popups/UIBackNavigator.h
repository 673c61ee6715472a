#pragma once
// UIBackNavigator: what the back key does outside the level: it closes the popup shown last
// (through the popup manager), else the top screen of BackScreens_ that is up (a screen that
// implements IBackButtonHandler decides itself; one with a close-button handler is closed as
// its close button would close it). With nothing of its own to close it hands the press on to
// the next registered back action (the game's, during a level).
//
// It registers one lasting back action with BackButtonService at creation and removes it
// when destroyed. The game's UI is built before the gameplay, so its registration comes
// first: the service runs the earliest registration, and so every press reaches the
// navigator, which closes what is on top and passes the rest down the list.

#include <string>
#include <vector>

#include "frame/BackButtonService.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

/// A screen that handles the back key itself; false when it had nothing to do.
class IBackButtonHandler {
  public:
    virtual ~IBackButtonHandler() = default;
    virtual bool OnBackButton() = 0;
};

class UIBackNavigator : public BehaviorBase {
  public:
    /// Closes the top popup or screen; false when nothing was closed.
    bool GoBack();

    void Awake() override;
    void OnDestroy() override;

    /// The screens the back key closes, topmost first (a screen over another comes first).
    std::vector<std::string> BackScreens_;

  private:
    void OnBackPressed();
    bool CloseTopPopup();
    bool CloseTopScreen();

    BackButtonService::Entry entry_;
};

}  // namespace tovrin
