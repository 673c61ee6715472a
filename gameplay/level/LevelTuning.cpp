/*
 * Forwards each getter to GameConfiguration at the time of the call and keeps no copy, so callers
 * get whatever the configuration holds at that moment.
 */
#include "gameplay/level/LevelTuning.h"

#include "gameplay/environment/GameConfiguration.h"

namespace tovrin {

float LevelTuning::LevelItemSpacing() {
    return GameConfiguration::Gameplay().LevelItemSpacing;
}

float LevelTuning::LevelPreviewPositionX() {
    return GameConfiguration::Gameplay().LevelPreviewPositionX;
}

float LevelTuning::LevelInitialPosition() {
    return GameConfiguration::Gameplay().LevelInitialPosition;
}

float LevelTuning::PlatformSpawnAnimationDuration() {
    return GameConfiguration::Animation().PlatformSpawnAnimationDuration;
}

}  // namespace tovrin
