#pragma once
// PlatformActionBase: the base of actions that sit on a platform. Handle() judges the landing
// of `other` on the owner's platform and reports it with PlatformLandedEvent.

#include "engine/core/Ref.h"
#include "frame/actions/ActionBase.h"
#include "gameplay/platforms/Platform.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

struct PlatformActionHandleResult {
    bool IsHandled = false;
    PlatformLandedState LandingState = PlatformLandedState::Failed;

    static PlatformActionHandleResult Failed() { return {false, PlatformLandedState::Failed}; }
};

class PlatformActionBase : public ActionBase {
  public:
    /// The owner's Platform (looked up once, at initialisation).
    engine::Ref<tovrin::Platform> Platform;

    /// Failed() for a missing platform or one of index 0 or less; otherwise the landing
    /// judgement, raised as PlatformLandedEvent with the bird as sender, handled unless
    /// Failed.
    PlatformActionHandleResult Handle(engine::GameObject* other);

  protected:
    void InitImpl() override;
};

}  // namespace tovrin
