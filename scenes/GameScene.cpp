#include "engine/core/GameObject.h"
#include "frame/AppLaunchHandOff.h"
#include "scenes/SceneBuilders.h"

namespace tovrin {
namespace {

/// Completes the app launch on the game scene's first frame, standing in for the gameplay
/// environment, which does it once its systems are initialised.
class AppLaunchHandOffTrigger : public engine::Component {
  public:
    void Start() override { AppLaunchHandOff::Complete(); }
};

}  // namespace

void BuildGameScene(engine::Scene& /*scene*/) {
    engine::GameObject::Create("GameSceneHandOff").AddComponent<AppLaunchHandOffTrigger>();
}

}  // namespace tovrin
