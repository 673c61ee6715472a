// The lifecycle rules of components and scene objects: waking, enabling, disabling and
// destroying, activation batches, and the Destroy family.
//
// Design note. A component's state is driven by one idempotent function, RefreshComponent:
// it compares what the component should be (awake when its object is active in the
// hierarchy; enabled when also its flag is set and it is not destroyed) with what it has been
// told (awoken_, notifiedEnabled_) and sends the missing hooks. Every state change calls it,
// and hooks that change state again simply call it again, so reentrant changes (an Awake that
// deactivates its object, an OnEnable that disables itself) settle without special cases.
// Destruction is logical first (hooks run, Refs read null, the object leaves its scene) and
// physical at the end of the frame (the memory goes), so no caller is left on a freed object.

#include <algorithm>

#include "engine/core/EngineInternal.h"
#include "engine/core/Template.h"

namespace engine {
namespace detail {

void RefreshComponent(Component& c) {
    using A = ComponentAccess;
    if (A::destroyed(c) || A::batched(c))
        return;
    GameObject& owner = *A::owner(c);
    if (owner.activeInHierarchy() && !A::awoken(c)) {
        A::awoken(c) = true;
        InvokeHook(c, "Awake", [&c] { c.Awake(); });
        if (A::destroyed(c))
            return;
    }
    const bool shouldBeEnabled = owner.activeInHierarchy() && A::enabled(c) && !A::destroyed(c);
    if (shouldBeEnabled && !A::notifiedEnabled(c)) {
        A::notifiedEnabled(c) = true;
        if (!A::started(c) && !A::startQueued(c)) {
            A::startQueued(c) = true;
            CurrentImpl().pendingStart.emplace_back(&c);
        }
        InvokeHook(c, "OnEnable", [&c] { c.OnEnable(); });
    } else if (!shouldBeEnabled && A::notifiedEnabled(c)) {
        A::notifiedEnabled(c) = false;
        c.StopAllRoutines();
        InvokeHook(c, "OnDisable", [&c] { c.OnDisable(); });
    }
}

void RefreshHierarchy(GameObject& o) {
    using A = GameObjectAccess;
    GameObject* parent = A::parent(o);
    const bool active =
        o.activeSelf() && !A::destroyed(o) && (parent ? parent->activeInHierarchy() : true);
    if (active == o.activeInHierarchy())
        return;
    A::activeInHierarchy(o) = active;
    // Snapshots: hooks may add, remove or destroy components and children meanwhile.
    std::vector<Ref<Component>> comps;
    for (auto& c : A::components(o)) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        if (Component* c = ref.Get(); c && o.activeInHierarchy() == active)
            RefreshComponent(*c);
    }
    std::vector<Ref<GameObject>> kids;
    for (auto& k : A::children(o)) kids.emplace_back(k.get());
    for (auto& ref : kids) {
        if (GameObject* k = ref.Get(); k && A::parent(*k) == &o)
            RefreshHierarchy(*k);
    }
}

std::unique_ptr<GameObject> DetachFromOwner(GameObject& o) {
    using A = GameObjectAccess;
    auto& list = A::parent(o) ? A::children(*A::parent(o)) : SceneAccess::roots(*A::scene(o));
    auto it = std::find_if(list.begin(), list.end(), [&o](auto& p) { return p.get() == &o; });
    if (it == list.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    A::parent(o) = nullptr;
    return owned;
}

void SetSceneOfTree(GameObject& o, Scene* scene) {
    GameObjectAccess::scene(o) = scene;
    for (auto& k : GameObjectAccess::children(o)) SetSceneOfTree(*k, scene);
}

namespace {

void CollectTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto& k : GameObjectAccess::children(o)) CollectTree(*k, out);
}

/// OnDisable (if enabled), then OnDestroy (if awoken); leaves the component unregistered.
void RetireComponent(Component& c) {
    using A = ComponentAccess;
    if (A::notifiedEnabled(c)) {
        A::notifiedEnabled(c) = false;
        c.StopAllRoutines();
        InvokeHook(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    A::destroyed(c) = true;
    A::notifiedEnabled(c) = false;
    A::batched(c) = false;
    c.StopAllRoutines();
    if (A::awoken(c))
        InvokeHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
    CurrentImpl().UnregisterComponent(c);
}

}  // namespace

void DestroyNow(GameObject& o) {
    using A = GameObjectAccess;
    if (A::destroyed(o))
        return;
    A::destroyed(o) = true;
    RefreshHierarchy(o);  // OnDisable through the subtree, parents first
    std::vector<GameObject*> tree;
    CollectTree(o, tree);
    for (GameObject* node : tree) {
        A::destroyed(*node) = true;
        A::activeInHierarchy(*node) = false;
        std::vector<Ref<Component>> comps;
        for (auto& c : A::components(*node)) comps.emplace_back(c.get());
        for (auto& ref : comps) {
            if (Component* c = ref.Get())
                RetireComponent(*c);
        }
    }
    // OnDestroy may have added children or components; collect again before marking dead.
    tree.clear();
    CollectTree(o, tree);
    for (GameObject* node : tree) {
        for (auto& c : A::components(*node)) {
            if (!ComponentAccess::destroyed(*c))
                RetireComponent(*c);
            ComponentAccess::MarkDead(*c);
        }
        A::MarkDead(*node);
    }
    Engine::Impl& impl = CurrentImpl();
    if (auto owned = DetachFromOwner(o))
        impl.deadObjects.push_back(std::move(owned));
}

void DestroyNow(Component& c) {
    if (ComponentAccess::destroyed(c))
        return;
    RetireComponent(c);
    ComponentAccess::MarkDead(c);
    auto& list = GameObjectAccess::components(*ComponentAccess::owner(c));
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        CurrentImpl().deadComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

}  // namespace detail

void Destroy(GameObject& object, float delaySeconds) {
    if (!object.IsAlive() || object.IsDestroyPending())
        return;
    GameObjectAccess::MarkDestroyPending(object);
    Engine::Impl& impl = CurrentImpl();
    impl.deferred.push_back(
        {Ref<GameObject>(object), nullptr, impl.time.time + std::max(0.0f, delaySeconds)});
}

void Destroy(Component& component, float delaySeconds) {
    if (!component.IsAlive() || component.IsDestroyPending())
        return;
    ComponentAccess::MarkDestroyPending(component);
    Engine::Impl& impl = CurrentImpl();
    impl.deferred.push_back(
        {nullptr, Ref<Component>(component), impl.time.time + std::max(0.0f, delaySeconds)});
}

void DestroyImmediate(GameObject& object) {
    if (object.IsAlive())
        detail::DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    if (component.IsAlive())
        detail::DestroyNow(component);
}

void DontDestroyOnLoad(GameObject& object) {
    if (!object.IsAlive())
        return;
    GameObject* root = &object.transform().root().gameObject();
    if (root != &object) {
        Log::Warning("DontDestroyOnLoad: '" + object.name() +
                     "' is not a root object; keeping its root '" + root->name() + "'");
    }
    Scene& keep = SceneManager::dontDestroyOnLoadScene();
    if (&root->scene() == &keep)
        return;
    SceneManager::MoveGameObjectToScene(*root, keep);
}

ActivationBatch::ActivationBatch() {
    ++CurrentImpl().batchDepth;
}

ActivationBatch::~ActivationBatch() {
    Engine::Impl& impl = CurrentImpl();
    if (--impl.batchDepth > 0)
        return;
    // Components added by these hooks (outside any batch now) wake at once; loop anyway in
    // case a hook opens a new batch.
    while (!impl.batchQueue.empty()) {
        auto queue = std::move(impl.batchQueue);
        impl.batchQueue.clear();
        for (auto& ref : queue) {
            if (Component* c = ref.Get())
                ComponentAccess::batched(*c) = false;
        }
        for (auto& ref : queue) {
            if (Component* c = ref.Get())
                detail::RefreshComponent(*c);
        }
    }
}

}  // namespace engine
