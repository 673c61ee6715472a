#pragma once
// The builders of the boot scenes, each creating its scene's objects by code.

namespace engine {
class Scene;
}

namespace tovrin {

/// The boot scene: the surviving framework systems (async-operation host, application
/// listener, application context, each registered in the singleton map) and BootSystem.
void BuildBootScene(engine::Scene& scene);

/// The splash scene: SplashSceneSystem with the splash picture kept up until the game scene
/// is ready, and the transition cover; both registered so the game scene can reach them.
void BuildSplashScene(engine::Scene& scene);

/// The game scene. For now it only completes the app launch on its first frame; the gameplay
/// environment takes that over.
void BuildGameScene(engine::Scene& scene);

}  // namespace tovrin
