#pragma once
// LevelUI: one level button of a world panel. An unlocked level shows its number in white on
// a button of the world's colour, with its stars (collected ones in the world's colour, the
// rest grey) while the "LevelStars" switch is on; a locked level is a white button with a
// grey number that cannot be pressed. A press fires LevelSelectUIEvents::LevelButtonPressed
// with the level's world and level IDs.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIElementBase.h"
#include "ui/core/UIImage.h"
#include "ui/core/UILabel.h"
#include "ui/levelselect/WorldUIHelper.h"

namespace tovrin {

class LevelUI : public UIElementBase {
  public:
    static constexpr engine::Color LOCKED_GREY{0.55f, 0.55f, 0.55f, 1.0f};

    void UpdateUI(const LevelUIData& data);
    void UnlockLevelUI(std::int32_t levelStarCount, engine::Color levelColor);
    void LockLevelUI();
    void HideStars();

    std::int32_t LevelID() const { return LevelID_; }
    std::int32_t WorldID() const { return WorldID_; }

    void OnEnable() override;
    void OnDisable() override;

    std::int32_t LevelID_ = 0;
    std::int32_t WorldID_ = 0;
    engine::Ref<UILabel> LevelNumberLabel_;
    engine::Ref<UIButton> Button_;
    engine::Ref<UIImage> ButtonImage_;
    std::vector<engine::Ref<UIImage>> Stars;

  private:
    void OnButtonPressed(UIButton& button);
    bool subscribed_ = false;
};

}  // namespace tovrin
