#pragma once
// The gameplay half of the game scene (scene data): the configuration system and tuning, the
// camera rig, the skin and background assets, the level items (pool system and level
// manager), the score manager, the preview platform, the gameplay environment with its systems
// in initialisation order, the gameplay manager with its tutorial, and the handlers of the
// game flow. Every system is registered in the singleton map and belongs to the game scene.
//
// Systems, in order: the initializer (ceiling, level bounds, bird, start background, main
// screen), the user record, level progress, the tutorial's start from the main screen, and the
// finalizer (camera on the level bounds, the bird's physics on). The environment completes the
// app launch (splash down, cover out) when the last one reports done.

#include "engine/core/Ref.h"

namespace tovrin {

class GameplayEnvironment;
class GameplayManager;
class LevelManager;

struct GameplaySceneObjects {
    engine::Ref<GameplayEnvironment> Environment;
    engine::Ref<GameplayManager> Manager;
    engine::Ref<LevelManager> Levels;
};

/// Builds the gameplay objects in the target scene (call inside a scene build or an
/// activation batch, so every field is set before the components wake). A configuration system
/// already registered (a test's) is kept; otherwise one is made.
GameplaySceneObjects BuildGameplayScene();

}  // namespace tovrin
