#pragma once
// Base of everything the engine owns and the game may hold weak references to: scene
// objects, components and scenes. Each Object carries a shared life block; Ref<T> holds the
// block, so a reference to a destroyed Object reads as null instead of dangling.

#include <cstdint>
#include <memory>

namespace engine {

class Object;
class GameObject;
class Component;

namespace detail {
/// Shared between an Object and every Ref to it. `object` is cleared when the Object is
/// destroyed (logically: DestroyImmediate or the end-of-frame Destroy), before its memory goes.
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique within the process, never reused.
    std::uint64_t instanceId() const { return instanceId_; }
    /// False once the object has been destroyed (it may still be in memory until the frame ends).
    bool IsAlive() const { return life_->object != nullptr; }
    /// True between a Destroy call and the actual destruction at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

  protected:
    Object();
    /// Marks the object destroyed: every Ref to it reads null from now on.
    void MarkDead() { life_->object = nullptr; }
    void MarkDestroyPending() { destroyPending_ = true; }

  private:
    template <class T>
    friend class Ref;
    friend class GameObject;
    friend class Component;

    std::shared_ptr<detail::ObjectLife> life_;
    std::uint64_t instanceId_;
    bool destroyPending_ = false;
};

/// Destroys a scene object (with its children and components) or a component at the end of
/// the current frame (after the end-of-frame routines): OnDisable, then OnDestroy, then gone.
/// With a delay in seconds of game time, at the end of the first frame after the delay.
/// Calling it again, or on a destroyed object, does nothing. Legal at any time.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component, float delaySeconds = 0.0f);
/// Destroys now: OnDisable and OnDestroy run inside this call and every Ref reads null when it
/// returns. The memory itself is released at the end of the frame, so a caller that is still
/// inside a callback of the destroyed object (e.g. its own Awake) stays safe.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
/// Moves a root scene object (for a child: its root, with a warning) into the
/// "DontDestroyOnLoad" scene, so single-mode scene loads keep it.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
