#pragma once
// UrlOpener: the stand-in for the phone's "open this address in the browser". The desktop
// build has no browser hand-off: an address is checked, logged and recorded for the run (tests
// and the run summary can see what the player opened). Nothing is ever run with an address in it.
// Only http, https and mailto addresses are accepted; anything else is refused with a
// warning.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class UrlOpener {
  public:
    static constexpr const char* TAG = "Browser";
    using Handler = std::function<void(const std::string& url)>;

    UrlOpener() = delete;

    /// Opens `url`; false when it was refused.
    static bool Open(std::string_view url);
    /// Whether Open would accept the address.
    static bool IsOpenable(std::string_view url);

    /// Every address the live Engine's run opened so far, in order.
    static const std::vector<std::string>& OpenedUrls();
    /// Called with each accepted address after it is recorded (a platform's real opener); it
    /// belongs to the live Engine's run.
    static void SetHandler(Handler handler);
};

}  // namespace tovrin
