#pragma once
// The command line of the game executable.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tovrin::app {

struct AppOptions {
    bool headless = false;
    /// Frames to run before exiting; unset runs until the window closes (or Ctrl-C).
    std::optional<long long> frames;
    std::optional<std::filesystem::path> dataDir;
    bool summary = false;
    bool help = false;
};

/// Parses the arguments after the program name. nullopt, with a message on `err`, for an
/// unknown option, a missing value or a bad number.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::ostream& err);

/// The --help text.
void PrintUsage(std::ostream& out);

}  // namespace tovrin::app
