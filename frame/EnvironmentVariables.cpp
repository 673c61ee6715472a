#include "frame/EnvironmentVariables.h"

#include "engine/device/Application.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/Resources.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

constexpr const char* TAG = "EnvironmentVariables";

template <class Owner>
struct StringField {
    const char* key;
    std::string Owner::*field;
};

template <class Owner>
struct BoolField {
    const char* key;
    bool Owner::*field;
};

const StringField<PlatformData> kPlatformStrings[] = {
    {"appName", &PlatformData::appName},
    {"publicKey", &PlatformData::publicKey},
    {"privateKey1", &PlatformData::privateKey1},
    {"privateKey2", &PlatformData::privateKey2},
    {"privateKey3", &PlatformData::privateKey3},
    {"storeUrl", &PlatformData::storeUrl},
    {"localyticsDebugKey", &PlatformData::localyticsDebugKey},
    {"localyticsReleaseKey", &PlatformData::localyticsReleaseKey},
    {"ironSourceKey", &PlatformData::ironSourceKey},
};

const StringField<EnvironmentVariables> kStrings[] = {
    {"tenjinApiKey", &EnvironmentVariables::tenjinApiKey},
    {"localizationCsvFile", &EnvironmentVariables::localizationCsvFile},
    {"localizationSpreadsheetLink", &EnvironmentVariables::localizationSpreadsheetLink},
    {"testId", &EnvironmentVariables::testId},
    {"adsFlightTable", &EnvironmentVariables::adsFlightTable},
    {"adsFlightColumn", &EnvironmentVariables::adsFlightColumn},
    {"rateMeFlightTable", &EnvironmentVariables::rateMeFlightTable},
    {"rateMeFlightColumn", &EnvironmentVariables::rateMeFlightColumn},
    {"localyticsFlightTable", &EnvironmentVariables::localyticsFlightTable},
    {"localyticsFlightColumn", &EnvironmentVariables::localyticsFlightColumn},
    {"loggingTcrFlightTable", &EnvironmentVariables::loggingTcrFlightTable},
    {"loggingTcrFlightColumn", &EnvironmentVariables::loggingTcrFlightColumn},
    {"saveDataAesKey", &EnvironmentVariables::saveDataAesKey},
    {"saveGamePassword", &EnvironmentVariables::saveGamePassword},
    {"gameServicesHost", &EnvironmentVariables::gameServicesHost},
    {"logServerHost", &EnvironmentVariables::logServerHost},
    {"flightApi", &EnvironmentVariables::flightApi},
    {"accountPassword", &EnvironmentVariables::accountPassword},
    {"termsOfServiceUrl", &EnvironmentVariables::termsOfServiceUrl},
    {"privacyPolicyUrl", &EnvironmentVariables::privacyPolicyUrl},
};

const BoolField<EnvironmentVariables> kBools[] = {
    {"isDebugBuild", &EnvironmentVariables::isDebugBuild},
    {"debugLog", &EnvironmentVariables::debugLog},
    {"encryptSaveData", &EnvironmentVariables::encryptSaveData},
    {"enableFlightLastHash", &EnvironmentVariables::enableFlightLastHash},
    {"testLocalyticsLogging", &EnvironmentVariables::testLocalyticsLogging},
};

/// Names the key (never the value: some values are secrets).
void WarnWrongType(std::string_view key) {
    QoDebug::LogWarning(TAG, "ignored \"" + std::string(key) + "\": unexpected value type");
}

template <class Owner>
void ReadStrings(const engine::JsonRecord& json, Owner& target, const auto& fields) {
    for (const StringField<Owner>& f : fields) {
        auto it = json.find(f.key);
        if (it == json.end())
            continue;
        if (it->is_string()) {
            target.*f.field = it->template get<std::string>();
        } else if (!it->is_null()) {
            WarnWrongType(f.key);
        }
    }
}

void ReadPlatformSetting(const engine::JsonRecord& json, EnvironmentVariables& target) {
    auto it = json.find("editorPlatformSetting");
    if (it == json.end())
        return;
    if (it->is_number_integer() && (*it == 0 || *it == 1)) {
        target.editorPlatformSetting = it->get<int>() == 0 ? Quenlo::Platform::Android : Quenlo::Platform::iOS;
    } else if (it->is_string() && (*it == "Android" || *it == "iOS")) {
        target.editorPlatformSetting = *it == "Android" ? Quenlo::Platform::Android : Quenlo::Platform::iOS;
    } else {
        WarnWrongType("editorPlatformSetting");
    }
}

void ReadPlatformRecord(const engine::JsonRecord& json, const char* key, PlatformData& target) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    if (!it->is_object()) {
        WarnWrongType(key);
        return;
    }
    ReadStrings(*it, target, kPlatformStrings);
}

bool IsField(std::string_view key) {
    if (key == "editorPlatformSetting" || key == "android" || key == "ios")
        return true;
    for (const auto& f : kStrings) {
        if (key == f.key)
            return true;
    }
    for (const auto& f : kBools) {
        if (key == f.key)
            return true;
    }
    return false;
}

void ReadOtherSettings(const engine::JsonRecord& json, EnvironmentVariables& target) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it->is_string() && !IsField(it.key())) {
            target.otherSettings[it.key()] = it->get<std::string>();
        }
    }
}

EnvironmentVariables LoadFromResource() {
    const std::optional<std::string> text =
        engine::Resources::LoadText(EnvironmentVariables::RESOURCE_NAME);
    if (!text) {
        QoDebug::LogError(TAG, "built-in resource not found; using defaults");
        return {};
    }
    std::optional<EnvironmentVariables> parsed = EnvironmentVariables::FromJsonText(*text);
    if (!parsed) {
        QoDebug::LogError(TAG, "built-in resource is not a JSON object; using defaults");
        return {};
    }
    return *parsed;
}

struct SharedState {
    std::optional<EnvironmentVariables> current;
    bool loading = false;
    std::optional<EnvironmentRuntime> runtime;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

}  // namespace

EnvironmentRuntime EnvironmentRuntime::FromEngine() {
    EnvironmentRuntime runtime;
    runtime.isEditor = engine::Application::isEditor();
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            runtime.os = Os::Android;
            break;
        case engine::RuntimePlatform::IPhone:
            runtime.os = Os::iOS;
            break;
        case engine::RuntimePlatform::Desktop:
            runtime.os = Os::Desktop;
            break;
    }
    runtime.engineDebugBuild = engine::Application::isDebugBuild();
    return runtime;
}

bool EnvironmentVariables::IsDebugBuild() const {
    const EnvironmentRuntime runtime = Runtime();
    return runtime.isEditor ? isDebugBuild : isDebugBuild && runtime.engineDebugBuild;
}

PlatformData EnvironmentVariables::CurrentPlatform() const {
    const EnvironmentRuntime::Os os = Runtime().os;
    if (os == EnvironmentRuntime::Os::Android)
        return android;
    if (os != EnvironmentRuntime::Os::iOS && editorPlatformSetting == Quenlo::Platform::Android) {
        return android;
    }
    return ios;
}

std::optional<EnvironmentVariables> EnvironmentVariables::FromJsonText(std::string_view text) {
    const std::optional<engine::JsonRecord> json = engine::FromJson(text);
    if (!json || !json->is_object())
        return std::nullopt;
    EnvironmentVariables result;
    ReadPlatformSetting(*json, result);
    ReadPlatformRecord(*json, "android", result.android);
    ReadPlatformRecord(*json, "ios", result.ios);
    ReadStrings(*json, result, kStrings);
    ReadOtherSettings(*json, result);
    for (const BoolField<EnvironmentVariables>& f : kBools) {
        auto it = json->find(f.key);
        if (it == json->end())
            continue;
        if (it->is_boolean()) {
            result.*f.field = it->get<bool>();
        } else {
            WarnWrongType(f.key);
        }
    }
    return result;
}

const EnvironmentVariables& EnvironmentVariables::Current() {
    SharedState& state = Shared();
    if (state.current)
        return *state.current;
    // Loading logs through QoDebug, whose gates read Current(): answer with the defaults
    // while the load is under way.
    static const EnvironmentVariables defaults;
    if (state.loading)
        return defaults;
    state.loading = true;
    EnvironmentVariables loaded = LoadFromResource();
    state.loading = false;
    state.current = std::move(loaded);
    return *state.current;
}

void EnvironmentVariables::SetCurrent(const EnvironmentVariables& environment) {
    Shared().current = environment;
}

void EnvironmentVariables::ResetCurrent() {
    Shared().current.reset();
}

EnvironmentRuntime EnvironmentVariables::Runtime() {
    const std::optional<EnvironmentRuntime>& runtime = Shared().runtime;
    return runtime ? *runtime : EnvironmentRuntime::FromEngine();
}

void EnvironmentVariables::SetRuntime(const std::optional<EnvironmentRuntime>& runtime) {
    Shared().runtime = runtime;
}

}  // namespace tovrin
