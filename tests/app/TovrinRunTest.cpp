// Whole runs of the built game: a level built from a level code, played from a replay while
// recording, then played again from the recording, gives the same summary to the bit; and the
// level options' failures.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/TemporaryFolder.h"

#ifndef TOVRIN_EXECUTABLE
#error "TOVRIN_EXECUTABLE names the built game"
#endif

namespace {

namespace fs = std::filesystem;

/// A flat level: start, five platforms, the goal; a coin above the third slot.
constexpr const char* kLevelCode = "PN(0):PN(0):PN(0)|CC(1)|A0:PN(0):PN(0):PN(0):PG(0)";
// Long enough to take in the last scripted input, the back key's release at frame 801, with 98
// frames after it.
constexpr int kFrames = 900;

// The status stays -1 unless the game exited normally, so a crash cannot be mistaken for exit code
// 0 or 1.
struct RunResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

class TovrinRunTest : public ::testing::Test {
  protected:
    // Wraps the text in single quotes for the shell. An inner quote closes the string, adds an
    // escaped quote and reopens it, so a'b becomes 'a'\''b'. Level codes need this because they
    // contain | and parentheses.
    static std::string Quote(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Runs the game headless with a fresh data folder named `name` and no reachable server.
    RunResult Run(const std::string& name, const std::vector<std::string>& args) {
        // The name keys the data folder and both output files, so two runs within one test need
        // different names to keep the second from starting with the first one's saved data.
        const fs::path data = folder_ / (name + "-data");
        const fs::path out = folder_ / (name + ".out");
        const fs::path err = folder_ / (name + ".err");
        std::string command = Quote(TOVRIN_EXECUTABLE) +
                              " --headless --summary --server http://127.0.0.1:9"
                              " --log-server http://127.0.0.1:9 --data-dir " +
                              Quote(data.string());
        // Each argument is quoted on its own, so an empty one still reaches the game as an empty
        // argument instead of vanishing.
        for (const std::string& arg : args) command += " " + Quote(arg);
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        // The call blocks until the game has ended, so both output files are complete when they
        // are read below.
        const int status = std::system(command.c_str());
        RunResult result;
        // The exit code is only meaningful after a normal exit; a run ended by a signal gives -1.
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadAll(out);
        result.err = ReadAll(err);
        return result;
    }

    /// The summary line (the last line of standard output).
    static std::string SummaryLine(const RunResult& run) {
        std::istringstream lines(run.out);
        std::string line;
        std::string last;
        // Blank lines are skipped, so a trailing one does not hide the summary. Output without
        // text gives an empty string.
        while (std::getline(lines, line)) {
            if (!line.empty())
                last = line;
        }
        return last;
    }
    // Returns the first integer that follows the quoted key anywhere in the summary, nested
    // objects included. A missing key gives -1, which fails the checks for a positive count or an
    // exact 0. The key goes into the pattern unescaped, so it must hold no regex characters.
    static long long Number(const std::string& summary, const std::string& key) {
        const std::regex pattern("\"" + key + "\":(-?[0-9]+)");
        std::smatch match;
        return std::regex_search(summary, match, pattern) ? std::stoll(match[1]) : -1;
    }

    fs::path File(const std::string& name) const { return folder_ / name; }
    // Binary mode keeps the newlines as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a run opens it.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }

    /// Launch-and-flap taps (a press and its release in the same frame), one jump every 70
    /// frames once the bird takes input, then the back key.
    static std::string Taps() {
        std::ostringstream text;
        text << "# launch and flap\n";
        // Jump 0 taps at frames 200 and 215, jump 1 at 270 and 285, and jump 7 at 690 and 705.
        // Frames never decrease, as the replay format demands, and the back key follows at 800.
        for (int jump = 0; jump < 8; ++jump) {
            const int frame = 200 + jump * 70;
            text << frame << " press flap\n" << frame << " release flap\n";
            text << frame + 15 << " press flap\n" << frame + 15 << " release flap\n";
        }
        text << "800 press back\n801 release back\n";
        return text.str();
    }

    // Must stay declared before folder_, whose initialiser reads its path.
    engine::TemporaryFolder data_{"tovrin-run"};
    const fs::path folder_ = data_.path();
};

TEST_F(TovrinRunTest, ARecordedRunReplaysToTheSameSummary) {
    Write("taps.txt", Taps());
    const RunResult recorded =
        Run("record", {"--frames", std::to_string(kFrames), "--level-code", kLevelCode, "--replay",
                       File("taps.txt").string(), "--record", File("recorded.txt").string()});
    ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
    const std::string first = SummaryLine(recorded);
    // These checks make sure the first run really played: two summaries of a bird that never moved
    // would also be equal.
    EXPECT_GE(Number(first, "Success") + Number(first, "Perfect"), 3)
        << "the taps land the bird: " << first;
    EXPECT_GT(Number(first, "platformIndex"), 0) << first;
    EXPECT_GT(Number(first, "score"), 0) << first;
    EXPECT_EQ(Number(first, "coinsCollected"), 1) << "the coin above the third slot: " << first;

    // Press and release share frame 200, so the recording has to preserve their order as well as
    // their frames.
    const std::string recording = ReadAll(File("recorded.txt"));
    EXPECT_NE(recording.find("200 press flap\n200 release flap\n215 press flap\n"),
              std::string::npos)
        << recording;
    EXPECT_NE(recording.find("800 press back\n801 release back\n"), std::string::npos) << recording;

    // Same level and frame count but a new data folder, leaving the recording as the only thing
    // carried over from the first run.
    const RunResult replayed =
        Run("replay", {"--frames", std::to_string(kFrames), "--level-code", kLevelCode, "--replay",
                       File("recorded.txt").string()});
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.err;
    // The summaries are compared as text, so a difference in any printed digit fails.
    EXPECT_EQ(SummaryLine(replayed), first);
}

TEST_F(TovrinRunTest, TapsOnThePlayFieldFlapAndAreRecordedAsPointerEventsThatReplayTheSame) {
    // The taps of Taps() as clicks in the middle of the picture, on the play field.
    std::string clicks = std::regex_replace(Taps(), std::regex(" flap\n"), " pointer 270 600\n");
    // The back key lines are removed, so every remaining event comes from the pointer.
    clicks = std::regex_replace(clicks, std::regex("800 press back\n801 release back\n"), "");
    Write("clicks.txt", clicks);
    const RunResult recorded =
        Run("record", {"--frames", std::to_string(kFrames), "--level-code", kLevelCode, "--replay",
                       File("clicks.txt").string(), "--record", File("recorded.txt").string()});
    ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
    const std::string first = SummaryLine(recorded);
    EXPECT_GE(Number(first, "Success") + Number(first, "Perfect"), 3)
        << "the clicks flap the bird as the space key does: " << first;

    const std::string recording = ReadAll(File("recorded.txt"));
    EXPECT_NE(recording.find("200 press pointer 270 600\n200 release pointer 270 600\n"),
              std::string::npos)
        << recording;
    // A recorded flap next to its click would act twice on replay, once by itself and once through
    // the click.
    EXPECT_EQ(recording.find(" press flap"), std::string::npos)
        << "the flaps the clicks made are not written: the clicks make them again\n"
        << recording;

    const RunResult replayed =
        Run("replay", {"--frames", std::to_string(kFrames), "--level-code", kLevelCode, "--replay",
                       File("recorded.txt").string()});
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.err;
    EXPECT_EQ(SummaryLine(replayed), first);
}

TEST_F(TovrinRunTest, ARunWithDeathsAndRestartsReplaysToTheSameSummary) {
    // A gap at the third slot: the bird falls into it and starts again on its last platform.
    const std::string gapLevel = "PN(0):PN(0):P0:PN(0):PN(0):PG(0)";
    Write("taps.txt", Taps());
    const RunResult recorded =
        Run("record", {"--frames", std::to_string(kFrames), "--level-code", gapLevel, "--replay",
                       File("taps.txt").string(), "--record", File("recorded.txt").string()});
    ASSERT_EQ(recorded.exitStatus, 0) << recorded.err;
    const std::string first = SummaryLine(recorded);
    // Confirms that the bird did die; without a death the comparison below would say nothing about
    // restarts.
    EXPECT_NE(first.find(R"("died":true)"), std::string::npos) << first;
    const RunResult replayed = Run("replay", {"--frames", std::to_string(kFrames), "--level-code",
                                              gapLevel, "--replay", File("recorded.txt").string()});
    ASSERT_EQ(replayed.exitStatus, 0) << replayed.err;
    EXPECT_EQ(SummaryLine(replayed), first);
}

TEST_F(TovrinRunTest, WithoutInputTheRequestedLevelWaitsOnItsFirstPlatform) {
    const RunResult run = Run("idle", {"--frames", "400", "--level-code", kLevelCode});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string summary = SummaryLine(run);
    EXPECT_NE(summary.find(R"("landings":{"Success":0,"Perfect":0,"Failed":0})"), std::string::npos)
        << summary;
    // An exact 0 also proves that the key is present, since Number gives -1 for a missing one.
    EXPECT_EQ(Number(summary, "platformIndex"), 0) << summary;
    EXPECT_NE(summary.find(R"("died":false)"), std::string::npos) << summary;
    EXPECT_NE(summary.find("GameScreenUIScene"), std::string::npos) << "the level started";
}

struct UnplayableLevelCase {
    std::vector<std::string> option;
    const char* reason;
};

// A level that fails to build is not a fatal error: the run exits with 0, gives the reason on
// standard error and still prints a summary, which names the main screen and no game screen.
TEST_F(TovrinRunTest, ALevelThatCannotBeBuiltLeavesTheMainScreenAndSaysWhy) {
    const UnplayableLevelCase cases[] = {
        {{"--level", "999"}, "Cannot find level with ID: 999"},
        {{"--level-code", "PN(0)"}, "platformCount cannot be less than 1"},
        {{"--level-code", "PN(x)"}, "the level code does not read"},
    };
    // Numbers the runs, so each case gets its own data folder and output files.
    int run = 0;
    for (const UnplayableLevelCase& c : cases) {
        SCOPED_TRACE(c.option.back());
        std::vector<std::string> args = {"--frames", "400"};
        args.insert(args.end(), c.option.begin(), c.option.end());
        const RunResult result = Run("unplayable" + std::to_string(run++), args);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        const std::string summary = SummaryLine(result);
        EXPECT_NE(summary.find("MainScreenUIScene"), std::string::npos) << summary;
        EXPECT_EQ(summary.find("GameScreenUIScene"), std::string::npos) << "no level started";
    }
}

// Unlike an unplayable level, an unreadable replay ends with status 1, and the empty standard
// output shows that not even a summary was printed.
TEST_F(TovrinRunTest, AReplayThatDoesNotReadStopsTheRunBeforeItStarts) {
    Write("bad.txt", "10 press flap\n5 release flap\n");
    const RunResult run = Run("bad", {"--frames", "10", "--replay", File("bad.txt").string()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("line 2: frame 5 comes after frame 10"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// Covers two level options given together, a level number below 1, a word for a number, and empty
// values. Each must end with exactly 1, so a crash, reported as -1, does not pass for a rejected
// option.
TEST_F(TovrinRunTest, LevelOptionsAreCheckedWhenTheCommandLineIsRead) {
    EXPECT_EQ(Run("both", {"--level", "2", "--level-code", kLevelCode}).exitStatus, 1);
    EXPECT_EQ(Run("zero", {"--level", "0"}).exitStatus, 1);
    EXPECT_EQ(Run("word", {"--level", "two"}).exitStatus, 1);
    EXPECT_EQ(Run("empty", {"--level-code", ""}).exitStatus, 1);
    EXPECT_EQ(Run("record", {"--record", ""}).exitStatus, 1);
}

}  // namespace
