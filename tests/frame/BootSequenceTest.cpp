// The boot scenes as the game registers them: 0 -> 1 -> 2, the surviving systems and the
// splash picture's hand-off.

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/AppLaunchTransitionUIController.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/FrameEvents.h"
#include "frame/IAnimatorTrigger.h"
#include "frame/Singleton.h"
#include "frame/SplashSceneSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

// Counts context-ready events and records scene loads in order. Both are hooked up in the
// constructor, before a test calls Boot(), so the first scene is not missed.
class BootSequenceTest : public test::FrameTest {
  protected:
    BootSequenceTest() {
        sceneLoaded_ = engine::SceneManager::ConnectSceneLoaded(
            [this](engine::Scene& scene, engine::LoadSceneMode) {
                loaded_.push_back(scene.name());
            });
        EventCenter::RegisterEvent<OnGlobalContextReadyEvent>(
            EventCallback(this, 0, [this] { ++readyEvents_; }));
    }
    // The scenes and start hooks are registered before Start(), which begins the boot and needs
    // them in place.
    void Boot() {
        RegisterGameScenes(engine().sceneRegistry());
        RegisterStartHooks(engine());
        engine().Start();
    }

    // Holds names in load order and is never shortened when a scene is replaced, so it is a
    // history and not the set of scenes now open.
    std::vector<std::string> loaded_;
    int readyEvents_ = 0;
    engine::Subscription sceneLoaded_;
};

TEST_F(BootSequenceTest, BootLoadsSplashWhichLoadsTheGameSceneEachReplacingThePrevious) {
    Boot();
    engine().RunFrames(30);
    // The game scene then loads its user-interface scenes additively on top of it.
    ASSERT_GE(loaded_.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(loaded_.begin(), loaded_.begin() + 3)),
              (std::vector<std::string>{"BootScene", "SplashScene", "GameScene"}));
    const std::vector<std::string> loadedNow = LoadedSceneNames();
    // Guards the front() below, which must not be called on an empty vector.
    ASSERT_FALSE(loadedNow.empty());
    EXPECT_EQ(loadedNow.front(), "GameScene") << "boot and splash were replaced";
    // The two counts are added, so a sum of 0 proves that neither scene is still loaded.
    EXPECT_EQ(std::count(loadedNow.begin(), loadedNow.end(), "BootScene") +
                  std::count(loadedNow.begin(), loadedNow.end(), "SplashScene"),
              0);
    // Three scenes were loaded one after the other, yet the context may announce itself only once.
    EXPECT_EQ(readyEvents_, 1);
    EXPECT_NE(Singleton::GetInstance<AsyncOperationSystem>(), nullptr);
    EXPECT_NE(GlobalContext::Instance(), nullptr);
}

TEST_F(BootSequenceTest, TheSplashPictureStaysUntilTheGameSceneHandsOff) {
    // Sampled inside the load callback, because the picture exists only for a while: it must be
    // there when the game scene loads and gone by the end of the run. A single check after the
    // frames could not tell an early removal from the hand-off.
    bool pictureAliveWhenGameSceneLoaded = false;
    const engine::Subscription sceneLoaded =
        engine::SceneManager::ConnectSceneLoaded([&](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() == "GameScene") {
                pictureAliveWhenGameSceneLoaded =
                    engine::GameObject::Find("SplashCanvas") != nullptr;
            }
        });
    Boot();
    engine().RunFrames(30);
    EXPECT_TRUE(pictureAliveWhenGameSceneLoaded) << "kept across the load of the game scene";
    EXPECT_EQ(engine::GameObject::Find("SplashCanvas"), nullptr) << "destroyed by the hand-off";
    auto* cover = Singleton::GetInstance<AppLaunchTransitionUIController>();
    ASSERT_NE(cover, nullptr);
    // The cast gives null for any other kind of animator, hence the assertion before its triggers
    // are read. The comparison is with the whole list, so a second "out" would fail as well.
    auto* animator = dynamic_cast<RecordingAnimator*>(cover->Animator_.Get());
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->Triggers(), std::vector<std::string>{"out"});
}

// Pairs the splash system's setting with whether the picture is expected to outlive the splash
// scene: true gives false, and false gives true.
struct AutoDestroyCase {
    bool autoDestroy;
    bool pictureAliveInGameScene;
};

TEST_F(BootSequenceTest, WithAutoDestroyThePictureGoesWithTheSplashScene) {
    // A splash scene like the game's, with the picture left to the scene load; the game scene
    // does not hand off, so only the load decides.
    for (const AutoDestroyCase c : {AutoDestroyCase{true, false}, AutoDestroyCase{false, true}}) {
        SCOPED_TRACE(::testing::Message() << "AutoDestroy_=" << c.autoDestroy);
        // Gives each case a fresh boot. The old engine is destroyed before the registries are
        // cleared and before the new one is built; assigning the new engine directly would
        // construct it while the old one was still alive.
        engine_.reset();
        test::ClearFrameRegistries();
        engine_ = std::make_unique<engine::Engine>(Settings());
        RegisterGameScenes(engine().sceneRegistry());
        // Scenes 1 and 2 are registered again after the game's own, so these versions are the ones
        // the boot reaches, while scene 0 stays the game's. The setting is changed right after the
        // scene is built, when the splash system exists.
        engine().sceneRegistry().Register(1, "SplashScene", [c](engine::Scene& scene) {
            BuildSplashScene(scene);
            engine::FindObjectOfType<SplashSceneSystem>()->AutoDestroy_ = c.autoDestroy;
        });
        engine().sceneRegistry().Register(2, "GameScene", [](engine::Scene&) {});
        engine().Start();
        engine().RunUntil([] { return engine::SceneManager::GetSceneByName("GameScene"); }, 30);
        engine().Step();
        // The comparison turns the pointer into a yes or no, so one line serves both cases.
        EXPECT_EQ(engine::GameObject::Find("SplashCanvas") != nullptr, c.pictureAliveInGameScene);
    }
}

}  // namespace
}  // namespace tovrin::test
