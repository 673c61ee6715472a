// The game flow's way to the screens: requests go to the screens installed in the running
// engine, in the order the flow makes them, and do nothing without screens.

#include "gameplay/flow/GameScreens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "frame/CommandProcessor.h"
#include "gameplay/flow/UISwapCommand.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Screens that write down what they were asked.
class RecordingScreens : public GameScreens {
  public:
    // The calls go into one list, so a test can check the order between showing and unloading as
    // well as the calls themselves.
    void ShowState(UIState state) override { calls.push_back("show " + Name(state)); }
    void UnloadState(UIState state) override { calls.push_back("unload " + Name(state)); }
    void ShowCoinCounter() override { calls.push_back("coins"); }
    void HandleTutorialStarted() override { calls.push_back("tutorial"); }

    std::vector<std::string> calls;

  private:
    // The state is written as its enum number: Main reads 100, Game 200, Win 300 and GameOver 400
    // in the expected calls below.
    static std::string Name(UIState state) { return std::to_string(static_cast<int>(state)); }
};

class GameScreensTest : public ::testing::Test {
  protected:
    // Registered scenes and start hooks are off, so no screens are installed except those a test
    // installs.
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        return settings;
    }
    // Held by pointer so that a test can end the engine and start another while the fixture lives
    // on.
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(Settings());
    RecordingScreens screens;
};

TEST_F(GameScreensTest, WithoutInstalledScreensEveryRequestDoesNothing) {
    EXPECT_EQ(GameScreens::Installed(), nullptr);
    // Show reports through its result whether any screens took the request; Swap has no such
    // result and simply does nothing.
    EXPECT_FALSE(GameScreens::Show(UIState::Win));
    GameScreens::Swap(UIState::Main, UIState::Game);
    EXPECT_THAT(screens.calls, IsEmpty());
}

TEST_F(GameScreensTest, RequestsReachTheInstalledScreensInTheirOrder) {
    GameScreens::Install(screens);
    ASSERT_EQ(GameScreens::Installed(), &screens);
    EXPECT_TRUE(GameScreens::Show(UIState::GameOver));
    // A swap unloads the old state before it shows the new one, hence "unload 100" ahead of "show
    // 200".
    GameScreens::Swap(UIState::Main, UIState::Game);
    EXPECT_THAT(screens.calls, ElementsAre("show 400", "unload 100", "show 200"));
}

TEST_F(GameScreensTest, OnlyTheInstalledScreensCanUninstallThemselves) {
    RecordingScreens others;
    GameScreens::Install(screens);
    // An uninstall from screens that are not the installed ones is ignored, so screens that were
    // replaced cannot remove their successor when they go away.
    GameScreens::Uninstall(others);
    EXPECT_EQ(GameScreens::Installed(), &screens);
    GameScreens::Install(others);
    EXPECT_EQ(GameScreens::Installed(), &others) << "the last installed wins";
    GameScreens::Uninstall(others);
    EXPECT_EQ(GameScreens::Installed(), nullptr);
}

TEST_F(GameScreensTest, EachEngineHasScreensOfItsOwn) {
    GameScreens::Install(screens);
    // The installation belongs to the running engine. The screens object itself still exists here,
    // but it is no longer reachable through GameScreens.
    engine_.reset();
    EXPECT_EQ(GameScreens::Installed(), nullptr) << "no engine, no screens";
    engine_ = std::make_unique<engine::Engine>(Settings());
    EXPECT_EQ(GameScreens::Installed(), nullptr) << "a new engine starts without screens";
}

TEST_F(GameScreensTest, ASwapCommandSwapsAndCompletesAtOnceWithOrWithoutScreens) {
    // The pass without screens must come first, because nothing uninstalls them afterwards. It
    // records no call, so the single unload and show expected at the end stem from the second
    // pass.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "with screens" : "without screens");
        if (installed)
            GameScreens::Install(screens);
        CommandProcessor processor;
        bool done = false;
        processor.Add(std::make_shared<UISwapCommand>(UIState::Win, UIState::Main))
            .SetCompleteCallback(
                CommandProcessor::CompleteCallback([&done](CommandProcessor&) { done = true; }));
        // No engine frame is run: the command has to complete within Process, with or without
        // screens, or a waiting flow would stall.
        processor.Process();
        EXPECT_TRUE(done);
    }
    EXPECT_THAT(screens.calls, ElementsAre("unload 300", "show 100"));
}

}  // namespace
}  // namespace tovrin::test
