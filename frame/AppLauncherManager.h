#pragma once
// AppLauncherManager: a boot component that loads the main scene additively behind a loading
// screen. The bar's total is 100 for the scene load plus 10 per enabled launch item: the load
// fills it to 90 (activation held), each item adds 10 once instantiated, the bar is then set
// full and activation allowed. When the main scene has loaded the loading screen fades out and
// its scene object is destroyed.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "frame/AppLaunchItem.h"
#include "frame/AppLoadingUIController.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class AppLauncherManager : public BehaviorBase {
  public:
    static constexpr float APP_LAUNCH_ITEM_PROGRESS_INCREMENT = 10.0f;
    /// The list used when none is set, from the built-in assets.
    static constexpr const char* DEFAULT_ITEM_LIST = "DefaultAppLaunchItemList";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The loading screen: the one set, else the first found in the loaded scenes (then
    /// remembered); nullptr when there is none.
    AppLoadingUIController* LoadingController();
    bool IsDoneLaunching() const { return IsDoneLaunching_; }

    int MainSceneBuildIndex = 1;
    engine::Ref<AppLoadingUIController> LoadingController_;
    std::shared_ptr<AppLaunchItemList> AppLaunchItemList_;
    /// Not consulted by the launch sequence.
    float InitializationDelay_ = 1.0f;

  private:
    engine::Routine LaunchRoutine();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    bool IsDoneLaunching_ = false;
    engine::Subscription sceneLoaded_;
};

}  // namespace tovrin
