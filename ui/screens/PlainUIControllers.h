#pragma once
// The controllers of the units that have no behaviour of their own beyond being shown: the
// tutorial overlay ("TutorialUIScene") and the gameplay animation layer
// ("GameplayAnimationUIScene"), and the quit-level screen ("QuitLevelUIScene"), whose right
// button quits the level and whose left one goes back to the game.
//
// Quit-level element tags: BUTTON_LEFT, BUTTON_RIGHT.

#include "frame/SubscriberList.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/flow/UIEventChannel.h"

namespace tovrin {

class TutorialUIController : public UIController {};

class GameplayAnimationUIController : public UIController {};

class QuitLevelUIController : public UIController {
  public:
    static constexpr const char* TAG_LEFT = "BUTTON_LEFT";
    static constexpr const char* TAG_RIGHT = "BUTTON_RIGHT";

    /// The player chose to quit the level.
    static inline UIEventChannel<> Quit;

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<UIButton> LeftButton_;
    engine::Ref<UIButton> RightButton_;

  private:
    void OnLeft(UIButton& button);
    void OnRight(UIButton& button);
};

}  // namespace tovrin
