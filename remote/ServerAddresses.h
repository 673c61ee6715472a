#pragma once
// ServerAddresses: the full addresses of the game-services and log server endpoints, from
// the environment's hosts or the run's overrides (ServerOverrides).

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class ServerAddresses {
  public:
    /// The game-services host in force: the override, else the environment's
    /// gameServicesHost (trailing "/" removed).
    static std::string GameServicesHost();
    static std::string LogServerHost();

    /// Host + path, e.g. GameServices("/quenloPlatform2/getCountryWithIP.php").
    static std::string GameServices(std::string_view path);
    static std::string LogServer(std::string_view path);

    /// The Flight download endpoint: the environment's flightApi deciphered, with its host
    /// replaced by a game-services override. nullopt (with the reason in `error`) when the
    /// setting is missing or does not decipher to an http(s) address; the reason never holds
    /// the setting itself.
    static std::optional<std::string> FlightApi(std::string* error = nullptr);
};

}  // namespace tovrin
