/*
 * Finds a UI element by its tag, works out its centre on screen and feeds a tap there. Each call
 * searches again, so no element pointer is kept between calls. Press does not consult CanPress, so
 * a caller that cares about covered elements or click waits has to ask first.
 */
#include "ui/core/UIAutomation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

UIElementBase* UIAutomation::FindElement(std::string_view tag) {
    for (UIElementBase* element : engine::FindObjectsOfType<UIElementBase>()) {
        if (element->Tag() == tag)
            return element;
    }
    return nullptr;
}

std::optional<engine::Vector2> UIAutomation::ScreenPointOf(std::string_view tag) {
    const UIElementBase* element = FindElement(tag);
    if (!element)
        return std::nullopt;
    return engine::PointerInput::ScreenCenterOf(element->gameObject());
}

bool UIAutomation::CanPress(std::string_view tag) {
    UIElementBase* element = FindElement(tag);
    if (!element)
        return false;
    const std::optional<engine::Vector2> point =
        engine::PointerInput::ScreenCenterOf(element->gameObject());
    if (!point)
        return false;
    engine::GameObject* top = engine::EventSystem::Current().RaycastTopmost(*point);
    // A hit on something nested under the element, such as its label, counts as reaching it.
    if (!top || !top->transform().IsChildOf(element->transform()))
        return false;
    if (auto* button = dynamic_cast<UIButton*>(element)) {
        engine::Button* widget = button->Button();
        return button->IsClickable() && widget && widget->IsInteractable();
    }
    return true;
}

bool UIAutomation::Press(std::string_view tag) {
    const std::optional<engine::Vector2> point = ScreenPointOf(tag);
    if (!point)
        return false;
    // Returning true means the tap was fed, not that the element accepted it.
    engine::PointerInput::Tap(*point);
    return true;
}

}  // namespace tovrin
