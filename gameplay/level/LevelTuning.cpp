#include "gameplay/level/LevelTuning.h"

namespace tovrin {

float LevelTuning::LevelItemSpacing() {
    return 4.0f;
}

float LevelTuning::LevelPreviewPositionX() {
    return 0.0f;
}

float LevelTuning::LevelInitialPosition() {
    return 0.0f;
}

float LevelTuning::PlatformSpawnAnimationDuration() {
    return 1.0f;
}

}  // namespace tovrin
