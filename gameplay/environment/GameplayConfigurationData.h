#pragma once
// The scene-wide gameplay tuning records. The values below are the in-code defaults; the game
// scene's GameConfigurationSetup may override them (see GameConfiguration).

namespace tovrin {

struct GameplayConfigurationData {
    /// x of the bird and the level bounds on the main screen.
    float LevelPreviewPositionX = 0.0f;
    /// y of the bird on the main screen.
    float LevelPreviewPositionY = 0.0f;
    /// x of the bird when it is reactivated for play.
    float LevelInitialPosition = 0.0f;
    /// Distance between the slots of a level.
    float LevelItemSpacing = 4.0f;
    /// y of the bird when it is reactivated for play.
    float PlayerInitialVerticalPosition = 0.0f;
    /// Not read by the gameplay code.
    float SideCollisionThreshold = 1.0f;
    /// Not read by the gameplay code.
    float CameraMoveTransitionDuration = 0.5f;
    /// Height of the landing bounce of the bird's skin.
    float PlayerBouncePower = 0.3f;
    /// Seconds of the landing bounce.
    float PlayerBounceDuration = 0.2f;
    /// Default distance from a boundary platform to the camera's right boundary.
    float BoundarySize = 14.0f;
    /// Seconds before the touch surface accepts input when a run starts.
    float InputDelayOnGameStart = 1.5f;
    /// Seconds before a reset player is placed again.
    float PlayerResetDelay = 0.5f;
};

struct GameplayAnimationConfigurationData {
    /// Seconds a platform takes to slide in from below.
    float PlatformSpawnAnimationDuration = 1.0f;
};

}  // namespace tovrin
