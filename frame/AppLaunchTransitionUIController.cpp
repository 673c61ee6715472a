/*
 * Fires the cover's animator triggers and, when fading in, runs a callback after a timed wait.
 */
#include "frame/AppLaunchTransitionUIController.h"

namespace tovrin {

void AppLaunchTransitionUIController::StartFadeForAppLaunch() {
    if (Animator_)
        Animator_->SetTrigger(ANIMATOR_TRIGGER_NAME_OUT);
}

void AppLaunchTransitionUIController::StartFadeForGameScreenTransition(
    std::function<void()> callback) {
    if (Animator_)
        Animator_->SetTrigger(ANIMATOR_TRIGGER_NAME_IN);
    // The wait follows FadeInDuration_, not the animation, so the callback runs even without an
    // animator; keep the duration in step with the animation's length.
    StartRoutine(PerformAction(std::move(callback), FadeInDuration_));
}

engine::Routine AppLaunchTransitionUIController::PerformAction(std::function<void()> action,
                                                               float delay) {
    co_await engine::WaitForSeconds{delay};
    if (action)
        action();
}

}  // namespace tovrin
