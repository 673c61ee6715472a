#pragma once
// GameObject: a scene object. It has a name, a tag, a layer, an active flag, one Transform,
// components and children. A scene owns its root objects; an object owns its components and
// its children. Create objects with GameObject::Create (or a Template); remove them with
// Destroy (end of frame) or DestroyImmediate. Keep Ref<GameObject>, never raw pointers,
// beyond the current call.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// Everything a new scene object can be given at creation.
struct GameObjectDef {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;  ///< 0..31
    /// An inactive object's components are not awoken until it is first activated.
    bool active = true;
    /// When set, the object is created as this transform's last child (in its scene).
    Transform* parent = nullptr;
    /// Root in this scene when no parent is given; default: SceneManager's target scene
    /// (the scene being built, else the active scene).
    Scene* scene = nullptr;
    Vector3 localPosition{};
    float localRotation = 0.0f;  ///< degrees about z
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

class GameObject final : public Object {
  public:
    ~GameObject() override;

    /// A new active root object in the target scene (see GameObjectDef::scene).
    static GameObject& Create(std::string_view name = "GameObject");
    /// A new object as the last child of `parent` (local values at their defaults).
    static GameObject& Create(std::string_view name, Transform& parent);
    static GameObject& Create(const GameObjectDef& def);

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Layers are 0..31; other values are clamped into that range.
    void SetLayer(int layer);

    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and all its ancestors: only then do its components run.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating wakes (Awake, first time) and enables (OnEnable) the components of every
    /// object that becomes active in the hierarchy; deactivating sends OnDisable and stops
    /// their routines. Parents are handled before their children.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    /// The scene the object belongs to (its root's scene).
    Scene& scene() const { return *scene_; }

    /// Adds a component constructed from `args`. Its Awake and OnEnable run before this returns
    /// when the object is active (inside a scene build or template instantiation: when the
    /// build ends). T's constructor cannot reach gameObject(); use Awake for that.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a T (the type or a type derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        }
        return found;
    }
    /// Searches this object and then its descendants (depth first, sibling order); inactive
    /// objects are skipped unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&found](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&found](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    /// Searches this object and then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    /// Removes a component of this object at the end of the frame (the same as
    /// Destroy(component)); false when it is not one of this object's live components.
    bool RemoveComponent(Component& component);
    /// All components in the order they were added.
    std::vector<Component*> components() const;

    /// Delivers OnMessage(method, argument) to every awoken component of this object.
    /// Exceptions are logged per component.
    void SendMessage(std::string_view method, std::string_view argument = {});
    /// Calls `callback` for each component (awoken ones; only enabled ones unless
    /// `includeDisabled`), catching and logging exceptions under `hookName`. Engine modules
    /// use this to deliver their callbacks (physics contacts, for instance).
    void ForEachComponent(std::string_view hookName,
                          const std::function<void(Component&)>& callback,
                          bool includeDisabled = false);

    /// The first active object with this name in the loaded scenes (including the
    /// DontDestroyOnLoad scene), or nullptr. A name with '/' is a path from a root object.
    static GameObject* Find(std::string_view nameOrPath);
    /// The first active object with this tag, or nullptr; and all of them.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend struct GameObjectAccess;
    friend class Transform;

    explicit GameObject(const GameObjectDef& def);
    void Attach(std::unique_ptr<Component> component);
    /// Depth-first over this object and its descendants until `visit` returns false.
    bool VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

/// Sends OnMessage(method, argument) to every component of the active object named
/// `objectName` (see GameObject::Find). Returns false, with a log line, when there is none.
/// This is how replies of native services reach the game.
bool SendMessage(std::string_view objectName, std::string_view method,
                 std::string_view argument = {});

namespace detail {
/// Visits the live components of all loaded scenes (creation order) until `visit` is false.
void VisitAllComponents(const std::function<bool(Component&)>& visit);
}  // namespace detail

/// The first component of type T (or derived) whose object is active in the hierarchy (with
/// `includeInactive`: any object), in all loaded scenes including DontDestroyOnLoad, in
/// creation order; nullptr when there is none.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitAllComponents([&](Component& c) {
        if (!includeInactive && !c.gameObject().activeInHierarchy())
            return true;
        found = dynamic_cast<T*>(&c);
        return found == nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::VisitAllComponents([&](Component& c) {
        if (includeInactive || c.gameObject().activeInHierarchy()) {
            if (auto* t = dynamic_cast<T*>(&c))
                found.push_back(t);
        }
        return true;
    });
    return found;
}

// Component's lookup helpers forward to the owning object.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
