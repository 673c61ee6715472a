#pragma once
// Slider: the state of a progress bar or slider widget (drawing belongs to the renderer).
// The value stays within [minValue, maxValue].

#include <algorithm>

#include "engine/core/Component.h"

namespace tovrin {

class Slider : public engine::Component {
  public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    float value() const { return value_; }

    /// Sets the range and clamps the value into it (a maximum below the minimum becomes it).
    void SetRange(float minValue, float maxValue) {
        minValue_ = minValue;
        maxValue_ = std::max(minValue, maxValue);
        SetValue(value_);
    }
    void SetMinValue(float minValue) { SetRange(minValue, std::max(minValue, maxValue_)); }
    void SetMaxValue(float maxValue) { SetRange(std::min(minValue_, maxValue), maxValue); }
    void SetValue(float value) { value_ = std::clamp(value, minValue_, maxValue_); }
    /// The value's place in the range, 0..1 (0 for an empty range).
    float normalizedValue() const {
        return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
    }

  private:
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace tovrin
