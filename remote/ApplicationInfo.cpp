#include "remote/ApplicationInfo.h"

#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/SystemInfo.h"
#include "frame/EnvironmentVariables.h"

namespace tovrin {
namespace {

/// The Android secure setting, or empty when the native side cannot give it.
std::string AndroidId() {
    const auto answer = engine::NativeBridge::CallStatic<std::string>(
        ApplicationInfo::SECURE_SETTINGS_CLASS, ApplicationInfo::SECURE_SETTINGS_METHOD,
        {engine::NativeValue(std::string(ApplicationInfo::ANDROID_ID))});
    return answer.value_or(std::string());
}

}  // namespace

std::string ApplicationInfo::Udid() {
    if (!cachedUdid.empty())
        return cachedUdid;
    const EnvironmentRuntime runtime = EnvironmentVariables::Runtime();
    if (runtime.os == EnvironmentRuntime::Os::Android && !runtime.isEditor) {
        cachedUdid = AndroidId();
    }
    if (cachedUdid.empty())
        cachedUdid = engine::SystemInfo::deviceUniqueIdentifier();
    return cachedUdid;
}

std::string ApplicationInfo::Version() {
    return engine::Application::version();
}

std::string ApplicationInfo::BundleId() {
    return engine::Application::identifier();
}

void ApplicationInfo::ResetCacheForTests() {
    cachedUdid.clear();
}

}  // namespace tovrin
