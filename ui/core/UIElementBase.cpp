/*
 * Skips repeated interactable states and passes changes to the subclass; Start applies the stored
 * value once unconditionally.
 */
#include "ui/core/UIElementBase.h"

namespace tovrin {

void UIElementBase::SetInteractable(bool isInteractable) {
    if (isInteractable == IsInteractable_)
        return;
    IsInteractable_ = isInteractable;
    SetInteractableImpl(isInteractable);
}

void UIElementBase::Start() {
    SetInteractableImpl(IsInteractable_);
}

}  // namespace tovrin
