// Application, Screen and QualitySettings: the small settings the application context sets
// at start.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"

namespace engine::test {
namespace {

/// The settings belong to an Engine: each test starts from a fresh one.
class EngineSettingsTest : public ::testing::Test {
  protected:
    // googletest builds a new fixture object for each test, so the engine exists before the body
    // runs and ends after it. The aliases below give the three groups their own suite names on
    // this one fixture.
    Engine engine;
};
using ApplicationTest = EngineSettingsTest;
using ScreenTest = EngineSettingsTest;
using QualitySettingsTest = EngineSettingsTest;

TEST_F(ApplicationTest, TheBuildFactsComeFromTheBuild) {
    // Compared with the build's own macro, so raising the version needs no change here.
    EXPECT_EQ(Application::version(), TOVRIN_VERSION);
    EXPECT_EQ(Application::identifier(), "games.tovrin.app");
#ifdef TOVRIN_DEBUG_BUILD
    // The expected answer is chosen by the same macro that marks a debug build, so the test holds
    // in both kinds of build.
    EXPECT_TRUE(Application::isDebugBuild());
#else
    EXPECT_FALSE(Application::isDebugBuild());
#endif
}

TEST_F(ApplicationTest, TheDesktopCountsAsTheEditorUntilAnotherPlatformIsSimulated) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::Desktop);
    EXPECT_TRUE(Application::isEditor());
    // Simulating a platform changes the answers derived from it as well: the same process stops
    // counting as the editor and starts counting as mobile.
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, AnOverriddenVersionLastsUntilItIsCleared) {
    // The override hides the build's version without replacing it, so TOVRIN_VERSION comes back
    // once it is cleared.
    Application::SetVersion("2.0.0");
    EXPECT_EQ(Application::version(), "2.0.0");
    Application::SetVersion("");
    EXPECT_EQ(Application::version(), TOVRIN_VERSION);
}

TEST_F(ApplicationTest, ATargetFrameRateOfZeroOrBelowMeansUnlimited) {
    // Each pair is the value set and the value read back. Zero and -5 both read as -1, so a reader
    // has one value to test for unlimited. The cases share one engine, so each has to overwrite
    // the one before.
    const std::pair<int, int> cases[] = {{60, 60}, {30, 30}, {0, -1}, {-1, -1}, {-5, -1}};
    for (auto [set, expected] : cases) {
        SCOPED_TRACE(set);
        Application::SetTargetFrameRate(set);
        EXPECT_EQ(Application::targetFrameRate(), expected);
    }
}

TEST_F(ScreenTest, TheRendererReportsTheSizeAndNonsenseValuesAreIgnored) {
    // Read before anything is set, these are the values a fresh engine starts with.
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);

    Screen::SetResolution(1280, 720);
    // One bad side rejects the whole pair. The next call must not set the width to 500 just
    // because its width is valid; 1280 by 720 stays.
    Screen::SetResolution(0, 500);
    Screen::SetResolution(500, -1);
    Screen::SetDpi(160.0f);
    // Ignored in the same way, leaving 160 in place.
    Screen::SetDpi(0.0f);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);

    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::dpi(), 160.0f);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

TEST_F(QualitySettingsTest, LevelsAreSelectedByIndexWithinTheNamedList) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Very Low", "Low", "Medium",
                                                                  "High", "Very High", "Ultra"}));
    // The starting level is the last in the list, index 5.
    EXPECT_EQ(QualitySettings::currentName(), "Ultra");

    QualitySettings::SetQualityLevel(2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::currentName(), "Medium");
    // Valid indexes run from 0 to 5, so -1 and 6 are the nearest ones outside. They are ignored,
    // not clamped: clamping would give 0 or 5 where the level has to stay 2.
    for (int outside : {-1, 6, 100}) {
        QualitySettings::SetQualityLevel(outside);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << outside;
    }
}

}  // namespace
}  // namespace engine::test
