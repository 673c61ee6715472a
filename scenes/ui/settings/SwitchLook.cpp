/*
 * Compares the toggle on its own object with the last painted value on each Update and repaints
 * the track, text and knob only when they differ.
 */
#include "scenes/ui/settings/SwitchLookInternal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace tovrin {

bool SwitchLook::IsOn() const {
    const auto* toggle = GetComponent<engine::Toggle>();
    return toggle && toggle->isOn();
}

void SwitchLook::Show(bool isOn) {
    shown_ = true;
    shownOn_ = isOn;
    if (engine::Image* track = Track_.Get())
        track->SetColor(isOn ? ON_TRACK : OFF_TRACK);
    if (engine::TextBase* state = State_.Get())
        state->SetColor(isOn ? engine::Color::white() : OFF_TEXT);
    // Anchor and pivot share an edge, so the offset is an edge-to-edge gap: on gives x = -10 from
    // the right end, off gives +10 from the left.
    if (engine::RectTransform* knob = Knob_.Get()) {
        const float side = isOn ? 1.0f : 0.0f;
        knob->SetAnchorMin({side, 0.5f});
        knob->SetAnchorMax({side, 0.5f});
        knob->SetPivot({side, 0.5f});
        knob->SetAnchoredPosition({isOn ? -KNOB_INSET : KNOB_INSET, 0.0f});
    }
}

void SwitchLook::Start() {
    Show(IsOn());
}

void SwitchLook::Update() {
    const bool on = IsOn();
    if (!shown_ || on != shownOn_)
        Show(on);
}

}  // namespace tovrin
