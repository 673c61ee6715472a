/*
 * Builds the event system object and creates it only when no instance is registered.
 * UISetupDependencies checks the singleton map that the template's SingletonInstance fills, so
 * several scenes can carry it.
 */
#include "ui/core/UIEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "frame/Singleton.h"
#include "frame/SingletonInstance.h"

namespace tovrin {

engine::Template UIEventSystem::DefaultTemplate() {
    return engine::Template(
        "UIEventSystem", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot("UIEventSystem");
            auto& system = root.AddComponent<UIEventSystem>();
            root.AddComponent<SingletonInstance>(SingletonInstanceDef{.target = &system});
            return root;
        });
}

void UIEventSystem::Awake() {
    engine::EventSystem::Current();
}

void UISetupDependencies::Awake() {
    // An invalid template also ends here, since there is nothing to copy.
    if (Singleton::GetInstance<UIEventSystem>() || !EventSystemTemplate_.valid())
        return;
    engine::Instantiate(EventSystemTemplate_);
}

}  // namespace tovrin
