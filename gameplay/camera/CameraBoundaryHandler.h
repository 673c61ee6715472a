#pragma once
// CameraBoundaryHandler: on platform templates. Trigger() (every rewarded landing on the
// platform) pushes the camera's right boundary to this platform's x plus the boundary size,
// tweened from the boundary the camera has now. Triggers overlap: a second one starts its own
// tween from the current value, and both write the boundary until they end.

#include "engine/tween/Ease.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class ICameraBoundaryTriggerHandler {
  public:
    virtual ~ICameraBoundaryTriggerHandler() = default;
    virtual void Trigger() = 0;
};

class CameraBoundaryHandler : public BehaviorBase, public ICameraBoundaryTriggerHandler {
  public:
    bool IsTriggerEnabled = true;
    /// Seconds of the tween, and the wait before it.
    float Duration = 0.5f;
    float Delay = 0.0f;
    bool UseCustomBoundarySize = false;
    engine::Ease EaseType = engine::Ease::InOutSine;
    float BoundarySize = 14.0f;

    /// BoundarySize when UseCustomBoundarySize, else GameplayConfigurationData.BoundarySize.
    float EffectiveBoundarySize() const;
    /// Where the boundary ends up: this platform's x plus the effective size.
    float TargetBoundary() const;

    void Trigger() override;
    void OnDestroy() override;
};

}  // namespace tovrin
