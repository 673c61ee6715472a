/*
 * Holds the two replacement hosts for the process and the text functions that check, cut and swap
 * the host of an address. Both setters go through Set, which stores a URL only after NormalizeHost
 * accepts it, so a stored host has a scheme and no trailing slash. Code that joins paths to the
 * host relies on that form.
 */
#include "remote/ServerOverrides.h"

#include <cctype>

#include "frame/QoDebug.h"

namespace tovrin {
namespace {

constexpr const char* TAG = "HttpRequest";

std::size_t SchemeLength(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (url.size() >= scheme.size()) {
            bool same = true;
            for (std::size_t i = 0; i < scheme.size() && same; ++i) {
                // tolower is undefined for negative values, which a plain char can hold for
                // non-ASCII bytes; hence the cast.
                same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
            }
            if (same)
                return scheme.size();
        }
    }
    return 0;
}

bool IsLoopback(std::string_view host) {
    const std::size_t start = SchemeLength(host);
    std::string_view authority = host.substr(start);
    authority = authority.substr(0, authority.find('/'));
    for (std::string_view loopback : {"127.0.0.1", "localhost", "[::1]"}) {
        if (authority == loopback || authority.starts_with(std::string(loopback) + ":"))
            return true;
    }
    return false;
}

bool Set(std::optional<std::string>& slot, std::string_view url, std::string* error,
         std::string_view what) {
    // On refusal the slot is left alone, so an earlier override stays in force.
    std::optional<std::string> host = ServerOverrides::NormalizeHost(url, error);
    if (!host)
        return false;
    // This only warns; the override is stored all the same.
    if (host->starts_with("http://") && !IsLoopback(*host)) {
        QoDebug::LogWarning(TAG, std::string(what) + " override " + *host +
                                     " is not encrypted (http): requests travel in the clear");
    }
    slot = std::move(host);
    return true;
}

}  // namespace

std::optional<std::string> ServerOverrides::NormalizeHost(std::string_view url,
                                                          std::string* error) {
    const auto fail = [error](std::string reason) -> std::optional<std::string> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    const std::size_t scheme = SchemeLength(url);
    if (scheme == 0)
        return fail("the server address must begin with http:// or https://");
    for (const char c : url) {
        // A path is appended to the host later, and after a ? or # it would land in the query or
        // fragment. The cast keeps bytes from 0x80 up from counting as negative and so as control
        // characters.
        if (static_cast<unsigned char>(c) <= 0x20 || c == '?' || c == '#' || c == '\x7F') {
            return fail("the server address may not hold spaces, control characters, ? or #");
        }
    }
    std::string host(url);
    while (host.size() > scheme && host.back() == '/') host.pop_back();
    const std::string_view authority = std::string_view(host).substr(scheme);
    if (authority.empty() || authority.front() == '/' || authority.front() == ':') {
        return fail("the server address has no host");
    }
    return host;
}

// The search starts behind the scheme so that its slashes are not taken for the path. With no
// path, find_first_of gives npos and the whole address is returned. The view points into the
// caller's text.
std::string_view ServerOverrides::HostPart(std::string_view address) {
    const std::size_t scheme = SchemeLength(address);
    if (scheme == 0)
        return {};
    const std::size_t pathStart = address.find_first_of("/?#", scheme);
    return address.substr(0, pathStart);
}

std::string ServerOverrides::ReplaceHost(std::string_view address, std::string_view host) {
    const std::string_view current = HostPart(address);
    // An address without a scheme is taken as a bare path, and the host goes in front of it.
    if (current.empty())
        return std::string(host) + std::string(address);
    return std::string(host) + std::string(address.substr(current.size()));
}

bool ServerOverrides::SetGameServicesHost(std::string_view url, std::string* error) {
    return Set(gameServicesHost, url, error, "game-services");
}

bool ServerOverrides::SetLogServerHost(std::string_view url, std::string* error) {
    return Set(logServerHost, url, error, "log server");
}

std::optional<std::string> ServerOverrides::GameServicesHost() {
    return gameServicesHost;
}

std::optional<std::string> ServerOverrides::LogServerHost() {
    return logServerHost;
}

void ServerOverrides::Clear() {
    gameServicesHost.reset();
    logServerHost.reset();
}

}  // namespace tovrin
