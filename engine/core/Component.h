#pragma once
// Component: the unit of behaviour attached to a GameObject. Override the hooks you need.
//
// Lifecycle, in the order the frame loop calls them:
//   Awake        once, when the component is added (or when its object first becomes active
//                in the hierarchy; inside a scene build or template instantiation, after the
//                whole tree has been built, so fields set by the builder are visible)
//   OnEnable     each time it becomes enabled and active in the hierarchy (right after Awake)
//   Start        once, at the start of the first frame in which it is enabled, before any
//                FixedUpdate/Update of that frame
//   FixedUpdate  once per fixed step (Time::fixedDeltaTime, 0.02 s by default)
//   OnCollision* / OnTrigger*   physics contacts, delivered by the physics module per step
//   Update       once per frame
//   (routines resumed)
//   LateUpdate   once per frame, after all Updates and routines
//   (end-of-frame routines, then deferred destroys)
//   OnDisable    when disabled, deactivated, or about to be destroyed
//   OnDestroy    when destroyed (only if Awake ran)
// Exceptions escaping a hook are logged (object name, component type, hook) and the loop goes on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
/// Physics contact and collider types, provided by the physics module.
class Collision;
class Collider;

class Component : public Object {
  public:
    ~Component() override;

    /// The owning scene object; a component always has one.
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    /// The owning object's name.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    /// Behaviour flag; a disabled component gets no Update and its routines are stopped.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return notifiedEnabled_; }
    /// Demangled dynamic type, e.g. "tovrin::GameplayManager".
    std::string typeName() const;

    // Lookup on the owning object (see GameObject for the details).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Starts a routine hosted by this component and runs it up to its first wait before
    /// returning. Legal only while isActiveAndEnabled(); otherwise it logs a warning, the
    /// routine is dropped and the returned handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    /// Stops every routine hosted by this component.
    void StopAllRoutines();

    // Lifecycle hooks (all optional).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Physics callbacks, sent by the physics module to every component of an active object
    /// (disabled ones too, as the engine has always done).
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Application notifications, sent to every active and enabled component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// A message sent by name (SendMessage); `method` is the receiver's method name, `argument`
    /// its text argument. Unknown methods are to be ignored by the receiver.
    virtual void OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {}

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend struct ComponentAccess;

    GameObject* gameObject_ = nullptr;
    std::size_t registrySlot_ = 0;  ///< index in the engine's component list
    int routineCount_ = 0;          ///< routines hosted now (fast path for StopAllRoutines)
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool notifiedEnabled_ = false;  ///< OnEnable delivered and not yet followed by OnDisable
    bool destroyed_ = false;
    bool batched_ = false;  ///< added inside an ActivationBatch that has not ended yet
};

}  // namespace engine

#include "engine/core/GameObject.h"
