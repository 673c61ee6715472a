/*
 * Builds scene objects, hands each one to its parent or scene, and finds them again by name, path
 * or tag. Creation and SetActive both end in detail::RefreshHierarchy, which works out the active
 * state and wakes or disables components. Attach does the same for a single component, or queues
 * it while an activation batch is open. Lookups walk the active objects from the scene roots
 * downwards, whereas VisitAllComponents reads the engine's flat component list. Creating,
 * attaching and walking the scenes need a live Engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineInternal.h"

namespace engine {

// Leaves scene_ and parent_ null and activeInHierarchy_ false; Create fills them in, so a bare
// constructed object is not yet usable. An out-of-range layer is clamped, so 40 becomes 31 and -1
// becomes 0.
GameObject::GameObject(const GameObjectDef& def)
    : name_(def.name),
      tag_(def.tag),
      layer_(std::clamp(def.layer, 0, 31)),
      activeSelf_(def.active),
      transform_(*this) {
    transform_.SetLocalPosition(def.localPosition);
    transform_.SetLocalRotation(def.localRotation);
    transform_.SetLocalScale(def.localScale);
}

GameObject::~GameObject() {
    // Children first, then own components (the logical destruction has already run).
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string_view name) {
    GameObjectDef def;
    def.name = std::string(name);
    return Create(def);
}

GameObject& GameObject::Create(std::string_view name, Transform& parent) {
    GameObjectDef def;
    def.name = std::string(name);
    def.parent = &parent;
    return Create(def);
}

GameObject& GameObject::Create(const GameObjectDef& def) {
    CurrentImpl();  // throws without an engine
    std::unique_ptr<GameObject> made(GameObjectAccess::Make(def));
    GameObject& o = *made;
    GameObject* parent = def.parent ? &def.parent->gameObject() : nullptr;
    // A parent that is no longer alive is ignored, and the object becomes a root instead.
    if (parent && !parent->IsAlive())
        parent = nullptr;
    if (parent) {
        o.parent_ = parent;
        o.scene_ = parent->scene_;
        parent->children_.push_back(std::move(made));
    } else {
        // The target scene is asked for only when the definition names no live scene.
        Scene* scene = def.scene && def.scene->IsAlive() ? def.scene : &SceneManager::targetScene();
        o.scene_ = scene;
        SceneAccess::roots(*scene).push_back(std::move(made));
    }
    // Must come last: waking components can run game code, which expects the object to have its
    // owner and scene already.
    detail::RefreshHierarchy(o);
    return o;
}

void GameObject::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // On a destroyed object only the flag changes, so none of its components are woken again.
    if (!destroyed_)
        detail::RefreshHierarchy(*this);
}

// Takes ownership. Both throwing checks come before the move into components_, so a failure frees
// the new component and leaves the object unchanged. The owner is set before registration and
// refresh because Awake may call gameObject().
void GameObject::Attach(std::unique_ptr<Component> component) {
    if (destroyed_ || !IsAlive()) {
        throw std::logic_error("AddComponent on the destroyed object '" + name_ + "'");
    }
    Engine::Impl& impl = CurrentImpl();
    Component& c = *component;
    ComponentAccess::owner(c) = this;
    components_.push_back(std::move(component));
    impl.RegisterComponent(c);
    // Inside a batch, Awake and OnEnable wait in batchQueue, so components added later in the same
    // build exist by the time they run.
    if (impl.batchDepth > 0) {
        ComponentAccess::batched(c) = true;
        impl.batchQueue.emplace_back(&c);
    } else {
        detail::RefreshComponent(c);
    }
}

bool GameObject::RemoveComponent(Component& component) {
    for (auto& c : components_) {
        if (c.get() == &component && component.IsAlive()) {
            Destroy(component);
            return true;
        }
    }
    return false;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (auto& c : components_) all.push_back(c.get());
    return all;
}

// Returns false only when `visit` asked to stop, and that result passes up through the recursion
// to end the whole walk. A skipped inactive object returns true, so its siblings are still
// visited.
bool GameObject::VisitTree(bool includeInactive,
                           const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_)
        return true;
    if (!visit(*this))
        return false;
    for (auto& k : children_) {
        if (!k->VisitTree(includeInactive, visit))
            return false;
    }
    return true;
}

void GameObject::ForEachComponent(std::string_view hookName,
                                  const std::function<void(Component&)>& callback,
                                  bool includeDisabled) {
    // Iterates over a snapshot of Refs because a callback may add or destroy components, which
    // could invalidate iteration over components_. Components added meanwhile are not called, and
    // ones that have died resolve to null.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    const std::string hook(hookName);
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c || !ComponentAccess::awoken(*c))
            continue;
        // Checked just before each call, so a component disabled by an earlier callback in this
        // pass is skipped.
        if (!includeDisabled && !c->isActiveAndEnabled())
            continue;
        detail::InvokeHook(*c, hook.c_str(), [&] { callback(*c); });
    }
}

void GameObject::SendMessage(std::string_view method, std::string_view argument) {
    ForEachComponent(
        "OnMessage", [&](Component& c) { c.OnMessage(method, argument); }, true);
}

namespace {

/// Depth-first over the active objects of every loaded scene until `visit` returns false.
void VisitActiveObjects(const std::function<bool(GameObject&)>& visit) {
    // Held in a std::function so the lambda can call itself by name.
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        // An inactive object hides its whole subtree, but returning true lets the walk go on to
        // its siblings.
        if (!o.activeInHierarchy())
            return true;
        if (!visit(o))
            return false;
        for (Transform* child : o.transform().children()) {
            if (!walk(child->gameObject()))
                return false;
        }
        return true;
    };
    for (Scene* s : CurrentImpl().AllScenes()) {
        for (GameObject* root : s->GetRootGameObjects()) {
            if (!walk(*root))
                return;
        }
    }
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // Only a leading '/' requires the first name to be a root. "/A/B/C" gives first "A" and rest
    // "B/C", matched on root objects; "A/B" may start at an object of that name at any depth. "A/"
    // leaves rest empty and finds A itself.
    const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot)
        nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    VisitActiveObjects([&](GameObject& o) {
        if (o.name() != first || (fromRoot && o.transform().parent()))
            return true;
        if (rest.empty()) {
            // When the rest of the path fails under one match, found stays null and the search
            // moves on to the next object with the same first name.
            found = &o;
        } else if (Transform* t = o.transform().Find(rest);
                   t && t->gameObject().activeInHierarchy()) {
            found = &t->gameObject();
        }
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitActiveObjects([&](GameObject& o) {
        if (o.CompareTag(tag))
            found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitActiveObjects([&](GameObject& o) {
        if (o.CompareTag(tag))
            found.push_back(&o);
        return true;
    });
    return found;
}

bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Log::Warning("SendMessage: no active scene object named '" + std::string(objectName) +
                     "' for " + std::string(method));
        return false;
    }
    target->SendMessage(method, argument);
    return true;
}

// Does nothing without an engine instead of throwing. It loops by index and rereads the size
// because `visit` may create components, which can reallocate the list; those appended are visited
// too. Null slots are left by destroyed components until compaction.
void detail::VisitAllComponents(const std::function<bool(Component&)>& visit) {
    Engine* e = Engine::CurrentOrNull();
    if (!e)
        return;
    auto& list = e->impl().components;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c && !ComponentAccess::destroyed(*c) && !visit(*c))
            return;
    }
}

}  // namespace engine
