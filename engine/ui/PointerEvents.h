#pragma once
// The pointer events the UI event system delivers, and the handler interfaces components
// implement to receive them. A handler is found from the topmost raycast target upwards: the
// first active and enabled component on that object or an ancestor that implements the
// interface takes the event.
//
//   press    OnPointerDown to the press handler; the selectable under the press is selected
//   release  OnPointerUp to the press handler; OnPointerClick when the release is over the same
//            click handler as the press
//   move     OnDrag to the drag handler of the press while the pointer is held and moves
//   hover    OnPointerEnter / OnPointerExit, to every enter / exit handler on the object, when
//            the nearest object with an enter handler at or above the topmost raycast target
//            under the pointer changes (checked once a frame, after the input
//            pass; the pointer leaving the window or a lifted finger exits)

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    /// Pixels, origin bottom-left.
    Vector2 position{};
    Vector2 pressPosition{};
    /// The raycast target under the pointer now (may be none).
    Ref<GameObject> pointerCurrentRaycast;
    /// The object that received the press (its down or click handler).
    Ref<GameObject> pointerPress;
    /// The raycast target the press landed on.
    Ref<GameObject> rawPointerPress;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

/// The first active and enabled component implementing T on `object` or its ancestors.
template <class T>
T* FindEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        for (Component* c : t->gameObject().components()) {
            if (!c->isActiveAndEnabled())
                continue;
            if (T* handler = dynamic_cast<T*>(c))
                return handler;
        }
    }
    return nullptr;
}

/// Calls `call` on every active and enabled component implementing T on `object` itself (not
/// its ancestors), in component order.
template <class T, class F>
void ForEachHandlerOn(GameObject* object, F&& call) {
    if (!object)
        return;
    for (Component* c : object->components()) {
        if (!c->isActiveAndEnabled())
            continue;
        if (T* handler = dynamic_cast<T*>(c))
            call(*handler);
    }
}

/// The object that holds the handler FindEventHandler<T> finds, or nullptr.
template <class T>
GameObject* FindEventHandlerObject(GameObject* object) {
    T* handler = FindEventHandler<T>(object);
    return handler ? &dynamic_cast<Component*>(handler)->gameObject() : nullptr;
}

}  // namespace engine
