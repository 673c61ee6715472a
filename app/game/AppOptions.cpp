#include "app/game/AppOptions.h"

#include <charconv>
#include <functional>
#include <ostream>

#include "remote/ServerOverrides.h"

namespace tovrin::app {
namespace {

struct OptionDef {
    const char* name;
    const char* valueName;  // nullptr: a switch
    const char* help;
    std::function<bool(AppOptions&, const std::string& value, std::ostream& err)> apply;
};

bool ParseFrames(AppOptions& options, const std::string& value, std::ostream& err) {
    long long frames = 0;
    const char* end = value.data() + value.size();
    auto [ptr, error] = std::from_chars(value.data(), end, frames);
    if (error != std::errc() || ptr != end || frames < 0) {
        err << "tovrin: --frames needs a whole number of frames (0 or more), got \"" << value
            << "\"\n";
        return false;
    }
    options.frames = frames;
    return true;
}

bool ParseLevelID(AppOptions& options, const std::string& value, std::ostream& err) {
    std::int32_t id = 0;
    const char* end = value.data() + value.size();
    auto [ptr, error] = std::from_chars(value.data(), end, id);
    if (error != std::errc() || ptr != end || id < 1) {
        err << "tovrin: --level needs a level id (a whole number, 1 or more), got \"" << value
            << "\"\n";
        return false;
    }
    options.levelID = id;
    return true;
}

bool ParseWorldID(AppOptions& options, const std::string& value, std::ostream& err) {
    std::int32_t id = 0;
    const char* end = value.data() + value.size();
    auto [ptr, error] = std::from_chars(value.data(), end, id);
    if (error != std::errc() || ptr != end || id < 1) {
        err << "tovrin: --world needs a world id (a whole number, 1 or more), got \"" << value
            << "\"\n";
        return false;
    }
    options.worldID = id;
    return true;
}

/// The autoplay options' rules: --world and --all-levels need --autoplay; one level choice.
bool CheckAutoplayOptions(const AppOptions& options, std::ostream& err) {
    if ((options.worldID || options.allLevels) && !options.autoplay) {
        err << "tovrin: --world and --all-levels need --autoplay\n";
        return false;
    }
    const int choices = (options.levelID ? 1 : 0) + (options.levelCode ? 1 : 0) +
                        (options.worldID ? 1 : 0) + (options.allLevels ? 1 : 0);
    if (choices > 1) {
        err << "tovrin: give one of --level, --level-code, --world and --all-levels\n";
        return false;
    }
    return true;
}

/// FRAME:PATH, e.g. 100:/tmp/shot.png.
bool ParseScreenshot(AppOptions& options, const std::string& value, std::ostream& err) {
    const size_t colon = value.find(':');
    long long frame = 0;
    const char* begin = value.data();
    const char* end = begin + (colon == value.npos ? value.size() : colon);
    auto [ptr, error] = std::from_chars(begin, end, frame);
    if (colon == value.npos || error != std::errc() || ptr != end || frame < 1 ||
        colon + 1 == value.size()) {
        err << "tovrin: --screenshot needs FRAME:PATH (a frame of 1 or more and a file), got \""
            << value << "\"\n";
        return false;
    }
    options.screenshots.push_back({frame, value.substr(colon + 1)});
    return true;
}

/// A switch taking a file name: the name must not be empty.
std::function<bool(AppOptions&, const std::string&, std::ostream&)> FileOption(
    const char* option, std::optional<std::string> AppOptions::*field) {
    return [option, field](AppOptions& o, const std::string& value, std::ostream& err) {
        if (value.empty()) {
            err << "tovrin: " << option << " needs a file\n";
            return false;
        }
        o.*field = value;
        return true;
    };
}

bool ApplyServerOverride(bool (*set)(std::string_view, std::string*), const char* option,
                         const std::string& value, std::ostream& err) {
    std::string error;
    if (set(value, &error))
        return true;
    err << "tovrin: " << option << ": " << error << ", got \"" << value << "\"\n";
    return false;
}

const std::vector<OptionDef>& OptionDefs() {
    static const std::vector<OptionDef> defs = {
        {"--headless", nullptr, "run without a window (fixed frame time, deterministic)",
         [](AppOptions& o, const std::string&, std::ostream&) { return o.headless = true; }},
        {"--frames", "N", "run N frames, then exit", ParseFrames},
        {"--data-dir", "DIR", "keep preferences and save files in DIR",
         [](AppOptions& o, const std::string& value, std::ostream& err) {
             if (value.empty()) {
                 err << "tovrin: --data-dir needs a folder\n";
                 return false;
             }
             o.dataDir = value;
             return true;
         }},
        // Server hosts for this run: every game-services (log-server) address keeps its
        // path and gets this scheme and host (remote/ServerOverrides.h).
        {"--server", "URL", "send game-services requests to URL (e.g. http://127.0.0.1:8080)",
         [](AppOptions&, const std::string& value, std::ostream& err) {
             return ApplyServerOverride(&ServerOverrides::SetGameServicesHost, "--server", value,
                                        err);
         }},
        {"--log-server", "URL", "send server logs to URL",
         [](AppOptions&, const std::string& value, std::ostream& err) {
             return ApplyServerOverride(&ServerOverrides::SetLogServerHost, "--log-server", value,
                                        err);
         }},
        {"--level", "ID", "start the level with this id of the levels table", ParseLevelID},
        {"--level-code", "CODE", "start a level built from this level code",
         [](AppOptions& o, const std::string& value, std::ostream& err) {
             if (value.empty()) {
                 err << "tovrin: --level-code needs a level code\n";
                 return false;
             }
             o.levelCode = value;
             return true;
         }},
        {"--record", "FILE",
         "write every flap, back and pointer event with its frame to FILE at exit",
         FileOption("--record", &AppOptions::recordPath)},
        {"--replay", "FILE", "play the input events of FILE (as --record writes them)",
         FileOption("--replay", &AppOptions::replayPath)},
        {"--screenshot", "FRAME:PATH",
         "save what the window shows after frame FRAME as a PNG (repeatable; headless runs "
         "draw offscreen)",
         ParseScreenshot},
        {"--autoplay", nullptr, "let the bot play (from the main screen, to each win or loss)",
         [](AppOptions& o, const std::string&, std::ostream&) { return o.autoplay = true; }},
        {"--world", "ID", "with --autoplay: play every level of this world", ParseWorldID},
        {"--all-levels", nullptr, "with --autoplay: play every level of every world",
         [](AppOptions& o, const std::string&, std::ostream&) { return o.allLevels = true; }},
        {"--summary", nullptr, "print one JSON line describing the run at exit",
         [](AppOptions& o, const std::string&, std::ostream&) { return o.summary = true; }},
        {"--help", nullptr, "show this help",
         [](AppOptions& o, const std::string&, std::ostream&) { return o.help = true; }},
    };
    return defs;
}

const OptionDef* FindOptionDef(const std::string& name) {
    for (const OptionDef& option : OptionDefs()) {
        if (name == option.name)
            return &option;
    }
    if (name == "-h")
        return FindOptionDef("--help");
    return nullptr;
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::ostream& err) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const OptionDef* option = FindOptionDef(name);
        if (!option) {
            err << "tovrin: unknown option \"" << args[i] << "\" (see --help)\n";
            return std::nullopt;
        }
        std::string value;
        if (option->valueName) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                err << "tovrin: " << option->name << " needs a value " << option->valueName << "\n";
                return std::nullopt;
            }
        } else if (inlineValue) {
            err << "tovrin: " << option->name << " takes no value\n";
            return std::nullopt;
        }
        if (!option->apply(options, value, err))
            return std::nullopt;
    }
    if (options.levelID && options.levelCode) {
        err << "tovrin: give either --level or --level-code, not both\n";
        return std::nullopt;
    }
    if (!CheckAutoplayOptions(options, err))
        return std::nullopt;
    return options;
}

void PrintUsage(std::ostream& out) {
    out << "usage: tovrin [options]\n\n"
           "Tovrin, the bird game. Without --headless it opens a window.\n\noptions:\n";
    for (const OptionDef& option : OptionDefs()) {
        std::string left = option.name;
        if (option.valueName)
            left += std::string(" ") + option.valueName;
        out << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ')
            << option.help << "\n";
    }
}

}  // namespace tovrin::app
