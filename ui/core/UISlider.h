#pragma once
// UISlider and UIProgressBar: elements over an engine Slider on the same object. The progress
// bar also writes "progress/maximum" (its format, "{0}/{1}" by default) into an optional label.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

class UILabel;

class UISlider : public UIElementBase {
  public:
    engine::Slider* Slider();
    float MinProgress();
    void SetMinProgress(float value);
    float MaxProgress();
    void SetMaxProgress(float value);
    float Progress();
    void SetProgress(float value);

  protected:
    void SetInteractableImpl(bool isInteractable) override;

  private:
    engine::Ref<engine::Slider> Slider_;
};

class UIProgressBar : public UIElementBase {
  public:
    static constexpr const char* DEFAULT_LABEL_FORMAT = "{0}/{1}";

    engine::Slider* Slider();
    /// The slider's value; with a label, its text becomes the format filled with the progress
    /// and the slider's maximum.
    void SetProgress(float progress);
    void SetProgress(std::int32_t progress) { SetProgress(static_cast<float>(progress)); }
    void SetMinValue(float minValue);
    void SetMinValue(std::int32_t minValue) { SetMinValue(static_cast<float>(minValue)); }
    void SetMaxValue(float maxValue);
    void SetMaxValue(std::int32_t maxValue) { SetMaxValue(static_cast<float>(maxValue)); }

    engine::Ref<UILabel> ProgressLabel_;
    std::string ProgressLabelFormat_ = DEFAULT_LABEL_FORMAT;

  protected:
    void SetInteractableImpl(bool isInteractable) override;

  private:
    engine::Ref<engine::Slider> Slider_;
};

}  // namespace tovrin
