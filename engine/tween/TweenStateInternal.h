#pragma once
// Internal: the state of one tween, shared by the runner (owner) and its handles (weak).

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

struct TweenState {
    /// Identity used by Tweens::Kill / IsTweening; nullptr for tweens without a target.
    const void* targetId = nullptr;
    /// When set, the tween dies silently as soon as this object is destroyed.
    Ref<Object> targetLife;
    bool hasTargetLife = false;

    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;  ///< -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;

    /// Reads the start value (called once, when the delay has passed).
    std::function<void()> begin;
    /// Writes the value at eased progress `t` (0 = start, 1 = end) of loop `incrementLoops`
    /// (0 unless the loops are Incremental).
    std::function<void(float t, int incrementLoops)> apply;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    double elapsed = 0.0;  ///< seconds since creation, pauses excluded, delay included
    int completedLoops = 0;
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;

    bool TargetDestroyed() const { return hasTargetLife && !targetLife; }
};

}  // namespace engine::detail
