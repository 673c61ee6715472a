#include "gameplay/environment/GameConfiguration.h"

namespace tovrin {

void GameConfigurationSetup::Awake() {
    GameConfiguration::Gameplay = GameplayConfiguration_;
    GameConfiguration::Animation = AnimationConfiguration_;
}

}  // namespace tovrin
