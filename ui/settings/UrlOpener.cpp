#include "ui/settings/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

/// The addresses the live Engine's run opened, and the handler it installed.
struct RunUrls {
    std::vector<std::string> opened;
    UrlOpener::Handler handler;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    const bool knownScheme = StartsWithNoCase(url, "https://") ||
                             StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "mailto:");
    // Control characters (a line break, a NUL) never belong in an address.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    return knownScheme && clean;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        QoDebug::LogWarning(TAG, "Refused to open an address that is not a web or mail address");
        return false;
    }
    std::string address(url);
    QoDebug::Log(TAG, "Open " + address);
    RunUrls& run = engine::CurrentExtension<RunUrls>();
    run.opened.push_back(address);
    if (const Handler handler = run.handler)
        handler(address);
    return true;
}

const std::vector<std::string>& UrlOpener::OpenedUrls() {
    static const std::vector<std::string> none;
    const RunUrls* run = engine::FindCurrentExtension<RunUrls>();
    return run ? run->opened : none;
}

void UrlOpener::SetHandler(Handler handler) {
    if (handler || engine::FindCurrentExtension<RunUrls>())
        engine::CurrentExtension<RunUrls>().handler = std::move(handler);
}

}  // namespace tovrin
