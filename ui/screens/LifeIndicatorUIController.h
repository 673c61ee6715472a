#pragma once
// The game screen's life indicator: one item per character of the attempt, showing the birds
// still waiting their turn, the one in play, and (after a death) a tomb.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/BasicSprites.h"
#include "frame/BehaviorBase.h"
#include "ui/core/UIImage.h"

namespace tovrin {

class LifeItem : public BehaviorBase {
  public:
    void ShowDisplay();
    void HideDisplay();
    /// Icon shown with the locked-state material, tomb hidden.
    void DisplayWaiting();
    /// Icon shown with its own material, tomb hidden.
    void DisplayActive();
    /// Tomb shown, icon hidden.
    void DisplayDead();
    /// The icon's sprite (and its pivot from the sprite); no sprite disables the icon image.
    void SetIcon(const std::string& iconSprite);

    engine::Ref<engine::GameObject> Display_;
    engine::Ref<UIImage> TombImage_;
    engine::Ref<UIImage> IconImage_;
    /// Draws the waiting bird in grey tones.
    std::string LockedStateMaterial_{engine::BasicSprites::kMaterialGrayscale};
};

class LifeIndicatorUIController : public BehaviorBase {
  public:
    /// For item i: hidden when i >= maxLife; else waiting when i < currentLife - 1, active when
    /// i == currentLife - 1, its display hidden otherwise.
    void ShowLifeItems(std::int32_t maxLife, std::int32_t currentLife);
    /// Item i gets sprite i while both lists last.
    void SetLifeIcons(const std::vector<std::string>& sprites);
    void HideIcons();

    std::vector<engine::Ref<LifeItem>> Items_;
};

}  // namespace tovrin
