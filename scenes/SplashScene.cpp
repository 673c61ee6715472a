#include "engine/core/GameObject.h"
#include "frame/AppLaunchTransitionUIController.h"
#include "frame/IAnimatorTrigger.h"
#include "frame/SingletonInstance.h"
#include "frame/SplashSceneSystem.h"
#include "scenes/SceneBuilders.h"

namespace tovrin {

void BuildSplashScene(engine::Scene& /*scene*/) {
    engine::GameObject& picture = engine::GameObject::Create("SplashCanvas");

    engine::GameObject& splashObject = engine::GameObject::Create("SplashSceneSystem");
    SplashSceneSystem& splash = splashObject.AddComponent<SplashSceneSystem>();
    splash.AutoDestroy_ = false;  // the picture stays up until the game scene is ready
    splash.SplashCanvas_ = picture;
    SingletonInstance::RegisterOnObject(splash);

    engine::GameObject& cover = engine::GameObject::Create("AppLaunchTransition");
    AppLaunchTransitionUIController& transition =
        cover.AddComponent<AppLaunchTransitionUIController>();
    transition.Animator_ = &cover.AddComponent<RecordingAnimator>();
    SingletonInstance::RegisterOnObject(transition);
}

}  // namespace tovrin
