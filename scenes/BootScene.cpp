#include "engine/core/GameObject.h"
#include "frame/ApplicationListener.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/BootSystem.h"
#include "frame/SingletonInstance.h"
#include "frame/TovrinApplication.h"
#include "scenes/SceneBuilders.h"

namespace tovrin {

void BuildBootScene(engine::Scene& /*scene*/) {
    // Registered with the default "survive scene loads", which keeps the whole object (and so
    // the application context beside them) for the rest of the process.
    engine::GameObject& systems = engine::GameObject::Create("FrameworkSystems");
    SingletonInstance::RegisterOnObject(systems.AddComponent<AsyncOperationSystem>());
    SingletonInstance::RegisterOnObject(systems.AddComponent<ApplicationListener>());
    systems.AddComponent<TovrinApplication>();

    engine::GameObject::Create("BootSystem").AddComponent<BootSystem>();
}

}  // namespace tovrin
