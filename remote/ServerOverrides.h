#pragma once
// ServerOverrides: the run's replacement server hosts (`tovrin --server URL`, `--log-server
// URL`). An override replaces the scheme and host (and port) of every game-services (or log
// server) address for the rest of the process, keeping the paths:
//
//   --server http://127.0.0.1:8080
//   https://services.tovrin.games/quenloPlatform2/getCountryWithIP.php
//     -> http://127.0.0.1:8080/quenloPlatform2/getCountryWithIP.php
//
// A URL may carry a base path ("http://host:8080/staging"), which goes before each path.

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class ServerOverrides {
  public:
    /// Sends every game-services request (the Flight download included) to `url` instead of
    /// the environment's host. False, with the reason in `error`, when `url` is not an
    /// http:// or https:// address with a host (nothing changes then).
    static bool SetGameServicesHost(std::string_view url, std::string* error = nullptr);
    /// The same for the log server.
    static bool SetLogServerHost(std::string_view url, std::string* error = nullptr);

    static std::optional<std::string> GameServicesHost();
    static std::optional<std::string> LogServerHost();
    /// Removes both overrides.
    static void Clear();

    /// `url` as a host (trailing "/" removed), or nullopt with the reason.
    static std::optional<std::string> NormalizeHost(std::string_view url, std::string* error);
    /// `address` with its scheme and host replaced by `host`, path and query kept.
    static std::string ReplaceHost(std::string_view address, std::string_view host);
    /// The scheme and host part of an address ("https://a.b:8080"), empty when it has none.
    static std::string_view HostPart(std::string_view address);

  private:
    static inline std::optional<std::string> gameServicesHost;
    static inline std::optional<std::string> logServerHost;
};

}  // namespace tovrin
