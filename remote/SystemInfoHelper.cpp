#include "remote/SystemInfoHelper.h"

#include "engine/device/NativeBridge.h"
#include "engine/device/SystemInfo.h"
#include "engine/storage/PreferenceStore.h"
#include "frame/EnvironmentVariables.h"

namespace tovrin {
namespace {

using Os = EnvironmentRuntime::Os;

bool OnDevice(Os os) {
    const EnvironmentRuntime runtime = EnvironmentVariables::Runtime();
    return !runtime.isEditor && runtime.os == os;
}

std::string StoredCountry() {
    return engine::PreferenceStore::Instance().GetString(SystemInfoHelper::COUNTRY_CODE_KEY,
                                                         SystemInfoHelper::DEFAULT_REGION);
}

std::string WorkOutRegion() {
    const EnvironmentRuntime runtime = EnvironmentVariables::Runtime();
    if (runtime.isEditor)
        return SystemInfoHelper::DEFAULT_REGION;
    if (runtime.os == Os::Android) {
        const auto answer = engine::NativeBridge::CallStatic<std::string>(
            SystemInfoHelper::REGION_CLASS, SystemInfoHelper::REGION_METHOD);
        if (answer.ok() && answer.value)
            return *answer.value;
    }
    return StoredCountry();
}

}  // namespace

std::string SystemInfoHelper::GetOsVersion() {
    if (!osVersion) {
        if (OnDevice(Os::iOS)) {
            osVersion = std::string();
        } else {
            const std::string description = engine::SystemInfo::operatingSystem();
            osVersion = description.substr(0, description.find(" /"));
        }
    }
    return *osVersion;
}

int SystemInfoHelper::GetApiLevel() {
    if (!apiLevel) {
        apiLevel = 0;
        if (OnDevice(Os::Android)) {
            apiLevel =
                engine::NativeBridge::CallStatic<int>(BUILD_VERSION_CLASS, BUILD_VERSION_SDK_INT)
                    .value_or(0);
        }
    }
    return *apiLevel;
}

std::string SystemInfoHelper::GetRegion() {
    if (!region)
        region = WorkOutRegion();
    return *region;
}

void SystemInfoHelper::ResetCacheForTests() {
    osVersion.reset();
    apiLevel.reset();
    region.reset();
}

}  // namespace tovrin
