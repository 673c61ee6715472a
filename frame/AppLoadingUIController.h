#pragma once
// AppLoadingUIController: the app launcher's loading screen: a progress bar and a canvas group
// whose alpha fades the screen out.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "frame/BehaviorBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace tovrin {

class AppLoadingUIController : public BehaviorBase {
  public:
    /// The bar's maximum becomes `requiredProgress` and its value 0.
    void Initialize(float requiredProgress);
    void AddProgress(float amount);
    void SetProgress(float progress);
    /// Fades the canvas group from 1 to 0 over FadeOutDuration_, then calls `callback`.
    void Hide(std::function<void()> callback);

    /// Sets the group's alpha to `startValue`, moves it by elapsed ÷ duration each frame
    /// (down when startValue > endValue, else up) while the game time is within the
    /// duration, then sets `endValue` and calls `callback` if it is set. A duration of 0 or
    /// less jumps to `endValue`.
    static engine::Routine Fade(engine::Ref<engine::CanvasGroup> canvasGroup, float startValue,
                                float endValue, float duration, std::function<void()> callback);

    engine::Ref<engine::Slider> ProgressBar_;
    engine::Ref<engine::CanvasGroup> CanvasGroup_;
    float FadeOutDuration_ = 1.0f;
};

}  // namespace tovrin
