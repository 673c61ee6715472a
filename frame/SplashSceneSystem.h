#pragma once
// SplashSceneSystem: drives the splash scene (build index 1). On its first frame it keeps the
// splash picture across scene loads unless AutoDestroy_ is set, then loads the internal
// frameworks and the game scene (2) in single mode. Registered in the singleton map by a
// registration that survives scene loads, so the game scene can take the picture down with
// DestroySelf() once it is ready.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"
#include "frame/CommandProcessor.h"

namespace tovrin {

class SplashSceneSystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.SplashSceneSystem";

    void Start() override;
    /// Destroys the splash picture if it still exists.
    void DestroySelf();

    bool AutoDestroy_ = true;
    engine::Ref<engine::GameObject> SplashCanvas_;

  private:
    void OnSplashCommandsComplete(CommandProcessor& processor) { processor.Dispose(); }

    CommandProcessor processor_;
};

}  // namespace tovrin
