#include "frame/GlobalContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "frame/FrameEvents.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

class RecordingFlight : public IFlightDownloader {
  public:
    explicit RecordingFlight(std::vector<int>& started) : started_(started) {}
    void StartDownload(int flightNumber) override { started_.push_back(flightNumber); }

  private:
    std::vector<int>& started_;
};

class GlobalContextTest : public test::FrameTest {
  protected:
    GlobalContextTest() {
        EventCenter::RegisterEvent<OnGlobalContextReadyEvent>(
            EventCallback(this, 1, [this] { readyFrames_.push_back(engine::Time::frameCount()); }));
        GlobalContext::SetFlightFactory(
            [this] { return std::make_unique<RecordingFlight>(flightsStarted_); });
    }

    void StartEngineWithContext() {
        engine().AddBeforeFirstSceneLoadHook(&GlobalContext::OnBeforeSceneLoadRuntimeMethod);
        engine().Start();
    }

    std::vector<std::int64_t> readyFrames_;
    std::vector<int> flightsStarted_;
};

TEST_F(GlobalContextTest, TheStartHookCreatesTheSurvivingContextWithItsReceiver) {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    StartEngineWithContext();
    GlobalContext* context = GlobalContext::Instance();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->gameObject().name(), "Global Context");
    EXPECT_EQ(&context->gameObject().scene(), &engine::SceneManager::dontDestroyOnLoadScene());
    ASSERT_NE(context->ReceiverAnchor(), nullptr);
    EXPECT_EQ(context->ReceiverAnchor()->name(), "RIZozezodarReceiver");
    EXPECT_EQ(context->ReceiverAnchor()->transform().parent(), &context->transform());
    EXPECT_EQ(engine::GameObject::Find("RIZozezodarReceiver"), context->ReceiverAnchor());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(flightsStarted_, std::vector<int>{-1});
}

TEST_F(GlobalContextTest, TheReadyEventIsPostedOnceOneFrameAfterTheFirstFrame) {
    StartEngineWithContext();
    engine().Step();  // frame 0: Start runs the first-frame routine up to its wait
    EXPECT_TRUE(readyFrames_.empty());
    engine().RunFrames(5);
    EXPECT_EQ(readyFrames_, std::vector<std::int64_t>{1});
}

TEST_F(GlobalContextTest, ASecondContextDestroysItsObjectAtOnce) {
    StartEngineWithContext();
    GlobalContext* first = GlobalContext::Instance();
    GlobalContext::OnBeforeSceneLoadRuntimeMethod();
    EXPECT_EQ(GlobalContext::Instance(), first);
    engine().RunFrames(3);
    EXPECT_EQ(engine::FindObjectsOfType<GlobalContext>().size(), 1u);
    EXPECT_EQ(readyFrames_.size(), 1u);
    EXPECT_EQ(flightsStarted_.size(), 1u);
}

TEST_F(GlobalContextTest, FirstFrameSingletonsAreMadeInOrderAndAFailureDoesNotStopTheOthers) {
    std::vector<std::string> made;
    GlobalContext::AddFirstFrameSingleton(5, "Logs", [&] { made.push_back("Logs"); });
    GlobalContext::AddFirstFrameSingleton(0, "Firebase", [&] { made.push_back("Firebase"); });
    GlobalContext::AddFirstFrameSingleton(2, "Ads", [] { throw std::runtime_error("no ads"); });
    GlobalContext::AddFirstFrameSingleton(0, "Facebook", [&] { made.push_back("Facebook"); });
    StartEngineWithContext();
    engine().Step();
    EXPECT_EQ(made, (std::vector<std::string>{"Firebase", "Facebook", "Logs"}));
    EXPECT_TRUE(log_.Contains("GlobalContext> creating Ads failed: no ads"));
    engine().Step();
    EXPECT_EQ(readyFrames_.size(), 1u);
}

TEST_F(GlobalContextTest, PauseAndResumePostTheEngineFlag) {
    StartEngineWithContext();
    std::vector<bool> flags;
    EventCenter::RegisterEvent<AppPauseEvent>(EventCallbackWithData<AppPauseEvent>(
        [&flags](AppPauseEvent& e) { flags.push_back(e.isPaused); }));
    engine().SimulatePause(true);
    engine().SimulatePause(false);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST(GlobalContextFirstLaunchTest, TrueThroughoutTheFirstRunAndFalseAfterARestart) {
    engine::TemporaryFolder data;
    engine::DataPaths::SetPersistentDataPath(data.path());
    {
        engine::Engine first;
        EXPECT_TRUE(GlobalContext::IsFirstLaunch());
        EXPECT_TRUE(GlobalContext::IsFirstLaunch());
        EXPECT_EQ(engine::PreferenceStore::Instance().GetInt(GlobalContext::FIRST_LAUNCH_KEY), 1);
    }
    {
        // A new run: the store is read back from its file, the flag starts false.
        engine::Engine next;
        EXPECT_FALSE(GlobalContext::IsFirstLaunch());
        EXPECT_FALSE(GlobalContext::IsFirstLaunch());
    }
    engine::DataPaths::SetPersistentDataPath({});
}

}  // namespace
}  // namespace tovrin::test
