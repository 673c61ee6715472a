/*
 * Works out the device type and name from the runtime environment and the engine's device model.
 * Both public getters pass a work-out function and a slot in RunAnswers to RememberedInRun, so the
 * branching here runs on the first use in a run and later calls get the kept answer. In both
 * functions the editor check comes before the platform checks.
 */
#include "remote/DeviceInfoHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/device/SystemInfo.h"
#include "frame/EnvironmentVariables.h"
#include "remote/RunMemoInternal.h"

namespace tovrin {
namespace {

using Os = EnvironmentRuntime::Os;

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 0x7F can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

int IosDeviceType() {
    const std::string model = LowerCase(engine::SystemInfo::deviceModel());
    if (model.find("ipad") != std::string::npos)
        return DeviceInfoHelper::DEVICE_TYPE_IPAD;
    if (model.find("iphone") != std::string::npos)
        return DeviceInfoHelper::DEVICE_TYPE_IPHONE;
    if (model.find("ipod") != std::string::npos)
        return DeviceInfoHelper::DEVICE_TYPE_IPOD;
    return DeviceInfoHelper::DEVICE_TYPE_IOS_OTHER;
}

int WorkOutDeviceType() {
    const EnvironmentRuntime runtime = EnvironmentVariables::Runtime();
    // Tested first so that the editor answers 1 whatever operating system the runtime reports.
    if (runtime.isEditor)
        return DeviceInfoHelper::DEVICE_TYPE_EDITOR;
    if (runtime.os == Os::iOS)
        return IosDeviceType();
    if (runtime.os == Os::Android)
        return DeviceInfoHelper::DEVICE_TYPE_ANDROID;
    return DeviceInfoHelper::DEVICE_TYPE_UNKNOWN;
}

std::string WorkOutDeviceName() {
    const EnvironmentRuntime runtime = EnvironmentVariables::Runtime();
    if (runtime.isEditor)
        return "Vessen Editor";
    if (runtime.os == Os::Android)
        return engine::SystemInfo::deviceModel();
    if (runtime.os == Os::iOS)
        return {};
    return "Unknown Platform";
}

}  // namespace

struct DeviceInfoHelper::RunAnswers {
    // An empty optional means not worked out yet, which keeps it distinct from real answers such
    // as type 0 or the empty name on iOS.
    std::optional<int> deviceType;
    std::optional<std::string> deviceName;
};

int DeviceInfoHelper::GetDeviceType() {
    return RememberedInRun(&RunAnswers::deviceType, WorkOutDeviceType);
}

std::string DeviceInfoHelper::GetDeviceName() {
    return RememberedInRun(&RunAnswers::deviceName, WorkOutDeviceName);
}

}  // namespace tovrin
