/*
 * Joins endpoint paths to the host in force, asking ServerOverrides first and the environment
 * second. The choice is made on each call and nothing is cached, so an override set or cleared
 * later applies to the next address built.
 */
#include "remote/ServerAddresses.h"

#include "frame/EnvironmentVariables.h"
#include "progress/AES.h"
#include "remote/ServerOverrides.h"

namespace tovrin {
namespace {

std::string WithoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

}  // namespace

std::string ServerAddresses::GameServicesHost() {
    // Returned untrimmed, because NormalizeHost removed trailing slashes before the override was
    // stored.
    if (auto host = ServerOverrides::GameServicesHost())
        return *host;
    return WithoutTrailingSlash(EnvironmentVariables::Current().GameServicesHost());
}

std::string ServerAddresses::LogServerHost() {
    if (auto host = ServerOverrides::LogServerHost())
        return *host;
    return WithoutTrailingSlash(EnvironmentVariables::Current().LogServerHost());
}

// No separator is added, so `path` has to bring its own leading "/".
std::string ServerAddresses::GameServices(std::string_view path) {
    return GameServicesHost() + std::string(path);
}

std::string ServerAddresses::LogServer(std::string_view path) {
    return LogServerHost() + std::string(path);
}

std::optional<std::string> ServerAddresses::FlightApi(std::string* error) {
    const std::string& enciphered = EnvironmentVariables::Current().FlightApi();
    if (enciphered.empty()) {
        if (error)
            *error = "the environment has no Flight address (flightApi)";
        return std::nullopt;
    }
    AES::Result plain = AES::TryDecrypt(enciphered);
    // The null check must come first, since HostPart reads the text.
    if (!plain.text || ServerOverrides::HostPart(*plain.text).empty()) {
        if (error)
            *error = "the Flight address (flightApi) does not decipher to an http(s) address";
        return std::nullopt;
    }
    if (auto host = ServerOverrides::GameServicesHost()) {
        return ServerOverrides::ReplaceHost(*plain.text, *host);
    }
    return std::move(plain.text);
}

}  // namespace tovrin
