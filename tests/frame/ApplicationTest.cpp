// The application context's engine settings and the application listener's events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "frame/ApplicationEvents.h"
#include "frame/ApplicationListener.h"
#include "frame/TovrinApplication.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

// Records the names of the application events in the order they are raised. The observers are
// added before the listener component exists, so an event raised while it is being created would
// be recorded too.
class ApplicationListenerTest : public test::FrameTest {
  protected:
    ApplicationListenerTest() {
        ApplicationLaunchEvent::AddObserver(Note<ApplicationLaunchEvent>("launch"));
        ApplicationWentBackgroundEvent::AddObserver(
            Note<ApplicationWentBackgroundEvent>("background"));
        ApplicationWentForegroundEvent::AddObserver(
            Note<ApplicationWentForegroundEvent>("foreground"));
        ApplicationCloseEvent::AddObserver(Note<ApplicationCloseEvent>("close"));
        engine::GameObject::Create("Listener").AddComponent<ApplicationListener>();
    }

    // Builds an observer that appends the given name and ignores the event's content. The action
    // keeps this and the bare pointer, so it must not run after the fixture is gone, and the text
    // must live as long as the action; string literals do.
    template <class Event>
    ObserverAction<Event> Note(const char* what) {
        return ObserverAction<Event>([this, what](Event&) { events_.push_back(what); });
    }

    std::vector<std::string> events_;
};

TEST_F(ApplicationListenerTest, TheFirstFrameNotifiesLaunch) {
    // Creating the component must not raise the launch by itself; it belongs to the first Step().
    EXPECT_TRUE(events_.empty());
    engine().Step();
    EXPECT_EQ(events_, std::vector<std::string>{"launch"});
}

TEST_F(ApplicationListenerTest, RepeatedPauseOrResumeNotificationsAreIgnored) {
    struct Step {
        bool pause;
        const char* expectedEvent;  // nullptr: nothing
    };
    // The rows form one sequence and depend on their order, because the pause state carries over.
    // The first resume finds nothing paused and is silent, the first pause gives "background", its
    // repeat gives nothing, and the next resume gives "foreground".
    const Step steps[] = {
        {false, nullptr},      {true, "background"}, {true, nullptr},
        {false, "foreground"}, {false, nullptr},     {true, "background"},
    };
    for (const Step& step : steps) {
        // Built before events_ is cleared, so a failure shows what the previous step recorded.
        SCOPED_TRACE(::testing::Message()
                     << "pause=" << step.pause << " after " << ::testing::PrintToString(events_));
        events_.clear();
        engine().SimulatePause(step.pause);
        if (step.expectedEvent) {
            EXPECT_EQ(events_, std::vector<std::string>{step.expectedEvent});
        } else {
            EXPECT_TRUE(events_.empty());
        }
    }
}

TEST_F(ApplicationListenerTest, QuitNotifiesClose) {
    engine().Quit();
    EXPECT_EQ(events_, std::vector<std::string>{"close"});
}

TEST(ApplicationListenerDateTest, CurrentDateIsAValidCalendarDate) {
    EXPECT_TRUE(ApplicationListener::CurrentDate().ok());
}

class ApplicationContextTest : public test::FrameTest {};

TEST_F(ApplicationContextTest, TheFirstFrameAppliesSleepFrameRateAndQuality) {
    auto& context = engine::GameObject::Create("App").AddComponent<TovrinApplication>();
    // The fields are set after AddComponent and before the first Step(), because that step is what
    // applies them to the engine.
    context.ScreenTimeout_ = 30;
    context.TargetFrameRate_ = 30;
    context.DefaultQuality_ = "Medium";
    engine().Step();
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::QualitySettings::currentName(), "Medium");
}

TEST_F(ApplicationContextTest, AnUnknownQualityNameKeepsTheLevel) {
    // Sets a known level first, so that the check after the frame can tell that the unknown name
    // changed nothing.
    engine::QualitySettings::SetQualityLevel(1);
    auto& context = engine::GameObject::Create("App").AddComponent<TovrinApplication>();
    context.DefaultQuality_ = "Cinematic";
    engine().Step();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

TEST_F(ApplicationContextTest, ToastsFollowTheSwitchOfThisKindOfBuild) {
    auto& context = engine::GameObject::Create("App").AddComponent<TovrinApplication>();
    // The expected switch depends on how the engine was built, so the test asks for the kind and
    // works in both. In a debug build the first round is debug on and release off, which enables
    // toasts. The second round swaps them, which disables toasts although the release switch is
    // on.
    const bool debug = engine::Application::isDebugBuild();
    context.ShowToastInDebugBuild_ = debug;
    context.ShowToastInReleaseBuild_ = !debug;
    context.SetNativeApiSettings();
    EXPECT_TRUE(ApplicationContext::NativeToastsEnabled());
    context.ShowToastInDebugBuild_ = !debug;
    context.ShowToastInReleaseBuild_ = debug;
    context.SetNativeApiSettings();
    EXPECT_FALSE(ApplicationContext::NativeToastsEnabled());
}

}  // namespace
}  // namespace tovrin::test
