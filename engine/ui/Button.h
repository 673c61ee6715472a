#pragma once
// Button: a selectable that reports clicks. A click is a press and a release over the button
// while it is active and interactable; onClick's listeners then run in subscription order.

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Signal<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
