#pragma once
// SystemInfoHelper: operating system, Android API level and region for the support screen,
// analytics and server logs. Each answer is worked out once per run and kept in that run's
// Engine.

#include <string>

namespace tovrin {

class SystemInfoHelper {
  public:
    /// The maker's native helper that answers the device's region.
    static constexpr const char* REGION_CLASS = "com.quenlo.vessenplugins.RegionUtility";
    static constexpr const char* REGION_METHOD = "getRegion";
    /// Native class and field (a static getter) of the Android build's SDK level.
    static constexpr const char* BUILD_VERSION_CLASS = "android.os.Build$VERSION";
    static constexpr const char* BUILD_VERSION_SDK_INT = "SDK_INT";
    /// The preference the native side stores the country in (default "US").
    static constexpr const char* COUNTRY_CODE_KEY = "countryCode";
    static constexpr const char* DEFAULT_REGION = "US";

    /// The operating-system description up to its first " /" (empty on iOS).
    static std::string GetOsVersion();
    /// The Android build's SDK level; 0 elsewhere or when it cannot be read.
    static int GetApiLevel();
    /// "US" in the editor; on Android the native region helper's answer, falling back to the
    /// "countryCode" preference when the call fails; on iOS (and elsewhere) that preference.
    static std::string GetRegion();

  private:
    /// The answers of the live Engine's run, each worked out on its first use.
    struct RunAnswers;
};

}  // namespace tovrin
