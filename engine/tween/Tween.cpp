/*
 * Gives tween handles their setters, controls and queries over a shared TweenState. Setters,
 * Pause, Play and Kill go through Live(), which yields null for an empty handle or an ended tween;
 * setters return the handle even then, so chains keep working. Ending a tween is left to
 * TweenRunner::Finish, which runs the closing callbacks.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunnerInternal.h"
#include "engine/tween/TweenStateInternal.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto* s = Live())
        s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* s = Live())
        s->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* s = Live()) {
        // Leaves -1 as the only negative count that can be stored, which the runner's "below 0 is
        // endless" tests rely on; -5 becomes 1.
        s->loops = (loops == -1 || loops > 0) ? loops : 1;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto* s = Live())
        s->unscaledTime = unscaled;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* s = Live())
        s->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* s = Live())
        s->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* s = Live())
        s->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* s = Live())
        s->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* s = Live())
        s->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* s = Live())
        detail::TweenRunner::Finish(*s, complete);
}

void Tween::Pause() {
    // The runner skips a paused tween before adding frame time, so Play resumes exactly where it
    // stopped.
    if (auto* s = Live())
        s->playing = false;
}

void Tween::Play() {
    if (auto* s = Live())
        s->playing = true;
}

detail::TweenState* Tween::Live() const {
    return IsActive() ? state_.get() : nullptr;
}

bool Tween::IsActive() const {
    // Asking about the target here makes the handle inert as soon as the target goes, before the
    // runner's next pass marks the tween killed.
    return state_ && !state_->killed && !state_->TargetDestroyed();
}

bool Tween::IsPlaying() const {
    return IsActive() && state_->playing;
}

bool Tween::IsComplete() const {
    return state_ && state_->complete;
}

float Tween::Duration() const {
    return state_ ? state_->duration : 0.0f;
}

int Tween::CompletedLoops() const {
    return state_ ? state_->completedLoops : 0;
}

}  // namespace engine
