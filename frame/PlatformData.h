#pragma once
// The per-platform deployment record held by EnvironmentVariables: the app's name on the
// game-services server, its request-signing keys and the vendor keys of one store platform.

#include <string>

namespace tovrin {

namespace Quenlo {
/// The store platform a record belongs to (numeric values are the stored form). It lives in
/// the service layer's namespace because the game's `Platform` is the platform component.
enum class Platform { Android = 0, iOS = 1 };
}  // namespace Quenlo

struct PlatformData {
    std::string appName;
    std::string publicKey;
    /// The request-signing private key is privateKey1 + privateKey2 + privateKey3, joined at
    /// each request. Deployment secrets: never log them.
    std::string privateKey1;
    std::string privateKey2;
    std::string privateKey3;
    std::string storeUrl;
    std::string localyticsDebugKey;
    std::string localyticsReleaseKey;
    std::string ironSourceKey;

    bool operator==(const PlatformData&) const = default;
};

}  // namespace tovrin
