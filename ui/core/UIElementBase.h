#pragma once
// UIElementBase: the common base of the UI elements (buttons, labels, images, sliders,
// toggles, input fields). An element has a tag by which controllers find it and an
// interactable state that its subclass applies to its engine widget: on its first frame, and
// whenever the state changes.

#include <string>

#include "frame/BehaviorBase.h"

namespace tovrin {

class UIElementBase : public BehaviorBase {
  public:
    const std::string& Tag() const { return Tag_; }
    void SetTag(const std::string& tag) { Tag_ = tag; }

    bool IsInteractable() const { return IsInteractable_; }
    /// Stores a different state and applies it; the same state does nothing.
    void SetInteractable(bool isInteractable);
    /// Gives the element the engine's selection (where the element supports it).
    virtual void Activate() {}

    /// Applies the stored interactable state.
    void Start() override;

    std::string Tag_;
    bool IsInteractable_ = true;

  protected:
    UIElementBase() = default;
    /// Applies `isInteractable` to the engine widget.
    virtual void SetInteractableImpl(bool /*isInteractable*/) {}
};

}  // namespace tovrin
