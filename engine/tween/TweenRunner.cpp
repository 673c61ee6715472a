/*
 * Advances the tweens once per frame and decides when each starts, loops and ends. New tweens wait
 * in a pending list until the next Update moves them to the active one, so callbacks can create
 * tweens without disturbing the running pass. Advance derives loop and fraction from the total
 * elapsed time, writes the value, then runs the callbacks. The killed flag is the one mark of an
 * ended tween: it is set before the closing callbacks, and Update later drops the flagged states.
 */
#include "engine/tween/TweenRunnerInternal.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {

// Exceptions stop here and are logged, so one failing callback does not keep the other tweens from
// advancing.
void Invoke(const std::function<void()>& callback, const char* what) {
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween> ") + what + " callback failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Tween> ") + what + " callback failed");
    }
}

// Frame times arrive as floats; their sum over a tween's duration misses the duration by a
// rounding step, which would end every tween one frame late. Loop ends within this are reached.
constexpr double kTimeTolerance = 1e-5;

// Endless tweens use loop 0, so completing one by force puts it at the end of its first loop.
int LastLoopIndex(const TweenState& tween) {
    return tween.loops < 0 ? 0 : tween.loops - 1;
}

/// Writes the value of loop `loop` at linear progress `fraction` of that loop.
void ApplyAt(TweenState& tween, int loop, float fraction) {
    bool forward = tween.loopType != LoopType::Yoyo || loop % 2 == 0;
    // Mirrored before easing, so a backward loop retraces the same curve: Yoyo loop 1 at fraction
    // 0.25 uses t = 0.75.
    float t = forward ? fraction : 1.0f - fraction;
    int increments = tween.loopType == LoopType::Incremental ? loop : 0;
    if (tween.apply)
        tween.apply(EvaluateEase(tween.ease, t), increments);
}

void Begin(TweenState& tween) {
    // Set before the callbacks, so an OnStart that completes its own tween does not begin it a
    // second time.
    tween.started = true;
    if (tween.begin)
        tween.begin();
    Invoke(tween.onStart, "OnStart");
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) {
    // The hook keeps a bare pointer to this runner, which must therefore live as long as the
    // engine calls the hook.
    engine.AddFrameHook(FrameStage::PreLateUpdate, [this] { Update(); });
}

TweenRunner& TweenRunner::Current() {
    return Engine::Current().Extension<TweenRunner>();
}

TweenRunner::~TweenRunner() {
    for (auto* list : {&active_, &pending_}) {
        for (auto& tween : *list) tween->killed = true;
    }
}

std::shared_ptr<TweenState> TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    pending_.push_back(tween);
    return tween;
}

void TweenRunner::Update() {
    std::erase_if(active_, [](const auto& t) { return t->killed; });
    for (auto& t : pending_) {
        if (!t->killed)
            active_.push_back(std::move(t));
    }
    pending_.clear();

    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made by callbacks during this pass go to pending_ and wait for the next one.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto tween = active_[i];  // keep alive through its callbacks
        if (tween->killed)
            continue;
        if (tween->TargetDestroyed()) {
            tween->killed = true;
            continue;
        }
        Advance(*tween, tween->unscaledTime ? unscaled : scaled);
    }
    std::erase_if(active_, [](const auto& t) { return t->killed; });
}

void TweenRunner::Advance(TweenState& tween, double delta) {
    // Tested before the time is added, which keeps pauses out of elapsed.
    if (!tween.playing)
        return;
    tween.elapsed += delta;
    if (tween.elapsed + kTimeTolerance < tween.delay)
        return;
    if (!tween.started) {
        Begin(tween);
        // OnStart may have killed the tween or destroyed its target; applying a value would then
        // write to an object that is gone.
        if (tween.killed || tween.TargetDestroyed())
            return;
    }
    // Handled apart because the loop count below divides by the duration. Even an endless tween
    // ends here.
    if (tween.duration <= 0.0f) {
        Finish(tween, true);
        return;
    }
    const double active = tween.elapsed - tween.delay;
    // For duration 1 and 2.5 active seconds this is 2, with fraction 0.5. At 0.999995 the
    // tolerance already counts one loop, and the slightly negative fraction is raised to 0 below.
    const double loopsPassed = std::floor((active + kTimeTolerance) / tween.duration);
    const bool finished = tween.loops >= 0 && loopsPassed >= tween.loops;
    int loop;
    float fraction;
    if (finished) {
        loop = LastLoopIndex(tween);
        fraction = 1.0f;
    } else {
        loop = static_cast<int>(loopsPassed);
        fraction = static_cast<float>((active - loopsPassed * tween.duration) / tween.duration);
        fraction = fraction < 0.0f ? 0.0f : fraction;
    }
    ApplyAt(tween, loop, fraction);
    Invoke(tween.onUpdate, "OnUpdate");
    const int loopsDone = finished ? tween.loops : loop;
    // A long frame can pass several loops: a 1 s frame over 0.25 s loops writes one value but
    // reports four steps. The killed test stops the reports once a callback ends the tween.
    while (tween.completedLoops < loopsDone && !tween.killed) {
        ++tween.completedLoops;
        Invoke(tween.onStepComplete, "OnStepComplete");
    }
    if (finished && !tween.killed) {
        tween.complete = true;
        // Set before the callbacks, so a Kill from inside them returns at once and OnKill runs
        // only once.
        tween.killed = true;
        Invoke(tween.onComplete, "OnComplete");
        Invoke(tween.onKill, "OnKill");
    }
}

// Unlike the natural end in Advance, a forced end does not call OnStepComplete for the loops it
// skips.
void TweenRunner::Finish(TweenState& tween, bool complete) {
    if (tween.killed)
        return;
    if (tween.TargetDestroyed()) {
        tween.killed = true;
        return;
    }
    if (complete) {
        // The start value must be read even when jumping to the end, since apply interpolates from
        // it.
        if (!tween.started)
            Begin(tween);
        if (tween.killed || tween.TargetDestroyed()) {
            tween.killed = true;
            return;
        }
        ApplyAt(tween, LastLoopIndex(tween), 1.0f);
        tween.complete = true;
        // An endless tween keeps the count it really reached.
        if (tween.loops > 0)
            tween.completedLoops = tween.loops;
    }
    tween.killed = true;
    if (complete) {
        Invoke(tween.onUpdate, "OnUpdate");
        Invoke(tween.onComplete, "OnComplete");
    }
    Invoke(tween.onKill, "OnKill");
}

}  // namespace engine::detail
