#pragma once
// The Flight reply built into the game: generated at build time from the tables in
// assets/flight (remote/build-tool), the fallback when no download has been cached yet.

#include <string_view>

namespace tovrin {

/// The built-in reply text (a reply without rows when the build had no tables).
std::string_view BuiltInFlightReply();

}  // namespace tovrin
