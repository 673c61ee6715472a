#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value)
        pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pressed_)
        return SelectionState::Pressed;
    if (hovered_)
        return SelectionState::Highlighted;
    if (selected_)
        return SelectionState::Selected;
    return SelectionState::Normal;
}

Color Selectable::stateTint() const {
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            return colors_.highlighted;
        case SelectionState::Pressed:
            return colors_.pressed;
        case SelectionState::Selected:
            return colors_.selected;
        case SelectionState::Disabled:
            return colors_.disabled;
        case SelectionState::Normal:
            break;
    }
    return colors_.normal;
}

void Selectable::Select() {
    EventSystem::Current().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    if (!IsInteractable())
        return;
    pressed_ = true;
    Select();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    if (selected_) {
        if (EventSystem* events = EventSystem::CurrentOrNull();
            events && events->currentSelectedGameObject() == &gameObject())
            events->SetSelectedGameObject(nullptr);
        selected_ = false;
    }
}

}  // namespace engine
