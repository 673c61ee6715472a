/*
 * Answers a country lookup from the preference store when a code is kept there, and otherwise
 * sends a signed request and parks the callback in a member. The reply handler checks the returned
 * code, stores it and then releases the parked callback. Only a code that passed the check is
 * stored, so after any failure a later call asks the server again.
 */
#include "remote/GeoHelper.h"

#include "engine/storage/PreferenceStore.h"
#include "frame/EnvironmentVariables.h"
#include "frame/QoDebug.h"
#include "progress/DateTime.h"
#include "remote/HttpRequest.h"
#include "remote/ResultParser.h"
#include "remote/ServerAddresses.h"

namespace tovrin {
namespace {

/// A country code as the server sends it ("NL", "US", "GB-SCT"): letters, digits and "-",
/// at most 8 characters. Anything else is not stored.
bool IsCountryCode(const std::string& text) {
    if (text.empty() || text.size() > 8)
        return false;
    for (const char c : text) {
        // Explicit ASCII ranges keep the test independent of the C locale, which isalpha and
        // isalnum would follow.
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

void GeoHelper::GetCounrtyCode(CountryCodeCallback callback) {
    engine::PreferenceStore& preferences = engine::PreferenceStore::Instance();
    if (preferences.HasKey(CACHED_COUNTRY_CODE)) {
        // With a stored code the callback runs before this method returns.
        if (callback)
            callback(preferences.GetString(CACHED_COUNTRY_CODE));
        return;
    }
    // Parked before the request starts, because the reply handler gets no callback argument and
    // finds it through the singleton.
    onGetCountryCodeCallback = std::move(callback);
    const PlatformData platform = EnvironmentVariables::Current().CurrentPlatform();
    const std::int64_t ticks = DateTime::Now().Ticks();
    // Leaves the part below one second, 0 to 999: 12'345'678 ticks give 1'234, then 234.
    const std::int64_t milliseconds = (ticks / 10'000) % 1'000;
    RequestParameters parameters{{"appName", platform.appName},
                                 {"ipAddress", std::to_string(ticks)},
                                 {"timestamp", std::to_string(milliseconds)}};
    Quenlo::HttpRequest::Request(
        ServerAddresses::GameServices(API_PATH), parameters, platform,
        [](bool isSuccess, const std::string& result, const std::optional<std::string>& error) {
            GeoHelper::Instance().OnGetCountryCode(isSuccess, result, error);
        });
}

void GeoHelper::OnGetCountryCode(bool isSuccess, const std::string& result,
                                 const std::optional<std::string>& error) {
    if (!isSuccess) {
        QoDebug::LogErrorFormat(TAG, "Get country code failed: {0}", {error.value_or("")});
        return;
    }
    const std::optional<JsonDictionary> payload = ResultParser::ParseDictionary(result);
    // A null is carried from step to step, so an unparsed reply, an absent field and a value that
    // is not a string all end in the same check below.
    const JsonValue* code = payload ? payload->Find("countryCode") : nullptr;
    const std::string* text = code ? code->AsString() : nullptr;
    if (!text || !IsCountryCode(*text)) {
        QoDebug::LogErrorFormat(TAG, "Get country code failed, result = {0}, error = {1}",
                                {ResultParser::ShownReply(result), "no usable \"countryCode\""});
        CallBack("");
        return;
    }
    engine::PreferenceStore::Instance().SetString(CACHED_COUNTRY_CODE, *text);
    CallBack(*text);
}

void GeoHelper::CallBack(const std::string& countryCode) {
    // The member is emptied before the call, so a callback that starts another lookup can park a
    // new one without it being cleared afterwards. The explicit nullptr is needed because a
    // moved-from std::function has an unspecified state.
    CountryCodeCallback callback = std::move(onGetCountryCodeCallback);
    onGetCountryCodeCallback = nullptr;
    if (callback)
        callback(countryCode);
}

}  // namespace tovrin
