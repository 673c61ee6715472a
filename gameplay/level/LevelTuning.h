#pragma once
// The scene-wide gameplay tuning that level construction reads (slot spacing, the preview and
// start positions, the slide-in time of platforms), in one place.

namespace tovrin {

class LevelTuning {
  public:
    LevelTuning() = delete;

    /// Distance between slots (GameplayConfigurationData.LevelItemSpacing, 4).
    static float LevelItemSpacing();
    /// x of the level bounds on the main screen (LevelPreviewPositionX, 0).
    static float LevelPreviewPositionX();
    /// x of the bird when reactivated for play (LevelInitialPosition, 0).
    static float LevelInitialPosition();
    /// Seconds a platform takes to slide in (PlatformSpawnAnimationDuration, 1).
    static float PlatformSpawnAnimationDuration();
};

}  // namespace tovrin
