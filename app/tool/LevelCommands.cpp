// tovrin-tool level ...: level designers' checks of level codes.

#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/tool/ToolCommand.h"
#include "content/LevelCodeCheck.h"
#include "content/LevelConfigParser.h"
#include "content/LevelDefinitionRecord.h"
#include "frame/ExceptionThrower.h"

namespace tovrin::tool {
namespace {

constexpr const char* kParseCommand = "tovrin-tool level parse";

struct ParseOptions {
    bool json = false;
    std::optional<std::string> code;  ///< the CODE argument as given ("-" for standard input)
};

/// Reads the options; prints the problem and returns nullopt when they are not usable.
std::optional<ParseOptions> ReadParseOptions(const std::vector<std::string>& args,
                                             std::ostream& err) {
    ParseOptions options;
    bool onlyOperands = false;
    for (const auto& arg : args) {
        if (!onlyOperands && arg == "--") {
            onlyOperands = true;
        } else if (!onlyOperands && arg == "--json") {
            options.json = true;
        } else if (!onlyOperands && arg.size() > 1 && arg[0] == '-') {
            err << kParseCommand << ": unknown option '" << arg << "'\n";
            return std::nullopt;
        } else if (options.code) {
            err << kParseCommand << ": expected one CODE argument (quote the level code)\n";
            return std::nullopt;
        } else {
            options.code = arg;
        }
    }
    if (!options.code) {
        err << kParseCommand
            << ": missing CODE (a level code, or - to read it from standard "
               "input)\n";
        return std::nullopt;
    }
    return options;
}

/// All of standard input without one trailing line break.
std::string ReadCodeFromInput(std::istream& in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
    }
    return text;
}

/// The first column entry that fails on its own, for pointing the designer at it.
std::optional<std::size_t> FailingEntry(const std::vector<std::string_view>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        try {
            LevelConfigParser::ParseArgument(entries[i]);
        } catch (const GameException&) {
            return i;
        }
    }
    return std::nullopt;
}

void ReportFailure(const std::string& code, const GameException& failure, std::ostream& err) {
    err << kParseCommand << ": " << failure.what() << "\n";
    const auto entries = LevelConfigParser::ColumnEntries(code);
    if (const auto failing = FailingEntry(entries)) {
        err << "  in column entry " << *failing + 1 << ": \""
            << LevelCodeCheck::Printable(entries[*failing]) << "\"\n";
    }
}

// --- the readable form ------------------------------------------------------------------

std::string Cell(const LevelItemGroup& group, std::size_t slot) {
    if (slot >= group.LevelItems.size())
        return "";
    const LevelItem& item = group.LevelItems[slot];
    return item.LevelItemType == LevelItemType::Space ? "-" : LevelCodeCheck::Describe(item);
}

void AppendPadded(std::string& line, const std::string& text, std::size_t width) {
    line += text;
    line.append(width - std::min(width, LevelCodeCheck::Width(text)) + 2, ' ');
}

void PrintTable(const LevelDefinition& level, std::ostream& out) {
    std::size_t slots = 0;
    for (const auto& group : level.Groups) slots = std::max(slots, group.LevelItems.size());
    std::vector<std::vector<std::string>> rows(slots + 1);
    rows[0].push_back("slot");
    for (std::size_t slot = 0; slot < slots; ++slot)
        rows[slot + 1].push_back(std::to_string(slot + 1));
    for (const auto& group : level.Groups) {
        rows[0].push_back(LevelCodeCheck::Printable(group.GroupName));
        for (std::size_t slot = 0; slot < slots; ++slot)
            rows[slot + 1].push_back(Cell(group, slot));
    }
    std::vector<std::size_t> widths(rows[0].size(), 0);
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], LevelCodeCheck::Width(row[c]));
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) AppendPadded(line, row[c], widths[c]);
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
    }
}

void PrintSummary(LevelDefinition& level, std::ostream& out) {
    std::size_t slots = 0;
    for (const auto& group : level.Groups) slots = std::max(slots, group.LevelItems.size());
    const LevelItemGroup* platforms = level.FindGroup(LevelItemGroupName::PLATFORM);
    const auto countable =
        platforms ? std::count_if(platforms->LevelItems.begin(), platforms->LevelItems.end(),
                                  [](const LevelItem& item) { return item.IsCountable; })
                  : 0;
    out << slots << " slot(s) in " << level.Groups.size() << " group(s); " << countable
        << " countable platform(s) in P\n";
}

void PrintReadable(const std::string& code, LevelDefinition& level, std::ostream& out) {
    PrintSummary(level, out);
    if (!level.Groups.empty()) {
        out << "\n";
        PrintTable(level, out);
    }
    const auto warnings = LevelCodeCheck::Check(code);
    out << "\n";
    if (warnings.empty()) {
        out << "no warnings\n";
        return;
    }
    out << warnings.size() << " warning(s):\n";
    for (const auto& warning : warnings) out << "  warning: " << warning << "\n";
}

int RunParse(ToolInvocation& call) {
    const auto options = ReadParseOptions(call.args, call.err);
    if (!options) {
        call.err << "usage: tovrin-tool level parse [--json] CODE   (see --help)\n";
        return 1;
    }
    const std::string code = *options->code == "-" ? ReadCodeFromInput(call.in) : *options->code;
    try {
        LevelDefinition level = LevelConfigParser::Parse(code);
        if (options->json) {
            call.out << LevelDefinitionToJson(level) << "\n";
        } else {
            PrintReadable(code, level, call.out);
        }
    } catch (const GameException& failure) {
        ReportFailure(code, failure, call.err);
        return 1;
    }
    return 0;
}

const ToolCommandRegistration parse{
    {{"level", "parse"},
     "level parse [--json] CODE",
     "Parses a level code as the game does and shows what each slot of the level holds.\n"
     "CODE is one argument (quote it in the shell); - reads it from standard input, without\n"
     "its final line break.\n"
     "\n"
     "A level code lists the slots from left to right. Column entries are separated by \":\",\n"
     "the item codes of one entry by \"|\". An item code is a group letter (P platforms,\n"
     "C coins, A accessories), an identifier and its arguments in brackets, shown here with\n"
     "the group they belong in (h is the height in world units):\n"
     "  PN(h[,size])        static platform; size s, m (default) or l\n"
     "  PF(h[,size])        falling platform\n"
     "  PM(h[,dir[,size]])  moving platform; dir 0 horizontal (default) or 1 vertical\n"
     "  PG(h)               goal platform\n"
     "  PS(h,inv)           spike; inv greater than 0 points it down\n"
     "  PMS(h,inv[,dir])    moving spike\n"
     "  CC(h)               coin\n"
     "  ATH(h)              tutorial hand\n"
     "  P0, C0, A0          empty slot\n"
     "An entry with a single code gets empty C and A slots; write all three (P|C|A) to place\n"
     "a coin or a hand in that column. Spaces are removed before an entry is read, so write\n"
     "PN(1.5,s), not PN 1.5 s.\n"
     "\n"
     "Output: a table of the slots (\"-\" is an empty slot) and warnings: misaligned columns,\n"
     "unknown item codes, items no template can place, no goal platform, fewer than two\n"
     "countable platforms. With --json, the parsed level as one JSON object instead.\n"
     "A code that does not parse prints the parser's message on standard error; exit status 1.\n"
     "\n"
     "example:\n"
     "  tovrin-tool level parse 'PN(0):PN(1.5,s)|CC(3)|A0:PM(-1,1,l):PF(0.5):PS(2,1):PG(0)'\n"
     "  echo 'PN(0):PG(0)' | tovrin-tool level parse --json -\n",
     RunParse}};

}  // namespace
}  // namespace tovrin::tool
