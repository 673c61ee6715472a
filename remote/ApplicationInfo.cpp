#include "remote/ApplicationInfo.h"

#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/SystemInfo.h"
#include "frame/EnvironmentVariables.h"
#include "remote/RunMemoInternal.h"

namespace tovrin {
namespace {

/// The Android secure setting, or empty when the native side cannot give it.
std::string AndroidId() {
    const auto answer = engine::NativeBridge::CallStatic<std::string>(
        ApplicationInfo::SECURE_SETTINGS_CLASS, ApplicationInfo::SECURE_SETTINGS_METHOD,
        {engine::NativeValue(std::string(ApplicationInfo::ANDROID_ID))});
    return answer.value_or(std::string());
}

/// The Android id on an Android device when it can be read, else the engine's identifier.
std::string WorkOutUdid() {
    const EnvironmentRuntime runtime = EnvironmentVariables::Runtime();
    std::string udid;
    if (runtime.os == EnvironmentRuntime::Os::Android && !runtime.isEditor)
        udid = AndroidId();
    return udid.empty() ? engine::SystemInfo::deviceUniqueIdentifier() : udid;
}

}  // namespace

struct ApplicationInfo::RunUdid {
    std::optional<std::string> udid;
};

std::string ApplicationInfo::Udid() {
    return RememberedInRun(&RunUdid::udid, WorkOutUdid);
}

std::string ApplicationInfo::Version() {
    return engine::Application::version();
}

std::string ApplicationInfo::BundleId() {
    return engine::Application::identifier();
}

}  // namespace tovrin
