// Several games in one process: each App::Run makes its own Engine, and nothing of one run
// (the level it was asked for, the player's first-level state, the statistics, the screens)
// reaches the next. Each run of the same level with the same replay gives the summary the
// built `tovrin` gives when it runs alone in its process, whichever run came before it.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/App.h"
#include "engine/core/Engine.h"
#include "engine/storage/TemporaryFolder.h"

#ifndef TOVRIN_EXECUTABLE
#error "TOVRIN_EXECUTABLE names the built game"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 700;

/// A run of one level, by its command-line options.
struct LevelRun {
    const char* name;
    std::vector<std::string> level;
};

/// A new player's first level (its lessons start it), the main screen a new player sees, and
/// a flat level from a level code.
const LevelRun kRuns[] = {
    {"first level", {"--level", "1"}},
    {"main screen", {}},
    {"level code", {"--level-code", "PN(0):PN(0):PN(0)|CC(1)|A0:PN(0):PN(0):PN(0):PG(0)"}},
};

class EnginesInOneProcessTest : public ::testing::Test {
  protected:
    /// Taps held for 8 frames, one every 30 frames: launches and flaps that land the bird on
    /// a few platforms (and pass the first level's lessons that need a tap).
    EnginesInOneProcessTest() {
        std::ofstream replay(Replay());
        replay << "# a tap every half second\n";
        for (int frame = 150; frame < kFrames - 30; frame += 30)
            replay << frame << " press flap\n" << frame + 8 << " release flap\n";
    }

    fs::path Replay() const { return folder_.path() / "flaps.txt"; }

    /// The options of a headless run of `run` from a fresh data folder, offline.
    std::vector<std::string> Options(const LevelRun& run) {
        const fs::path data = folder_.path() / ("data-" + std::to_string(++runs_));
        std::vector<std::string> options = {
            "--headless", "--summary",          "--frames",     std::to_string(kFrames),
            "--replay",   Replay().string(),    "--data-dir",   data.string(),
            "--server",   "http://127.0.0.1:9", "--log-server", "http://127.0.0.1:9"};
        options.insert(options.end(), run.level.begin(), run.level.end());
        return options;
    }

    static std::string LastLine(const std::string& text) {
        std::istringstream lines(text);
        std::string line, last;
        while (std::getline(lines, line))
            if (!line.empty())
                last = line;
        return last;
    }

    /// The summary of `run` played by the built game, alone in a process of its own.
    std::string SummaryAlone(const LevelRun& run) {
        const fs::path out = folder_.path() / "alone.out";
        std::string command = std::string(TOVRIN_EXECUTABLE);
        for (const std::string& option : Options(run)) command += " '" + option + "'";
        command += " >'" + out.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out);
        return LastLine({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }

    /// The summary of `run` played by App::Run in this process (after whatever ran before).
    std::string SummaryInThisProcess(const LevelRun& run) {
        std::ostringstream out, err;
        EXPECT_EQ(tovrin::app::App(out, err).Run(Options(run)), 0) << err.str();
        EXPECT_EQ(engine::Engine::CurrentOrNull(), nullptr) << "the run's engine is gone";
        return LastLine(out.str());
    }

    engine::TemporaryFolder folder_{"tovrin-engines"};
    int runs_ = 0;
};

TEST_F(EnginesInOneProcessTest, EachRunGivesTheSummaryOfARunAloneInEitherOrder) {
    std::map<std::string, std::string> alone;
    for (const LevelRun& run : kRuns) {
        alone[run.name] = SummaryAlone(run);
        ASSERT_NE(alone[run.name].find("\"landings\""), std::string::npos) << alone[run.name];
        EXPECT_EQ(alone[run.name].find("\"platformIndex\":0,"), std::string::npos)
            << "the taps carry the bird on: " << alone[run.name];
    }
    // Every run after every other one (and after itself): A then B and B then A for each pair.
    for (const LevelRun& first : kRuns) {
        for (const LevelRun& second : kRuns) {
            for (const LevelRun* run : {&first, &second}) {
                SCOPED_TRACE(::testing::Message()
                             << run->name << " in the order " << first.name << ", " << second.name);
                EXPECT_EQ(SummaryInThisProcess(*run), alone[run->name]);
            }
        }
    }
}

}  // namespace
