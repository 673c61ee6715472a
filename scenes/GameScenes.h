#pragma once
// The scenes of the build and the start-up hooks of the game, wired in one place.
//
//   engine::Engine engine(settings);
//   tovrin::RegisterGameScenes(engine.sceneRegistry());
//   tovrin::RegisterStartHooks(engine);
//   engine.Start();   // boot scene 0 -> splash scene 1 -> game scene 2

#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"

namespace tovrin {

/// Registers the boot (0, "BootScene"), splash (1, "SplashScene") and game (2, "GameScene")
/// scenes, replacing entries of those indices.
void RegisterGameScenes(engine::SceneRegistry& registry = engine::SceneRegistry::Global());

/// Registers the game's sprites and sounds (art/GameArt.h) and adds the before-first-scene
/// hooks of the game (the global context) to this engine.
void RegisterStartHooks(engine::Engine& engine);

}  // namespace tovrin
