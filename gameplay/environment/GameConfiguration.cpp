#include "gameplay/environment/GameConfiguration.h"

#include "engine/core/Engine.h"

namespace tovrin {
namespace {

struct RunRecords {
    GameplayConfigurationData gameplay;
    GameplayAnimationConfigurationData animation;
};

RunRecords& Records() {
    return engine::CurrentExtension<RunRecords>();
}

}  // namespace

GameplayConfigurationData& GameConfiguration::Gameplay() {
    return Records().gameplay;
}

GameplayAnimationConfigurationData& GameConfiguration::Animation() {
    return Records().animation;
}

void GameConfigurationSetup::Awake() {
    GameConfiguration::Gameplay() = GameplayConfiguration_;
    GameConfiguration::Animation() = AnimationConfiguration_;
}

}  // namespace tovrin
