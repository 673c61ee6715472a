// tovrin-tool: the level designers' and support staff's command-line tool.
// Dispatches the longest matching command path from the table in ToolCommand.h.

#include <algorithm>
#include <iostream>

#include "app/tool/ToolCommand.h"

namespace tovrin::tool {

// The command table, filled by each command file's static registration before main.
std::vector<ToolCommand>& ToolCommands() {
    // Being local to the function, the vector is built on the first call. Registrations in other
    // files run during static initialisation in an unspecified order between files, and a plain
    // global could be used before it was constructed.
    static std::vector<ToolCommand> commands;
    return commands;
}

ToolCommandRegistration::ToolCommandRegistration(ToolCommand command) {
    ToolCommands().push_back(std::move(command));
}

bool WantsHelp(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

void PrintCommandHelp(const ToolCommand& command, std::ostream& out) {
    out << "usage: tovrin-tool " << command.usage << "\n";
    if (!command.help.empty()) {
        out << "\n" << command.help;
        // Help texts may end with or without a line break, and either way the output ends with
        // exactly the one needed. An empty help text prints the usage line alone.
        if (command.help.back() != '\n')
            out << "\n";
    }
}

namespace {

void PrintOverview(std::ostream& out) {
    out << "usage: tovrin-tool COMMAND [ARGS...]\n\n"
           "Level designers' and support staff's tool. Output is human-readable by default;\n"
           "commands that take --json print machine-readable JSON. Every command takes --help.\n\n"
           "commands:\n";
    // Pointers are sorted instead of the commands, which leaves the table as it is and copies no
    // strings. The table must not grow while they are in use.
    std::vector<const ToolCommand*> sorted;
    for (const auto& c : ToolCommands()) sorted.push_back(&c);
    // Registration order depends on how the files are initialised, so the list is sorted by path,
    // word by word: "flight build", then "flight parse", then "save show".
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ToolCommand* a, const ToolCommand* b) { return a->path < b->path; });
    for (const auto* c : sorted) out << "  " << c->usage << "\n";
}

/// The command whose path is the longest prefix of args, or nullptr.
const ToolCommand* FindCommand(const std::vector<std::string>& args) {
    const ToolCommand* best = nullptr;
    for (const auto& c : ToolCommands()) {
        // Must come before the comparison below, which is given no end for args and would read
        // past it if the path were longer.
        if (c.path.size() > args.size())
            continue;
        if (!std::equal(c.path.begin(), c.path.end(), args.begin()))
            continue;
        // A longer match replaces a shorter one, so a command "a b" wins over a command "a" for
        // the arguments "a b c". The strict comparison keeps the first registered of two equal
        // paths.
        if (!best || c.path.size() > best->path.size())
            best = &c;
    }
    return best;
}

}  // namespace
}  // namespace tovrin::tool

int main(int argc, char** argv) {
    using namespace tovrin::tool;
    std::vector<std::string> args(argv + 1, argv + argc);
    // The test for empty comes first, so args[0] is read only when it exists. A missing command is
    // an error, with the list on err and status 1, while a request for help goes to out with
    // status 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintOverview(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 1 : 0;
    }
    const ToolCommand* command = FindCommand(args);
    if (!command) {
        std::cerr << "tovrin-tool: unknown command '" << args[0] << "'\n\n";
        PrintOverview(std::cerr);
        return 1;
    }
    // Drops the command words: "flight parse --json f.txt" matches a path of two words and leaves
    // "--json" and "f.txt" for the command.
    ToolInvocation invocation{{args.begin() + static_cast<long>(command->path.size()), args.end()},
                              std::cin,
                              std::cout,
                              std::cerr};
    // Looks at all remaining arguments, so --help works in any position and wins over other
    // options. The command's own function is not run.
    if (WantsHelp(invocation.args)) {
        PrintCommandHelp(*command, std::cout);
        return 0;
    }
    // Last stop for standard exceptions that a command does not handle, so they end as a message
    // and status 1 instead of terminating the program.
    try {
        return command->run(invocation);
    } catch (const std::exception& e) {
        std::cerr << "tovrin-tool: " << e.what() << "\n";
        return 1;
    }
}
