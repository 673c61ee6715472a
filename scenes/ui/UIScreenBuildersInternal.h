#pragma once
// Internal to scenes/ui: the builders of the UI unit scenes, which UIRoot registers. Each makes one
// root object with the unit's controller (the scene's first root, which the controller moves onto
// the master canvas when it wakes) and the elements under it, tagged as the controller looks them
// up.

#include "engine/ui/RectTransform.h"

namespace engine {
class Scene;
}

namespace tovrin {

void BuildMainScreenUIScene(engine::Scene& scene);
void BuildGameScreenUIScene(engine::Scene& scene);
void BuildGameplayAnimationUIScene(engine::Scene& scene);
void BuildQuitLevelUIScene(engine::Scene& scene);
void BuildTutorialUIScene(engine::Scene& scene);
void BuildGameOverUIScene(engine::Scene& scene);
void BuildGameWonUIScene(engine::Scene& scene);
void BuildCoinUIScene(engine::Scene& scene);
void BuildSettingsUIScene(engine::Scene& scene);
void BuildAboutUIScene(engine::Scene& scene);
void BuildLevelSelectUIScene(engine::Scene& scene);

/// The coin counter's canvas draws over every screen (under popups and the touch blocker).
inline constexpr int kCoinCanvasSortingOrder = 100;
/// Where the coin counter sits: the upper right corner, the top row the screens keep clear.
engine::RectTransformDef CoinDisplayRect();

}  // namespace tovrin
