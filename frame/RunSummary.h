#pragma once
// RunSummary: the one JSON line `tovrin --summary` prints at exit. Each part of the game adds
// its keys as contributors of the live Engine's run (they go with the Engine); the line is an
// object of every key in the order the keys were first set. A contributor returns its value as JSON
// text (use the helpers below); a value that is not valid JSON becomes null, with a warning naming
// the key.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class RunSummary {
  public:
    using Contributor = std::function<std::string()>;

    /// Sets (or replaces, keeping its place) the contributor of `key`.
    static void Set(const std::string& key, Contributor contributor);
    /// Removes the contributor of `key` (nothing when there is none, or no Engine).
    static void Remove(std::string_view key);

    /// The summary object as one compact JSON line (no trailing newline).
    static std::string ToJsonLine();

    // JSON texts of plain values, for contributors.
    static std::string Number(long long value);
    static std::string Text(std::string_view value);
    static std::string TextArray(const std::vector<std::string>& values);
    static std::string Boolean(bool value) { return value ? "true" : "false"; }
};

}  // namespace tovrin
