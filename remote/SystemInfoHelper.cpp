/*
 * Works out the system version, API level and region from the runtime environment, the native
 * bridge and the preferences. Each getter hands RememberedInRun a slot of RunAnswers and the
 * function that fills it, which runs only while the slot is empty. With an Engine alive, a country
 * stored after the first GetRegion is therefore not seen until another run.
 */
#include "remote/SystemInfoHelper.h"

#include "engine/device/NativeBridge.h"
#include "engine/device/SystemInfo.h"
#include "engine/storage/PreferenceStore.h"
#include "frame/EnvironmentVariables.h"
#include "remote/RunMemoInternal.h"

namespace tovrin {
namespace {

using Os = EnvironmentRuntime::Os;

// False in the editor, even when the runtime's os equals the one asked for.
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
        // A call that succeeds without a value falls through to the stored country, just as a
        // failed one does.
        if (answer.ok() && answer.value)
            return *answer.value;
    }
    return StoredCountry();
}

std::string WorkOutOsVersion() {
    if (OnDevice(Os::iOS))
        return {};
    const std::string description = engine::SystemInfo::operatingSystem();
    // "A 13 / B" gives "A 13". Without " /", find returns npos and the whole description is kept.
    return description.substr(0, description.find(" /"));
}

int WorkOutApiLevel() {
    if (!OnDevice(Os::Android))
        return 0;
    return engine::NativeBridge::CallStatic<int>(SystemInfoHelper::BUILD_VERSION_CLASS,
                                                 SystemInfoHelper::BUILD_VERSION_SDK_INT)
        .value_or(0);
}

}  // namespace

// The optionals tell "not asked yet" from an empty text or 0. An API level of 0 after a failed
// read is thus remembered, and the read is not repeated in that run.
struct SystemInfoHelper::RunAnswers {
    std::optional<std::string> osVersion;
    std::optional<int> apiLevel;
    std::optional<std::string> region;
};

std::string SystemInfoHelper::GetOsVersion() {
    return RememberedInRun(&RunAnswers::osVersion, WorkOutOsVersion);
}

int SystemInfoHelper::GetApiLevel() {
    return RememberedInRun(&RunAnswers::apiLevel, WorkOutApiLevel);
}

std::string SystemInfoHelper::GetRegion() {
    return RememberedInRun(&RunAnswers::region, WorkOutRegion);
}

}  // namespace tovrin
