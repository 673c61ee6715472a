#include "scenes/gameplay/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ui/UIRoot.h"

namespace tovrin {
namespace {

/// The UI unit scenes load by name on top of the game scene; an engine whose registry does
/// not have them yet (the boot registration lists the boot scenes only) gets them here.
void EnsureUIScenesRegistered() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine)
        return;
    engine::SceneRegistry& registry = engine->sceneRegistry();
    if (!registry.Find(kFirstUISceneBuildIndex))
        RegisterUIScenes(registry);
}

}  // namespace

void BuildGameScene(engine::Scene& /*scene*/) {
    EnsureUIScenesRegistered();
    InstallGameLocalization();
    BuildUIRoot();
    // The gameplay environment completes the app launch once its systems are ready.
    BuildGameplayScene();
}

}  // namespace tovrin
