#pragma once
// Slider: a value in [minValue, maxValue], shown as a filled bar with a handle. Pressing or
// dragging on it while it is interactable sets the value from the pointer's place along its
// rectangle (in its direction). A slider that is not interactable is a progress bar: it shows
// the value it is given. onValueChanged runs when the value really changes (not for the
// WithoutNotify setters).

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

struct SliderDef {
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
};

class Slider : public Selectable, public IDragHandler {
  public:
    Slider() = default;
    explicit Slider(const SliderDef& def);

    Signal<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// Changing a bound clamps the value into the new range (and notifies if it moved). A
    /// maximum below the minimum is allowed; the value then stays between the two.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Rounds the value at once when switched on.
    void SetWholeNumbers(bool value);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; }

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value's place in the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void SetFromPointer(Vector2 screenPoint);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace engine
