#pragma once
// The last step of the boot sequence, taken by the game scene once its systems are ready:
// take the splash picture down and fade the transition cover out. Either system may be
// missing; its step is then skipped.

namespace tovrin {

class AppLaunchHandOff {
  public:
    /// SplashSceneSystem::DestroySelf(), then AppLaunchTransitionUIController::
    /// StartFadeForAppLaunch(), each when registered in the singleton map.
    static void Complete();
};

}  // namespace tovrin
