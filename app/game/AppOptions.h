#pragma once
// The command line of the game executable.

#include <cstdint>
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
    /// Builds this level (a table's level id, or a level code) and starts it as a tap on play
    /// would, once the game scene is ready.
    std::optional<std::int32_t> levelID;
    std::optional<std::string> levelCode;
    /// Writes every flap, back and pointer event with its frame to this file at exit
    /// (ReplayFile.h).
    std::optional<std::string> recordPath;
    /// Plays this replay file's events back from the first frame (ReplayFile.h).
    std::optional<std::string> replayPath;
    /// Screenshots to save: after frame `frame` (1 = the first) is drawn, what the window
    /// shows is written to `path` as a PNG (headless runs draw offscreen for it).
    struct Screenshot {
        long long frame = 0;
        std::string path;
    };
    std::vector<Screenshot> screenshots;
    /// The autoplay bot plays (tools/autoplay): the --level or --level-code level, every
    /// level of --world, every level (--all-levels), or else the current level onwards; the
    /// run ends when it is done.
    bool autoplay = false;
    std::optional<std::int32_t> worldID;
    bool allLevels = false;
};

/// Parses the arguments after the program name. nullopt, with a message on `err`, for an
/// unknown option, a missing value or a bad number.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::ostream& err);

/// The --help text.
void PrintUsage(std::ostream& out);

}  // namespace tovrin::app
