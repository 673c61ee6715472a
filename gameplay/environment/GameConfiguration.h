#pragma once
// GameConfiguration: the live engine's copy of the gameplay tuning records that gameplay code
// reads. GameConfigurationSetup, a component of the game scene, replaces both records with its
// own when it is created; without one the in-code defaults apply.

#include "frame/BehaviorBase.h"
#include "gameplay/environment/GameplayConfigurationData.h"

namespace tovrin {

class GameConfiguration {
  public:
    GameConfiguration() = delete;

    /// The live engine's records (the in-code defaults until a setup publishes its own).
    static GameplayConfigurationData& Gameplay();
    static GameplayAnimationConfigurationData& Animation();
};

class GameConfigurationSetup : public BehaviorBase {
  public:
    GameConfigurationSetup() = default;
    GameConfigurationSetup(const GameplayConfigurationData& gameplay,
                           const GameplayAnimationConfigurationData& animation)
        : GameplayConfiguration_(gameplay), AnimationConfiguration_(animation) {}

    /// Publishes the two records (set them before the component wakes).
    void Awake() override;

    GameplayConfigurationData GameplayConfiguration_{};
    GameplayAnimationConfigurationData AnimationConfiguration_{};
};

}  // namespace tovrin
