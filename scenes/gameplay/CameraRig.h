#pragma once
// The camera rig of the game scene (scene data).
//
// - "WorldCamera": the world camera ("World"), orthographic size 12 at the portrait aspect
//   9:16, so its view is 13.5 x 24, the size of the level bounds' window; it draws every layer
//   but the background ones. The engine's VirtualCamera on it follows a target with the screen
//   offsets and smoothing the game flow sets and plays the shake presets "LandingShakeLow" and
//   "LandingShakeHigh".
// - "CameraRig": the VirtualCameraController with the FollowCameraHandler, registered in the
//   singleton map.
// - "SkyboxCamera" ("Skybox") and "Parallax1" to "Parallax4": the background cameras, drawn
//   before the world camera, each seeing one background layer (see BackgroundLayers); the
//   parallax background command makes them follow the bird's x.

#include "engine/camera/ShakePreset.h"

namespace engine {
class Transform;
}

namespace tovrin {

class VirtualCameraController;

/// The layers of the background, drawn by the background cameras only.
struct BackgroundLayers {
    static constexpr int SKY = 10;     ///< CameraCullingMask::SKYBOX, the "Skybox" camera
    static constexpr int FAR = 12;     ///< "Parallax1"
    static constexpr int NEAR = 13;    ///< "Parallax2"
    static constexpr int GROUND = 11;  ///< CameraCullingMask::FOREGROUND, "Parallax3"
    static constexpr int SPARE = 14;   ///< "Parallax4" (a fourth layer)
};

class CameraRig {
  public:
    static constexpr float ORTHOGRAPHIC_SIZE = 12.0f;
    static constexpr float ASPECT = 9.0f / 16.0f;
    /// How far the camera may rise above the platforms' base height (y 0) to follow the bird:
    /// the game screen's top bar (lives, coins, level progress, score) covers the top 5.7
    /// units of the view, so a bird that climbs (the first level's flap lesson takes it to the
    /// ceiling) stays below the bar. On the main screen the camera holds the level bounds at
    /// y 0.
    static constexpr float FOLLOW_RANGE_UP = 5.0f;
    /// The ceiling's height relative to the top of the view: just below the top bar, so a
    /// bird that flies up is stopped where it can still be seen.
    static constexpr float CEILING_OFFSET_Y = -5.5f;
    /// How far the camera window (the level bounds) reaches past the view on either side, so
    /// the camera follows the bird between landings: up to the death frame's right edge, 12.75
    /// past the window's centre (the view's right edge may reach 6.75 + 6.5 past it).
    static constexpr float FOLLOW_RANGE_X = 6.5f;

    CameraRig() = delete;

    static engine::ShakePreset LandingShakeLow();
    static engine::ShakePreset LandingShakeHigh();

    /// Builds the world camera, the rig and the five background cameras in the target scene
    /// (under `parent` when given); returns the registered controller.
    static VirtualCameraController& Create(engine::Transform* parent = nullptr);
};

}  // namespace tovrin
