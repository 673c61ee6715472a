#pragma once
// The command table of tovrin-tool. Each tool/*.cpp file registers its commands with a
// static ToolCommandRegistration, so adding a command never touches main.cpp.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tovrin::tool {

/// What a command sees: its arguments (after the command words) and the three streams.
struct ToolInvocation {
    std::vector<std::string> args;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

/// A command of the tool, e.g. path {"level", "parse"}.
struct ToolCommand {
    std::vector<std::string> path;  ///< command words, e.g. {"level", "parse"}
    std::string usage;              ///< one line, e.g. "level parse [--json] CODE"
    std::string help;               ///< the text --help prints below the usage line
    /// Runs the command; returns the exit status (0 success, 1 bad input or failure).
    std::function<int(ToolInvocation&)> run;
};

/// All registered commands, in registration order.
std::vector<ToolCommand>& ToolCommands();

/// Registers a command at static-initialisation time:
///   static ToolCommandRegistration reg{{{"level", "parse"}, "level parse CODE", "...", Run}};
struct ToolCommandRegistration {
    explicit ToolCommandRegistration(ToolCommand command);
};

/// True when args holds "--help" or "-h"; commands call it first and print their help.
bool WantsHelp(const std::vector<std::string>& args);

/// Prints "usage: tovrin-tool <usage>" and the help text of a command.
void PrintCommandHelp(const ToolCommand& command, std::ostream& out);

}  // namespace tovrin::tool
