/*
 * Pushes the component's settings to the engine from Start and records whether native toasts are
 * shown. That decision is kept in an engine extension, not in the component, so the static query
 * needs no instance.
 */
#include "frame/ApplicationContext.h"

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"

namespace tovrin {

/// The toast decision belongs to the run that made it.
struct ApplicationContext::RunToasts {
    bool enabled = false;
};

bool ApplicationContext::NativeToastsEnabled() {
    // Only looks the record up; a null result means no decision has been stored yet and reads as
    // off.
    const RunToasts* toasts = engine::FindCurrentExtension<RunToasts>();
    return toasts && toasts->enabled;
}

void ApplicationContext::Start() {
    SetSleepTimeout();
    SetTargetFrameRate();
    SetQualitySettings();
    SetNativeApiSettings();
}

void ApplicationContext::SetSleepTimeout() {
    engine::Screen::SetSleepTimeout(ScreenTimeout_);
}

void ApplicationContext::SetTargetFrameRate() {
    engine::Application::SetTargetFrameRate(TargetFrameRate_);
}

void ApplicationContext::SetQualitySettings() {
    const std::vector<std::string> names = GetQualitySettingNames();
    // A level's position in the names list is the number passed to the engine. The loop has no
    // early exit, which is why the last duplicate wins.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == DefaultQuality_)
            engine::QualitySettings::SetQualityLevel(static_cast<int>(i));
    }
}

std::vector<std::string> ApplicationContext::GetQualitySettingNames() const {
    return engine::QualitySettings::names();
}

void ApplicationContext::SetNativeApiSettings() {
    const bool debugBuild = engine::Application::isDebugBuild();
    // With the default flags a debug build shows toasts and a release build does not.
    engine::CurrentExtension<RunToasts>().enabled =
        debugBuild ? ShowToastInDebugBuild_ : ShowToastInReleaseBuild_;
}

}  // namespace tovrin
