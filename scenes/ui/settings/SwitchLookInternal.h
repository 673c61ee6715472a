#pragma once
// Internal to scenes/ui/settings. SwitchLook: how a settings switch shows its state beyond the
// "ON"/"OFF" word: a green track with the knob on the right while on, a grey one with the knob on
// the left while off. It follows the engine toggle on its object, however the toggle was switched.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class SwitchLook : public BehaviorBase {
  public:
    static constexpr engine::Color ON_TRACK{0.36f, 0.72f, 0.3f, 1.0f};
    static constexpr engine::Color OFF_TRACK{0.74f, 0.71f, 0.68f, 1.0f};
    static constexpr engine::Color OFF_TEXT{0.32f, 0.2f, 0.1f, 1.0f};
    /// Canvas units between the knob and the end of the track.
    static constexpr float KNOB_INSET = 10.0f;

    void Show(bool isOn);
    void Start() override;
    void Update() override;

    engine::Ref<engine::Image> Track_;
    engine::Ref<engine::RectTransform> Knob_;
    engine::Ref<engine::TextBase> State_;

  private:
    bool IsOn() const;

    bool shown_ = false;
    bool shownOn_ = false;
};

}  // namespace tovrin
