/*
 * Asks the splash to go first, then starts the cover's fade, looking each one up at the time of
 * the call.
 */
#include "frame/AppLaunchHandOff.h"

#include "frame/AppLaunchTransitionUIController.h"
#include "frame/Singleton.h"
#include "frame/SplashSceneSystem.h"

namespace tovrin {

void AppLaunchHandOff::Complete() {
    if (auto* splash = Singleton::GetInstance<SplashSceneSystem>())
        splash->DestroySelf();
    if (auto* cover = Singleton::GetInstance<AppLaunchTransitionUIController>()) {
        cover->StartFadeForAppLaunch();
    }
}

}  // namespace tovrin
