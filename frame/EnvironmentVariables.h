#pragma once
// EnvironmentVariables: the build-wide settings asset (debug switches, save-store secrets,
// the per-platform records and the Flight table names of the service helpers), loaded once
// from the built-in resource "EnvironmentVariables" (assets/EnvironmentVariables.json).
//
// The file is a JSON object whose keys are the field names below; a missing key keeps the
// default, a key of the wrong type is ignored (with one warning). Platform values are 0/1 or
// "Android"/"iOS". The asset never changes while the game runs; tests replace it with
// SetCurrent().

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/PlatformData.h"

namespace tovrin {

/// What the program runs on, as the environment's rules need it. By default it follows the
/// engine (engine::Application): the desktop build counts as the editor.
struct EnvironmentRuntime {
    enum class Os { Desktop, Android, iOS };
    bool isEditor = true;
    Os os = Os::Desktop;
    /// The engine's own debug-build flag.
    bool engineDebugBuild = true;

    /// The values the engine reports now.
    static EnvironmentRuntime FromEngine();
};

class EnvironmentVariables {
  public:
    static constexpr const char* RESOURCE_NAME = "EnvironmentVariables";

    // Fields in asset order, with the defaults of a new asset.
    Quenlo::Platform editorPlatformSetting = Quenlo::Platform::Android;
    bool isDebugBuild = true;
    PlatformData android;
    PlatformData ios;
    std::string tenjinApiKey;
    /// Name of the built-in localization table resource; empty = none.
    std::string localizationCsvFile;
    std::string localizationSpreadsheetLink;
    bool debugLog = true;
    bool encryptSaveData = true;
    bool enableFlightLastHash = false;
    bool testLocalyticsLogging = false;
    std::string testId;
    std::string adsFlightTable;
    std::string adsFlightColumn;
    std::string rateMeFlightTable;
    std::string rateMeFlightColumn;
    std::string localyticsFlightTable;
    std::string localyticsFlightColumn;
    std::string loggingTcrFlightTable;
    std::string loggingTcrFlightColumn;
    /// Save-store secrets (deployment data; never logged, never written into code).
    std::string saveDataAesKey;
    std::string saveGamePassword;
    /// Server deployment settings (remote/ServerAddresses.h). Hosts are scheme and host (and
    /// port) without a trailing "/", e.g. "https://services.tovrin.games".
    std::string gameServicesHost;
    std::string logServerHost;
    /// The Flight download endpoint's full address, kept only AES-enciphered (Base64 under
    /// saveDataAesKey) and deciphered at each download.
    std::string flightApi;
    /// Sent in the "password" field of the account requests (deployment secret; never log).
    std::string accountPassword;
    /// The maker's terms and privacy pages, plain (not percent-encoded) addresses.
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    /// Deployment settings of the file that have no field here: every top-level key with a
    /// text value that is not one of the fields above (read with Setting()).
    std::map<std::string, std::string, std::less<>> otherSettings;

    /// In the editor: isDebugBuild. On a device: isDebugBuild and the engine's debug flag.
    bool IsDebugBuild() const;
    /// The android record on Android, or off iOS when editorPlatformSetting is Android;
    /// otherwise the ios record.
    PlatformData CurrentPlatform() const;

    const PlatformData& Android() const { return android; }
    void SetAndroid(const PlatformData& value) { android = value; }
    const PlatformData& iOS() const { return ios; }
    void SetiOS(const PlatformData& value) { ios = value; }
    const std::string& TenjinApiKey() const { return tenjinApiKey; }
    const std::string& LocalizationCsvFile() const { return localizationCsvFile; }
    const std::string& LocalizationSpreadsheetLink() const { return localizationSpreadsheetLink; }
    bool ShouldLogDebugInfo() const { return debugLog; }
    bool ShouldEncryptSaveData() const { return encryptSaveData; }
    bool EnableFlightLastHash() const { return enableFlightLastHash; }
    bool TestLocalyticsLogging() const { return testLocalyticsLogging; }
    const std::string& TestId() const { return testId; }
    const std::string& AdsFlightTable() const { return adsFlightTable; }
    const std::string& AdsFlightColumn() const { return adsFlightColumn; }
    const std::string& RateMeFlightTable() const { return rateMeFlightTable; }
    const std::string& RateMeFlightColumn() const { return rateMeFlightColumn; }
    const std::string& LocalyticsFlightTable() const { return localyticsFlightTable; }
    const std::string& LocalyticsFlightColumn() const { return localyticsFlightColumn; }
    const std::string& LoggingTcrFlightTable() const { return loggingTcrFlightTable; }
    const std::string& LoggingTcrFlightColumn() const { return loggingTcrFlightColumn; }
    const std::string& SaveDataAesKey() const { return saveDataAesKey; }
    const std::string& SaveGamePassword() const { return saveGamePassword; }
    /// One of otherSettings, or `defaultValue` when the file does not have it.
    std::string Setting(std::string_view key, std::string_view defaultValue = {}) const {
        auto it = otherSettings.find(key);
        return it != otherSettings.end() ? it->second : std::string(defaultValue);
    }
    const std::string& GameServicesHost() const { return gameServicesHost; }
    const std::string& LogServerHost() const { return logServerHost; }
    const std::string& FlightApi() const { return flightApi; }
    const std::string& AccountPassword() const { return accountPassword; }
    const std::string& TermsOfServiceUrl() const { return termsOfServiceUrl; }
    const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl; }

    /// Reads the asset's JSON text over the defaults; nullopt when it is not a JSON object.
    static std::optional<EnvironmentVariables> FromJsonText(std::string_view text);

    /// The shared asset, loaded from the built-in resource on first use (defaults when the
    /// resource is missing or unreadable, with an error line).
    static const EnvironmentVariables& Current();
    /// Replaces the shared asset (tests and tools).
    static void SetCurrent(const EnvironmentVariables& environment);
    /// Forgets the shared asset; the next Current() loads the resource again.
    static void ResetCurrent();

    /// The runtime set with SetRuntime, else EnvironmentRuntime::FromEngine().
    static EnvironmentRuntime Runtime();
    /// Overrides what the program runs on (tests simulate a device, the editor, a release
    /// engine); nullopt goes back to the engine's values.
    static void SetRuntime(const std::optional<EnvironmentRuntime>& runtime);
};

}  // namespace tovrin
