/*
 * Drives the loading bar and fades the screen through its canvas group. Progress calls do nothing
 * without a bar, and the slider clamps what they pass. Fade is static and works from its arguments
 * alone, so another component can run it, as the launcher does.
 */
#include "frame/AppLoadingUIController.h"

#include "engine/core/Time.h"

namespace tovrin {

void AppLoadingUIController::Initialize(float requiredProgress) {
    if (!ProgressBar_)
        return;
    // The maximum must be raised before progress arrives: against the slider's default maximum of
    // 1, a progress of 90 would be stored as 1.
    ProgressBar_->SetMaxValue(requiredProgress);
    ProgressBar_->SetValue(0.0f);
}

void AppLoadingUIController::AddProgress(float amount) {
    if (ProgressBar_)
        ProgressBar_->SetValue(ProgressBar_->value() + amount);
}

void AppLoadingUIController::SetProgress(float progress) {
    if (ProgressBar_)
        ProgressBar_->SetValue(progress);
}

void AppLoadingUIController::Hide(std::function<void()> callback) {
    StartRoutine(Fade(CanvasGroup_, 1.0f, 0.0f, FadeOutDuration_, std::move(callback)));
}

engine::Routine AppLoadingUIController::Fade(engine::Ref<engine::CanvasGroup> canvasGroup, float startValue,
                                             float endValue, float duration,
                                             std::function<void()> callback) {
    const float startTime = engine::Time::time();
    if (canvasGroup)
        canvasGroup->SetAlpha(startValue);
    // With no duration there is nothing to animate (and elapsed ÷ duration is undefined).
    while (duration > 0.0f && engine::Time::time() <= startTime + duration) {
        // Fading from 1 to 0 over 2 seconds, 0.5 seconds in gives f = 0.25 and an alpha of 0.75.
        const float f = (engine::Time::time() - startTime) / duration;
        if (canvasGroup)
            canvasGroup->SetAlpha(startValue > endValue ? startValue - f : startValue + f);
        co_await engine::NextFrame{};
    }
    // Frames seldom land exactly on the end time, so the final alpha is set explicitly.
    if (canvasGroup)
        canvasGroup->SetAlpha(endValue);
    if (callback)
        callback();
}

}  // namespace tovrin
