#pragma once
// ApplicationContext: applies the process-wide engine settings on its first frame: the screen
// sleep time-out, the target frame rate, the quality level chosen by name, and whether native
// toasts are shown in this kind of build.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tovrin {

class ApplicationContext : public engine::Component {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.ApplicationContext";

    void Start() override;

    void SetSleepTimeout();
    void SetTargetFrameRate();
    /// Selects every quality level whose name equals DefaultQuality_, in order (with
    /// duplicate names the last wins; without a match the level stays).
    void SetQualitySettings();
    /// The engine's quality level names, in order.
    std::vector<std::string> GetQualitySettingNames() const;
    /// Native toasts are on in a development build of the engine with ShowToastInDebugBuild_, or in
    /// a release build with ShowToastInReleaseBuild_.
    void SetNativeApiSettings();

    /// The decision of this engine's last SetNativeApiSettings (the toast bridge reads it); off
    /// until a context has run in it.
    static bool NativeToastsEnabled();

    /// Seconds before the screen dims; -1 never.
    int ScreenTimeout_ = -1;
    int TargetFrameRate_ = 60;
    /// Name of the engine quality level to select; empty keeps the current one.
    std::string DefaultQuality_;
    bool ShowToastInDebugBuild_ = true;
    bool ShowToastInReleaseBuild_ = false;

  private:
    struct RunToasts;
};

}  // namespace tovrin
