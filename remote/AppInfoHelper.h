#pragma once
// AppInfoHelper and BuildInfo: the app version and the engine's own debug-build flag.

#include <string>

#include "engine/device/Application.h"
#include "frame/EnvironmentVariables.h"

namespace tovrin {

class AppInfoHelper {
  public:
    /// The app version text ("0.1.0").
    static std::string GetAppVersion() { return engine::Application::version(); }
};

class BuildInfo {
  public:
    /// The engine's debug-build flag (not the environment's isDebugBuild switch).
    static bool IsDebugBuild() { return EnvironmentVariables::Runtime().engineDebugBuild; }
};

}  // namespace tovrin
