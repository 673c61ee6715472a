#pragma once
// GeoHelper: the device's country, asked of the game-services server once per install (the
// server reads it from the request's address) and kept in the preference store; later
// calls answer from the store at once.

#include <functional>
#include <optional>
#include <string>

#include "frame/ServiceSingleton.h"

namespace tovrin {

class GeoHelper : public service::Singleton<GeoHelper> {
  public:
    static constexpr const char* TAG = "GEO";
    static constexpr const char* CACHED_COUNTRY_CODE = "Quenlo_Geo_CACHED_COUNTRY_CODE";
    static constexpr const char* API_PATH = "/quenloPlatform2/getCountryWithIP.php";  // ServerPaths

    using CountryCodeCallback = std::function<void(const std::string& countryCode)>;

    /// Calls back with the stored country code at once, or asks the server. A transfer
    /// failure logs "Get country code failed: {0}" and keeps the callback without calling
    /// it (the next launch asks again); a reply without a usable "countryCode" logs "Get
    /// country code failed, result = {0}, error = {1}" and calls back with the empty text.
    void GetCounrtyCode(CountryCodeCallback callback);

    /// The request's reply handler.
    void OnGetCountryCode(bool isSuccess, const std::string& result,
                          const std::optional<std::string>& error);

    /// Whether a callback waits for the server.
    bool HasPendingCallback() const { return static_cast<bool>(onGetCountryCodeCallback); }

  private:
    void CallBack(const std::string& countryCode);

    CountryCodeCallback onGetCountryCodeCallback;
};

}  // namespace tovrin
