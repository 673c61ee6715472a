#pragma once
// The UI of the game scene: the master canvas that every screen attaches to, the touch
// blocker over everything, the UI system with the definitions of the UI units, the input
// event system, the handlers of the outcome screens' events, and the services the screens use
// (audio, popups, the back key, the level-select reactions). The UI units themselves
// are scenes registered here and loaded additively by name.
//
//   tovrin::RegisterUIScenes(registry);      // with the boot scenes
//   ...
//   tovrin::InstallGameLocalization();       // inside the game scene's builder, then
//   tovrin::BuildUIRoot();

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneRegistry.h"
#include "frame/AssetDatabase.h"
#include "frame/AssetManager.h"
#include "ui/core/UICanvas.h"
#include "ui/core/UISystem.h"
#include "ui/core/UIView.h"

namespace tovrin {

/// Sorting order of the touch blocker's canvas: above every screen.
inline constexpr int kTouchBlockerSortingOrder = 1000;

struct UIRoot {
    engine::Ref<UISystem> System;
    engine::Ref<UICanvas> MasterCanvas;
    engine::Ref<UIView> TouchBlocker;
    engine::Ref<AssetManager> Units;
};

/// The definitions of the game's UI units (all scene units), by unit name.
std::shared_ptr<AssetDatabase> UIUnitDatabase();

/// Builds the UI root objects in the target scene; `units` are the definitions the UI system
/// loads from (the game's by default).
UIRoot BuildUIRoot(std::shared_ptr<AssetDatabase> units = UIUnitDatabase());

/// Registers the scenes of the UI units (build indices from kFirstUISceneBuildIndex on).
void RegisterUIScenes(engine::SceneRegistry& registry = engine::SceneRegistry::Global());

inline constexpr int kFirstUISceneBuildIndex = 3;

/// Reads the localization table, chooses the language and makes every screen's texts
/// (ScreenText) translate through it. Before the first screen is built.
void InstallGameLocalization();

}  // namespace tovrin
