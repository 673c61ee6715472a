#pragma once
// ApplicationInfo: the identity the game sends with its server requests.

#include <string>

namespace tovrin {

class ApplicationInfo {
  public:
    /// The device identifier, computed once per run (Engine): on an Android device the system's
    /// secure setting "android_id"; elsewhere (or when that cannot be read) the engine's
    /// unique device identifier.
    static std::string Udid();
    /// The app version text ("0.1.0").
    static std::string Version();
    /// The app's store identifier.
    static std::string BundleId();

    /// The native class and method that answer the Android secure setting.
    static constexpr const char* SECURE_SETTINGS_CLASS = "android.provider.Settings$Secure";
    static constexpr const char* SECURE_SETTINGS_METHOD = "getString";
    static constexpr const char* ANDROID_ID = "android_id";

  private:
    /// The identifier of the live Engine's run, once it has been worked out.
    struct RunUdid;
};

}  // namespace tovrin
