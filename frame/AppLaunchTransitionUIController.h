#pragma once
// AppLaunchTransitionUIController: the full-screen cover over the game scene. At the end of
// the app launch it fades out (animator trigger "out"); the screen flow fades it in ("in")
// before rebuilding a level or returning to the main screen and gets a callback once the cover
// is up. Registered in the singleton map.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "frame/BehaviorBase.h"
#include "frame/IAnimatorTrigger.h"

namespace tovrin {

class AppLaunchTransitionUIController : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.AppLaunchTransitionUIController";
    static constexpr const char* ANIMATOR_TRIGGER_NAME_OUT = "out";
    static constexpr const char* ANIMATOR_TRIGGER_NAME_IN = "in";

    /// Fires "out" when an animator is set.
    void StartFadeForAppLaunch();
    /// Fires "in" when an animator is set, then calls `callback` (if set) after
    /// FadeInDuration_ seconds of game time.
    void StartFadeForGameScreenTransition(std::function<void()> callback);

    /// Waits `delay` seconds of game time, then calls `action` if it is set.
    static engine::Routine PerformAction(std::function<void()> action, float delay);

    engine::Ref<IAnimatorTrigger> Animator_;
    float FadeInDuration_ = 1.0f;
};

}  // namespace tovrin
