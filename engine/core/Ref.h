#pragma once
// Weak handles to engine objects. A Ref reads as null once its object has been destroyed;
// it never dangles. Store a Ref wherever a component keeps a scene object or another
// component beyond the current call.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Thrown when a null or destroyed Ref is dereferenced (the engine logs it and goes on).
class MissingReferenceError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

/// Weak reference to an Object (a GameObject, a Component, a Scene), or to an interface
/// implemented by a component (then found through dynamic_cast at construction).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}               // NOLINT: a null Ref converts from nullptr
    Ref(T* object) { Assign(object); }   // NOLINT: converts from a pointer
    Ref(T& object) { Assign(&object); }  // NOLINT: converts from a reference
    /// Converts from a Ref to a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), pointer_(other.pointer_) {}  // NOLINT

    /// The object, or nullptr when unset or destroyed.
    T* Get() const { return (life_ && life_->object) ? pointer_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Throws MissingReferenceError when null or destroyed.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void Reset() {
        life_.reset();
        pointer_ = nullptr;
    }
    /// True when this Ref was set to an object that has been destroyed since.
    bool IsDestroyed() const { return life_ && !life_->object; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  private:
    template <class U>
    friend class Ref;

    void Assign(T* object) {
        if (!object)
            return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
        }
        if (!base)
            return;
        life_ = base->life_;
        pointer_ = object;
    }
    T& Checked() const {
        T* p = Get();
        if (!p)
            throw MissingReferenceError(IsDestroyed() ? "the referenced object was destroyed"
                                                      : "the reference is not set");
        return *p;
    }

    std::shared_ptr<detail::ObjectLife> life_;
    T* pointer_ = nullptr;
};

/// A Ref to the same object viewed as U, or a null Ref when it is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
