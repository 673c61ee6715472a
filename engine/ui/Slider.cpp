/*
 * Keeps a slider's value inside its bounds and turns pointer positions into values. The setters
 * and the pointer events all end in Set, which clamps, compares and stores before it notifies; the
 * constructor writes value_ directly, so building a slider emits nothing. Pointer input becomes a
 * 0..1 fraction running from minValue_ to maxValue_, even when those are reversed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Slider::Slider(const SliderDef& def)
    : minValue_(def.minValue),
      maxValue_(def.maxValue),
      wholeNumbers_(def.wholeNumbers),
      direction_(def.direction) {
    // Clamped reads the bounds and wholeNumbers_, so this has to come after the initialiser list
    // has set them.
    value_ = Clamped(def.value);
    SetInteractable(def.interactable);
}

float Slider::Clamped(float value) const {
    // std::clamp requires low <= high, and the bounds may be reversed, so they are sorted first.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float v = std::clamp(value, low, high);
    if (wholeNumbers_)
        v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    if (next == value_)
        return;
    value_ = next;
    if (notify)
        onValueChanged.Emit(value_);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    // Sending the current value through Set again re-clamps it: at value 8, lowering the maximum
    // from 10 to 5 stores 5 and emits once.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_)
        return 0.0f;
    // Reversed bounds flip the sign of both differences, so the ratio still holds: min 10, max 0,
    // value 7 gives -3 / -10 = 0.3.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, std::clamp(fraction, 0.0f, 1.0f)));
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    const Rect area = RectTransform::ScreenRectOf(gameObject());
    const bool horizontal =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const float length = horizontal ? area.width : area.height;
    if (length <= 0.0f)
        return;
    float fraction =
        horizontal ? (screenPoint.x - area.x) / length : (screenPoint.y - area.y) / length;
    // The fraction grows with x or y, so the two opposite directions mirror it: a press a quarter
    // of the way across gives 0.75 for RightToLeft.
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom)
        fraction = 1.0f - fraction;
    SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (isActiveAndEnabled() && IsInteractable())
        SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (isActiveAndEnabled() && IsInteractable())
        SetFromPointer(data.position);
}

}  // namespace engine
