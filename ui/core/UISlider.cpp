#include "ui/core/UISlider.h"

#include "engine/core/GameObject.h"
#include "frame/TextFormat.h"
#include "ui/core/UILabel.h"

namespace tovrin {

engine::Slider* UISlider::Slider() {
    if (!Slider_)
        Slider_ = GetComponent<engine::Slider>();
    return Slider_.Get();
}

float UISlider::MinProgress() {
    engine::Slider* s = Slider();
    return s ? s->minValue() : 0.0f;
}

void UISlider::SetMinProgress(float value) {
    if (engine::Slider* s = Slider())
        s->SetMinValue(value);
}

float UISlider::MaxProgress() {
    engine::Slider* s = Slider();
    return s ? s->maxValue() : 0.0f;
}

void UISlider::SetMaxProgress(float value) {
    if (engine::Slider* s = Slider())
        s->SetMaxValue(value);
}

float UISlider::Progress() {
    engine::Slider* s = Slider();
    return s ? s->value() : 0.0f;
}

void UISlider::SetProgress(float value) {
    if (engine::Slider* s = Slider())
        s->SetValue(value);
}

void UISlider::SetInteractableImpl(bool isInteractable) {
    if (engine::Slider* s = Slider())
        s->SetInteractable(isInteractable);
}

engine::Slider* UIProgressBar::Slider() {
    if (!Slider_)
        Slider_ = GetComponent<engine::Slider>();
    return Slider_.Get();
}

void UIProgressBar::SetProgress(float progress) {
    engine::Slider* s = Slider();
    if (!s)
        return;
    s->SetValue(progress);
    if (UILabel* label = ProgressLabel_.Get())
        label->SetText(FormatText(ProgressLabelFormat_, {progress, s->maxValue()}));
}

void UIProgressBar::SetMinValue(float minValue) {
    if (engine::Slider* s = Slider())
        s->SetMinValue(minValue);
}

void UIProgressBar::SetMaxValue(float maxValue) {
    if (engine::Slider* s = Slider())
        s->SetMaxValue(maxValue);
}

void UIProgressBar::SetInteractableImpl(bool isInteractable) {
    if (engine::Slider* s = Slider())
        s->SetInteractable(isInteractable);
}

}  // namespace tovrin
