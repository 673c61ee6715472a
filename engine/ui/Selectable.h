#pragma once
// Selectable: the base of the widgets that take input (buttons, toggles, sliders, input
// fields). It holds the interactable switch and the visual state; a press on it selects it in
// the event system. A selectable refuses input while it, or an enclosing canvas group, is not
// interactable.
//
// The visual state, in order of precedence: Disabled (not interactable), Pressed (a press on it
// is held), Highlighted (the pointer is over it), Selected, Normal. The renderer tints the
// target graphic by it, with the colour of `colors` for the state (stateTint()).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

/// The tint of the target graphic in each visual state (multiplied with its own colour).
struct SelectableColors {
    Color normal = Color::white();
    Color highlighted{0.9f, 0.9f, 0.9f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    /// No keyboard focus on a phone: a selected widget looks normal.
    Color selected = Color::white();
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    bool interactable() const { return interactable_; }
    /// Turning it off also releases a press in progress.
    void SetInteractable(bool value);
    /// Interactable itself and allowed by every enclosing canvas group.
    bool IsInteractable() const;

    /// The graphic that shows the state (tinted or swapped by the renderer), if any.
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    bool isPressed() const { return pressed_; }
    /// The pointer is over it (the event system's hovered object).
    bool isHovered() const { return hovered_; }
    bool isSelected() const { return selected_; }
    SelectionState currentSelectionState() const;
    /// The tint of the current state.
    Color stateTint() const;
    const SelectableColors& colors() const { return colors_; }
    void SetColors(const SelectableColors& colors) { colors_ = colors; }
    /// Makes this the event system's selected object.
    void Select();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& /*data*/) override { hovered_ = true; }
    void OnPointerExit(const PointerEventData& /*data*/) override { hovered_ = false; }
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }
    void OnDisable() override;

  protected:
    Selectable() = default;

  private:
    Ref<Graphic> targetGraphic_;
    SelectableColors colors_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace engine
