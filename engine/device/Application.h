#pragma once
// The running application's build facts and its frame-rate setting.

#include <string>

namespace engine {

/// Where the game runs. The desktop build is what the game calls the editor: no phone
/// services, stand-ins instead. Values are fixed.
enum class RuntimePlatform { Desktop = 0, Android = 1, IPhone = 2 };

class Application {
  public:
    /// The app version, from the build (TOVRIN_VERSION), e.g. "0.1.0".
    static std::string version();
    /// The app's store identifier.
    static std::string identifier() { return "games.tovrin.app"; }
    static std::string productName() { return "Tovrin"; }
    /// True in builds made with TOVRIN_DEBUG_BUILD (the Debug configuration).
    static bool isDebugBuild();

    /// Desktop unless overridden with SetPlatform.
    static RuntimePlatform platform();
    /// True on the desktop (the game's "in the editor").
    static bool isEditor() { return platform() == RuntimePlatform::Desktop; }
    static bool isMobilePlatform() { return !isEditor(); }

    /// Frames per second the frame loop aims for; -1 (the default) means the platform's
    /// default. Values of 0 and below are stored as -1. The live Engine's setting while one
    /// exists (setting it sets the Engine's too).
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Test and simulation overrides: report another platform or version. An empty version
    /// restores the build's.
    static void SetPlatform(RuntimePlatform platform);
    static void SetVersion(std::string version);
};

}  // namespace engine
