#pragma once
// LevelSelectUIController: the level-select screen ("LevelSelectUIScene"): one panel per world
// laid out in the scene, refreshed from the worlds' definitions and progress each time the
// screen is enabled. The close button and the back key fire
// LevelSelectUIEvents::CloseButtonClicked; the level buttons fire LevelButtonPressed.
//
// Element tags: BUTTON_CLOSE, LABEL_TITLE.

#include <vector>

#include "engine/core/Ref.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/levelselect/WorldUI.h"
#include "ui/popups/UIBackNavigator.h"

namespace tovrin {

class LevelSelectUIController : public UIController, public IBackButtonHandler {
  public:
    static constexpr const char* TAG_CLOSE = "BUTTON_CLOSE";
    static constexpr const char* TAG_TITLE = "LABEL_TITLE";
    static constexpr const char* TERM_TITLE = "level_select/title";
    static constexpr const char* TERM_LOCKED = "level_select/locked";

    /// Every world panel from WorldUIHelper::WorldUIData of its world.
    void UpdateUI();
    /// Fires CloseButtonClicked.
    bool OnBackButton() override;

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<UIButton> CloseButton_;
    std::vector<engine::Ref<WorldUI>> WorldUIs_;

  private:
    void OnCloseClicked(UIButton& button);
    bool subscribed_ = false;
};

}  // namespace tovrin
