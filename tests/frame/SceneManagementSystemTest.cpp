/*
 * Exercises scene requests by name and by index, first through the static SceneManagementSystem
 * calls and then through commands run by a CommandProcessor. A request only starts the work: a
 * runner registered as a singleton carries it across frames, so the tests let frames pass before
 * they compare the loaded scene names. Requests that can't be met, such as an unknown scene or no
 * usable runner, leave the scenes as they were.
 */
#include "frame/SceneManagementSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/AsyncOperationSystem.h"
#include "frame/CommandProcessor.h"
#include "frame/LoadInternalFrameworksCommand.h"
#include "frame/LoadSceneCommand.h"
#include "frame/SingletonInstance.h"
#include "frame/UnloadSceneCommand.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

class SceneManagementSystemTest : public test::FrameTest {
  protected:
    // Base is loaded directly, without the system under test, so every test starts from the same
    // single scene. The host is created while Base is active but has to outlive it, since later
    // single-mode loads drop Base and further requests must still find the runner. Its
    // registration keeps it across loads by default.
    SceneManagementSystemTest() {
        AddScene(0, "Base", [](engine::Scene&) {});
        AddScene(1, "Menu", [](engine::Scene&) {});
        AddScene(2, "Popup", [](engine::Scene&) {});
        engine::SceneManager::LoadScene(0);
        host_ = engine::GameObject::Create("Host");
        SingletonInstance::RegisterOnObject(host_->AddComponent<AsyncOperationSystem>());
    }

    // Gives pending loads and unloads eight frames to finish. Scene names read before this may
    // still show the old state.
    void Settle() { engine().RunFrames(8); }

    engine::Ref<engine::GameObject> host_;
};

TEST_F(SceneManagementSystemTest, LoadsBySingleAndAdditiveModeByIndexOrName) {
    SceneManagementSystem::LoadSceneAsync(1);
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Menu"});
    SceneManagementSystem::LoadSceneAsync("Base");
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Base"});
    SceneManagementSystem::LoadSceneAdditiveAsync("Menu");
    // The second request is made while the first is still pending. Neither cancels the other, and
    // the scenes end up in request order.
    SceneManagementSystem::LoadSceneAdditiveAsync(2);
    Settle();
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"Base", "Menu", "Popup"}));
}

TEST_F(SceneManagementSystemTest, LoadingASceneThatIsLoadedAlreadyDoesNothing) {
    SceneManagementSystem::LoadSceneAdditiveAsync("Menu");
    Settle();
    // Also a single-mode load: the scene is there, so the request ends without unloading.
    SceneManagementSystem::LoadSceneAdditiveAsync(0);
    SceneManagementSystem::LoadSceneAdditiveAsync("Base");
    SceneManagementSystem::LoadSceneAsync("Menu");
    SceneManagementSystem::LoadSceneAsync(1);
    Settle();
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"Base", "Menu"}));
}

TEST_F(SceneManagementSystemTest, UnloadRemovesOnlyALoadedScene) {
    SceneManagementSystem::UnloadScene("Menu");  // not loaded: nothing
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Base"});
    SceneManagementSystem::LoadSceneAdditiveAsync("Menu");
    Settle();
    SceneManagementSystem::UnloadScene("Menu");
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Base"});
}

TEST_F(SceneManagementSystemTest, UnknownScenesAreIgnoredAndTheFrameLoopGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> request;
    };
    const Case cases[] = {
        {"unknown name", [] { SceneManagementSystem::LoadSceneAsync("Nowhere"); }},
        {"unknown name, additive", [] { SceneManagementSystem::LoadSceneAdditiveAsync("Nope"); }},
        {"unknown index", [] { SceneManagementSystem::LoadSceneAsync(42); }},
        {"unload unknown", [] { SceneManagementSystem::UnloadScene("Nowhere"); }},
    };
    // The cases share one engine, and Base must still be the only scene after each, so a request
    // that did damage shows up under its own trace name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        Settle();
        EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Base"});
    }
    EXPECT_FALSE(SceneManagementSystem::IsSceneLoaded(42));
    EXPECT_FALSE(SceneManagementSystem::IsSceneLoaded("Nowhere"));
    EXPECT_TRUE(SceneManagementSystem::IsSceneLoaded(0));
    EXPECT_TRUE(SceneManagementSystem::IsSceneLoaded("Base"));
}

TEST_F(SceneManagementSystemTest, WithoutARunnerOrWithItInactiveNothingLoads) {
    // An inactive host keeps its registration but its runner starts nothing. Destroying the host
    // below covers the other case, where no runner can be found at all.
    host_->SetActive(false);
    SceneManagementSystem::LoadSceneAdditiveAsync("Menu");
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Base"});

    engine::DestroyImmediate(*host_);
    SceneManagementSystem::LoadSceneAdditiveAsync("Menu");
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"Base"});
}

TEST_F(SceneManagementSystemTest, SceneCommandsRequestTheirWorkAndCompleteAtOnce) {
    struct Case {
        const char* name;
        std::shared_ptr<CommandBase> command;
        std::vector<std::string> scenesAfter;
    };
    // The rows build on each other, because scenesAfter is the state left by all rows so far. Base
    // gains Menu, then Popup, loses Popup again, is replaced by Popup alone, and then returns
    // alone. Moving or adding a row changes what the rows after it must expect.
    const Case cases[] = {
        {"additive by name", std::make_shared<LoadSceneCommand>("Menu", true), {"Base", "Menu"}},
        {"additive by index",
         std::make_shared<LoadSceneCommand>(2, true),
         {"Base", "Menu", "Popup"}},
        {"unload", std::make_shared<UnloadSceneCommand>("Popup"), {"Base", "Menu"}},
        {"single by index", std::make_shared<LoadSceneCommand>(2, false), {"Popup"}},
        {"single by name", std::make_shared<LoadSceneCommand>("Base", false), {"Base"}},
        {"a failing load still completes",
         std::make_shared<LoadSceneCommand>("Missing", false),
         {"Base"}},
        {"internal frameworks", std::make_shared<LoadInternalFrameworksCommand>(), {"Base"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandProcessor processor;
        bool complete = false;
        processor.Add(c.command)
            .SetCompleteCallback(CommandProcessor::CompleteCallback(
                [&complete](CommandProcessor&) { complete = true; }))
            .Process();
        // Checked before any frame has run: the command is complete once its request is made, not
        // once the scene is there. A command queued behind it can't assume that the scene is
        // loaded.
        EXPECT_TRUE(complete);
        Settle();
        EXPECT_EQ(LoadedSceneNames(), c.scenesAfter);
    }
}

TEST(LoadSceneCommandTest, UsesTheIndexOnlyWithoutAName) {
    EXPECT_TRUE(LoadSceneCommand(3, false).ShouldUseIndex());
    EXPECT_FALSE(LoadSceneCommand("Menu", false).ShouldUseIndex());
    EXPECT_TRUE(LoadSceneCommand("", true).ShouldUseIndex());
    // A command made from a name carries -1, which is no valid scene index.
    EXPECT_EQ(LoadSceneCommand("Menu", true).SceneIndex(), -1);
}

}  // namespace
}  // namespace tovrin::test
