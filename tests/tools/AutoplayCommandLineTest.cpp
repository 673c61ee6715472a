// The bot from the command line: `tovrin --headless --autoplay` with a level code prints the
// summary's "levels" and "user" keys and ends by itself; the autoplay options refuse bad
// combinations; `tovrin-tool level check` adds the bot's verdict to the parse report, with an
// exit status that tells a won level from one the bot cannot finish or that does not start.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "progress/Json.h"
#include "tests/tools/GameRunSupport.h"

#if !defined(TOVRIN_EXECUTABLE) || !defined(TOVRIN_TOOL_EXECUTABLE)
#error "TOVRIN_EXECUTABLE and TOVRIN_TOOL_EXECUTABLE name the built programs"
#endif

namespace tovrin::test {
using namespace tovrin::autoplay;
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AutoplayCommandLineTest : public ::testing::Test {
  protected:
    /// Runs `program` with `args`, no reachable server, standard output and error kept.
    RunResult Run(const std::string& program, const std::vector<std::string>& args) {
        std::string command = Quote(program);
        for (const std::string& arg : args) command += " " + Quote(arg);
        const fs::path out = folder_.path() / "out.txt";
        const fs::path err = folder_.path() / "err.txt";
        command += " > " + Quote(out.string()) + " 2> " + Quote(err.string());
        const int status = std::system(command.c_str());
        RunResult result;
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadAll(out);
        result.err = ReadAll(err);
        return result;
    }
    RunResult RunGame(const std::vector<std::string>& args) {
        std::vector<std::string> all = {
            "--headless",        "--data-dir",         (folder_.path() / "data").string(),
            "--server",          "http://127.0.0.1:9", "--log-server",
            "http://127.0.0.1:9"};
        all.insert(all.end(), args.begin(), args.end());
        return Run(TOVRIN_EXECUTABLE, all);
    }

    /// The last line of the output, read as JSON.
    static JsonValue SummaryOf(const RunResult& run) {
        std::string text = run.out;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return Json::Deserialize(text.substr(text.rfind('\n') + 1));
    }

    TemporaryFolder folder_;
};

constexpr const char* kWinnableCode = "PN(0):PN(0):P0:PN(0.5):PM(0):PN(0):PG(0)";
/// After the spike the only platform stands 11 high, right under the top of the level, and
/// two more spikes follow: no flight from the slot before the first spike lands anywhere.
constexpr const char* kUnwinnableCode = "PN(0):PN(0):PS(0,0):PN(11):PS(0,0):PS(0,0):PG(0)";
/// Too few platforms: the game refuses to start it.
constexpr const char* kRefusedCode = "PN(0):PX(0)";

TEST_F(AutoplayCommandLineTest, ALevelCodeRunPrintsTheLevelsAndTheUserAndEndsByItself) {
    const RunResult run = RunGame({"--autoplay", "--level-code", kWinnableCode, "--summary"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const JsonValue summary = SummaryOf(run);
    const JsonDictionary* root = summary.AsDictionary();
    ASSERT_NE(root, nullptr) << run.out;
    const JsonValue* levels = root->Find("levels");
    ASSERT_TRUE(levels && levels->AsList() && levels->AsList()->size() == 1) << run.out;
    const JsonDictionary* level = levels->AsList()->front().AsDictionary();
    ASSERT_NE(level, nullptr);
    for (const char* key : {"level", "won", "remainingLives", "landings", "perfectLandings",
                            "score", "coinReward", "stars", "frames"}) {
        EXPECT_TRUE(level->Contains(key)) << key << " in " << run.out;
    }
    EXPECT_EQ(*level->Find("won"), JsonValue(true));
    EXPECT_EQ(*level->Find("level"), JsonValue(std::int64_t{0}));
    const JsonValue* user = root->Find("user");
    ASSERT_TRUE(user && user->AsDictionary()) << run.out;
    for (const char* key : {"coins", "stars", "completedLevels", "highscore"})
        EXPECT_TRUE(user->AsDictionary()->Contains(key)) << key << " in " << run.out;
}

struct RefusedCase {
    std::vector<std::string> args;
    const char* message;
};

TEST_F(AutoplayCommandLineTest, RefusesAutoplayOptionsThatDoNotFitTogether) {
    const RefusedCase cases[] = {
        {{"--world", "2"}, "need --autoplay"},
        {{"--all-levels"}, "need --autoplay"},
        {{"--autoplay", "--world", "1", "--all-levels"}, "give one of"},
        {{"--autoplay", "--level", "3", "--world", "1"}, "give one of"},
        {{"--autoplay", "--world", "0"}, "--world needs a world id"},
        {{"--autoplay", "--world", "two"}, "--world needs a world id"},
    };
    for (const RefusedCase& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) line += arg + " ";
        SCOPED_TRACE(line);
        const RunResult run = RunGame(c.args);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

struct CheckCase {
    const char* code;
    int exitStatus;
    const char* verdict;
};

TEST_F(AutoplayCommandLineTest, LevelCheckTellsWhetherTheBotCanFinishTheLevel) {
    const CheckCase cases[] = {
        {kWinnableCode, 0, "bot: won, 0 of 3 lives lost"},
        {kUnwinnableCode, 2, "bot: not won: it found no way on from slot 2"},
        {kRefusedCode, 2, "bot: the level did not start"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.code);
        const RunResult run = Run(TOVRIN_TOOL_EXECUTABLE, {"level", "check", c.code});
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        EXPECT_NE(run.out.find("slot  P"), std::string::npos) << "the parse table\n" << run.out;
        EXPECT_NE(run.out.find(c.verdict), std::string::npos) << run.out;
    }
}

TEST_F(AutoplayCommandLineTest, LevelCheckInJsonNestsTheParsedLevelAndTheVerdict) {
    const RunResult run = Run(TOVRIN_TOOL_EXECUTABLE, {"level", "check", "--json", kWinnableCode});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const JsonValue value = Json::Deserialize(run.out);
    const JsonDictionary* root = value.AsDictionary();
    ASSERT_NE(root, nullptr) << run.out;
    ASSERT_TRUE(root->Contains("level"));
    const JsonValue* bot = root->Find("bot");
    ASSERT_TRUE(bot && bot->AsDictionary()) << run.out;
    EXPECT_EQ(*bot->AsDictionary()->Find("won"), JsonValue(true));
    EXPECT_TRUE(bot->AsDictionary()->Contains("livesUsed"));
    EXPECT_TRUE(bot->AsDictionary()->Contains("frames"));
}

TEST_F(AutoplayCommandLineTest, LevelCheckOfACodeThatDoesNotParseFailsWithTheParsersMessage) {
    const RunResult run = Run(TOVRIN_TOOL_EXECUTABLE, {"level", "check", "PN("});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("tovrin-tool level parse"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tovrin::test
