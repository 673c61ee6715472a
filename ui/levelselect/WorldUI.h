#pragma once
// WorldUI: the panel of one world on the level-select screen. With data of its world it shows
// the world's localized name and its levels (pairwise with its level buttons, as far as both
// lists reach; buttons beyond the world's levels are hidden); without (no definition, or data
// of another world) it shows the locked panel.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/UIElementBase.h"
#include "ui/core/UILabel.h"
#include "ui/levelselect/LevelUI.h"
#include "ui/levelselect/WorldUIHelper.h"

namespace tovrin {

class WorldUI : public UIElementBase {
  public:
    void UpdateUI(const std::optional<WorldUIData>& data);
    /// Hides the name and the levels, shows the locked panel.
    void LockWorld();
    /// The reverse.
    void UnlockWorld();

    std::int32_t WorldID_ = 0;
    engine::Ref<UILabel> WorldName_;
    engine::Ref<engine::CanvasGroup> CanvasGroup_;
    engine::Ref<engine::GameObject> WorldNameObject_;
    engine::Ref<engine::GameObject> LevelsPanel_;
    engine::Ref<engine::GameObject> LockedPanel_;
    std::vector<engine::Ref<LevelUI>> LevelUIs_;

  private:
    void ShowParts(bool unlocked);
};

}  // namespace tovrin
