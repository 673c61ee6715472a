// tovrin-tool level check: what `level parse` reports about a level code, and whether the
// autoplay bot can finish the level, so a designer learns at once if a new level is winnable.
// The level is played headless in this process, from a fresh data folder removed afterwards,
// with the built-in tables and no network (the servers point at a closed local port).

#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/tool/ToolCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "remote/ServerOverrides.h"
#include "scenes/GameScenes.h"
#include "tools/autoplay/AutoplayBot.h"

namespace tovrin::tool {
namespace {

constexpr const char* kCheckCommand = "tovrin-tool level check";
/// Ten minutes of play at 60 frames a second: longer than any level takes.
constexpr long long kFrameLimit = 60LL * 60 * 10;
/// A bird that reaches no new platform for a minute of play has no way on.
constexpr long long kStuckFrames = 60LL * 60;
/// Servers of the check's run: a closed local port, so nothing goes out.
constexpr const char* kOfflineHost = "http://127.0.0.1:9";
/// The tag of the game's log lines that say why a level could not be started.
constexpr std::string_view kStartTag = "GameStart>";
/// Exit status when the code parses but the bot could not finish the level.
constexpr int kNotWon = 2;

struct CheckOptions {
    bool json = false;
    std::optional<std::string> code;  ///< as given ("-" for standard input)
};

std::optional<CheckOptions> ReadCheckOptions(const std::vector<std::string>& args,
                                             std::ostream& err) {
    CheckOptions options;
    bool onlyOperands = false;
    for (const std::string& arg : args) {
        if (!onlyOperands && arg == "--") {
            onlyOperands = true;
        } else if (!onlyOperands && arg == "--json") {
            options.json = true;
        } else if (!onlyOperands && arg.size() > 1 && arg[0] == '-') {
            err << kCheckCommand << ": unknown option '" << arg << "'\n";
            return std::nullopt;
        } else if (options.code) {
            err << kCheckCommand << ": expected one CODE argument (quote the level code)\n";
            return std::nullopt;
        } else {
            options.code = arg;
        }
    }
    if (!options.code) {
        err << kCheckCommand
            << ": missing CODE (a level code, or - to read it from standard "
               "input)\n";
        return std::nullopt;
    }
    return options;
}

std::string ReadCode(std::istream& in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

const ToolCommand* FindRegistered(const std::vector<std::string>& path) {
    for (const ToolCommand& command : ToolCommands()) {
        if (command.path == path)
            return &command;
    }
    return nullptr;
}

/// The report of `level parse` for `code` (its JSON with `json`); nullopt, with the parse
/// command's message on `err`, when the code does not parse.
std::optional<std::string> ParseReport(const std::string& code, bool json, std::ostream& err) {
    const ToolCommand* parse = FindRegistered({"level", "parse"});
    if (!parse) {
        err << kCheckCommand << ": the level parse command is missing from this build\n";
        return std::nullopt;
    }
    std::istringstream noInput;
    std::ostringstream report;
    std::vector<std::string> args;
    if (json)
        args.push_back("--json");
    args.push_back("--");
    args.push_back(code);
    ToolInvocation inner{args, noInput, report, err};
    if (parse->run(inner) != 0)
        return std::nullopt;
    return report.str();
}

struct Verdict {
    std::optional<autoplay::LevelResult> Result;
    long long Frames = 0;
    bool Finished = false;
    /// Error lines the game logged (a level that would not start says why).
    std::vector<std::string> Errors;
    /// The furthest slot the bird stood on.
    std::int32_t FurthestSlot = -1;
    bool Won() const { return Result && Result->Won; }
};

Verdict PlayWithBot(const std::string& code) {
    const engine::TemporaryFolder data("tovrin-level-check");
    engine::DataPaths::SetPersistentDataPath(data.path());
    ServerOverrides::SetGameServicesHost(kOfflineHost);
    ServerOverrides::SetLogServerHost(kOfflineHost);
    Verdict verdict;
    engine::LogCapture log;
    {
        engine::Engine engine(engine::EngineSettings{});
        LevelLaunchRequest::RequestLevelCode(code);
        engine::Screen::SetResolution(engine::RenderTarget::kDefaultWidth,
                                      engine::RenderTarget::kDefaultHeight);
        RegisterGameScenes(engine.sceneRegistry());
        RegisterStartHooks(engine);
        autoplay::AutoplayOptions options;
        options.Scope = autoplay::AutoplayScope::LevelCode;
        std::unique_ptr<autoplay::AutoplayBot> bot = autoplay::AutoplayBot::Attach(engine, options);
        engine.Start();
        std::int32_t furthest = -1;
        long long progressFrame = 0;
        while (!engine.QuitRequested() && verdict.Frames < kFrameLimit &&
               verdict.Frames - progressFrame < kStuckFrames) {
            engine.Step();
            ++verdict.Frames;
            if (bot->flightStats().FurthestSlot > furthest) {
                furthest = bot->flightStats().FurthestSlot;
                progressFrame = verdict.Frames;
            }
        }
        if (!bot->results().levels().empty())
            verdict.Result = bot->results().levels().front();
        verdict.FurthestSlot = bot->flightStats().FurthestSlot;
        verdict.Finished = bot->done();
        bot.reset();
        if (!engine.QuitRequested())
            engine.Quit();
    }
    for (const engine::LogEntry& entry : log.entries()) {
        if (entry.level == engine::LogLevel::Error && entry.text.starts_with(kStartTag))
            verdict.Errors.push_back(entry.text);
    }
    return verdict;
}

std::string Seconds(long long frames) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << static_cast<double>(frames) / 60.0 << " s";
    return text.str();
}

void PrintVerdict(const Verdict& verdict, std::ostream& out) {
    out << "\n";
    if (!verdict.Result || !verdict.Result->Started) {
        if (verdict.Result)
            out << "bot: the level did not start\n";
        else
            out << "bot: not won: it found no way on from slot " << verdict.FurthestSlot + 1 << " ("
                << verdict.Frames << " frames played)\n";
        for (const std::string& line : verdict.Errors) out << "  " << line << "\n";
        return;
    }
    const autoplay::LevelResult& r = *verdict.Result;
    if (r.Won) {
        out << "bot: won, " << r.LivesUsed() << " of " << r.MaxLives << " lives lost, "
            << r.Landings << " landings (" << r.PerfectLandings << " perfect), " << r.Frames
            << " frames (" << Seconds(r.Frames) << " of play)\n";
    } else {
        out << "bot: not won, all " << r.MaxLives << " lives lost after " << r.Landings
            << " landings, " << r.Frames << " frames (" << Seconds(r.Frames) << " of play)\n";
    }
}

std::string VerdictJson(const Verdict& verdict) {
    const bool started = !verdict.Result || verdict.Result->Started;
    std::string json = std::string("{\"won\":") + (verdict.Won() ? "true" : "false") +
                       ",\"started\":" + (started ? "true" : "false");
    if (verdict.Result && verdict.Result->Started) {
        const autoplay::LevelResult& r = *verdict.Result;
        json += ",\"maxLives\":" + std::to_string(r.MaxLives) +
                ",\"livesUsed\":" + std::to_string(r.LivesUsed()) +
                ",\"landings\":" + std::to_string(r.Landings) +
                ",\"perfectLandings\":" + std::to_string(r.PerfectLandings) +
                ",\"frames\":" + std::to_string(r.Frames);
    } else if (started) {
        json += ",\"frames\":" + std::to_string(verdict.Frames);
    }
    return json + ",\"furthestSlot\":" + std::to_string(verdict.FurthestSlot + 1) + "}";
}

int RunCheck(ToolInvocation& call) {
    const std::optional<CheckOptions> options = ReadCheckOptions(call.args, call.err);
    if (!options) {
        call.err << "usage: tovrin-tool level check [--json] CODE   (see --help)\n";
        return 1;
    }
    const std::string code = *options->code == "-" ? ReadCode(call.in) : *options->code;
    const std::optional<std::string> report = ParseReport(code, options->json, call.err);
    if (!report)
        return 1;
    Verdict verdict;
    try {
        verdict = PlayWithBot(code);
    } catch (const std::exception& failure) {
        call.err << kCheckCommand << ": the level could not be played: " << failure.what() << "\n";
        return 1;
    }
    if (options->json) {
        std::string level = *report;
        while (!level.empty() && (level.back() == '\n' || level.back() == '\r')) level.pop_back();
        call.out << "{\"level\":" << level << ",\"bot\":" << VerdictJson(verdict) << "}\n";
    } else {
        call.out << *report;
        PrintVerdict(verdict, call.out);
    }
    return verdict.Won() ? 0 : kNotWon;
}

const ToolCommandRegistration check{
    {{"level", "check"},
     "level check [--json] CODE",
     "Shows what `level parse` shows for a level code, then lets the autoplay bot play the\n"
     "level headless (from a fresh data folder, with the built-in tables, offline) and tells\n"
     "whether it could finish it: won or not, the lives it lost and the frames it took.\n"
     "CODE is one argument (quote it in the shell); - reads it from standard input.\n"
     "\n"
     "With --json, one JSON object: {\"level\": the parsed level as `level parse --json`\n"
     "prints it, \"bot\": {\"won\", \"started\", \"maxLives\", \"livesUsed\", \"landings\",\n"
     "\"perfectLandings\", \"frames\", \"furthestSlot\"}} (slots numbered from 1, as in the\n"
     "table; a level that did not start has only won, started and furthestSlot).\n"
     "\n"
     "Exit status: 0 when the bot won the level, 2 when the code parses but the bot could not\n"
     "win it, 1 when the code does not parse (the parser's message on standard error).\n"
     "\n"
     "example:\n"
     "  tovrin-tool level check 'PN(0):PN(0):P0:PN(0.5):PM(0):PN(0):PG(0)'\n",
     RunCheck}};

}  // namespace
}  // namespace tovrin::tool
