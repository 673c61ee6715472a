#pragma once
// GameConfiguration: the process-wide copy of the gameplay tuning records that gameplay code
// reads. GameConfigurationSetup, a component of the game scene, replaces both records with its
// own when it is created; without one the in-code defaults apply.

#include "frame/BehaviorBase.h"
#include "gameplay/environment/GameplayConfigurationData.h"

namespace tovrin {

class GameConfiguration {
  public:
    GameConfiguration() = delete;

    static inline GameplayConfigurationData Gameplay{};
    static inline GameplayAnimationConfigurationData Animation{};

    /// Back to the in-code defaults (tests).
    static void Reset() {
        Gameplay = {};
        Animation = {};
    }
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
