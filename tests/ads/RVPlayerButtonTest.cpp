/*
 * Drives a rewarded-video button inside a real engine by simulated taps, with a fake ads manager
 * deciding whether a video plays and when it closes. The fixture builds the button inactive. Each
 * test then installs a manager or leaves it out, shows the button, taps it, and reads two records:
 * the sources the fake was asked for and the result strings the button raised. The order matters,
 * because the button's interactable state is taken when it is shown or explicitly updated, not at
 * the tap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsSystem.h"
#include "ads/RVPlayerButton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/FakeAdsManager.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;

class RVPlayerButtonTest : public ::testing::Test {
  protected:
    RVPlayerButtonTest() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engineInstance = std::make_unique<engine::Engine>(settings);
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& object = engine::GameObject::Create("Revive", canvas.transform());
        // Kept inactive while its components are added and its source is set; Show() activates it,
        // which leaves a test time to choose the ads manager first.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>(
            engine::RectTransformDef::Point({0.5f, 0.5f}, {400, 200}));
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        rv = &object.AddComponent<RVPlayerButton>();
        rv->SetSource("game_over_revive");
        // Flattens both arguments into one string, so a rewarded close reads
        // "game_over_revive:rewarded" and one ElementsAre checks source, outcome and count
        // together.
        rv->AdShownResult.Subscribe([this](const std::string& source, bool rewarded) {
            results.push_back(source + (rewarded ? ":rewarded" : ":not rewarded"));
        });
    }
    // The engine goes first, while the results vector that the subscribed lambda writes to still
    // exists; by member order alone the vector would be destroyed before the engine.
    ~RVPlayerButtonTest() override { engineInstance.reset(); }

    void Show() {
        rv->gameObject().SetActive(true);
        engineInstance->Step();
    }
    void Tap() {
        // The centre is dereferenced unchecked, so the button must have a place on the screen:
        // call Show() before Tap().
        engine::PointerInput::Tap(*engine::PointerInput::ScreenCenterOf(rv->gameObject()));
        engineInstance->Step();
    }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engineInstance;
    RVPlayerButton* rv = nullptr;
    std::vector<std::string> results;
};

TEST_F(RVPlayerButtonTest, WithoutAnAdsManagerItStaysNotInteractableAndAClickDoesNothing) {
    Show();
    EXPECT_FALSE(rv->Available());
    EXPECT_FALSE(rv->Button()->interactable());
    // An explicit refresh must not enable the button either, so the tap below still has nothing to
    // trigger.
    rv->UpdateButtonDisplay();
    Tap();
    EXPECT_TRUE(results.empty());
}

TEST_F(RVPlayerButtonTest, AnAvailableVideoMakesItInteractableWhenItIsShown) {
    auto manager = std::make_shared<FakeAdsManager>();
    manager->available = true;
    AdsSystem::SetManager(manager);
    Show();
    EXPECT_TRUE(rv->Available());
    EXPECT_TRUE(rv->Button()->interactable());
}

TEST_F(RVPlayerButtonTest, AClickShowsAVideoForItsSourceAndRaisesTheResultWhenItCloses) {
    auto manager = std::make_shared<FakeAdsManager>();
    manager->available = true;
    AdsSystem::SetManager(manager);
    Show();
    Tap();
    EXPECT_THAT(manager->shownSources, ElementsAre("game_over_revive"));
    EXPECT_TRUE(results.empty()) << "the video is still playing";
    manager->CloseVideo(true);
    EXPECT_THAT(results, ElementsAre("game_over_revive:rewarded"));
}

TEST_F(RVPlayerButtonTest, AClickActsOnTheSnapshotAndTheManagerChecksAgain) {
    auto manager = std::make_shared<FakeAdsManager>();
    manager->available = true;
    AdsSystem::SetManager(manager);
    Show();
    // The button was shown while a video was available, so it still accepts the tap. The request
    // reaches the fake, which records the source and answers at once with false.
    manager->available = false;  // the video went away after the display was updated
    Tap();
    EXPECT_THAT(manager->shownSources, ElementsAre("game_over_revive"));
    EXPECT_THAT(results, ElementsAre("game_over_revive:not rewarded"));

    // This refresh takes in the lost availability. The count staying at 1 shows that the second
    // tap never reached the manager.
    rv->UpdateButtonDisplay();
    Tap();
    EXPECT_EQ(manager->shownSources.size(), 1u) << "no longer interactable";
}

TEST_F(RVPlayerButtonTest, AVideoThatClosesAfterTheButtonWasDestroyedIsIgnored) {
    auto manager = std::make_shared<FakeAdsManager>();
    manager->available = true;
    AdsSystem::SetManager(manager);
    Show();
    Tap();
    // The fake still holds the callback from the tap, so closing the video calls into a button
    // that is gone. From here rv dangles, and only the results are read.
    engine::DestroyImmediate(rv->gameObject());
    manager->CloseVideo(true);
    EXPECT_TRUE(results.empty());
}

TEST_F(RVPlayerButtonTest, ADisabledButtonHearsNoClicks) {
    auto manager = std::make_shared<FakeAdsManager>();
    manager->available = true;
    AdsSystem::SetManager(manager);
    Show();
    // Disabled after being shown with a video available, so the missing request can only come from
    // the disabling.
    rv->SetEnabled(false);
    Tap();
    EXPECT_TRUE(manager->shownSources.empty());
}

TEST(AdsSystemTest, CallRunsTheActionWithTheLiveEnginesManagerOrWithNone) {
    engine::EngineSettings settings;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    auto engineInstance = std::make_unique<engine::Engine>(settings);
    std::vector<bool> seen;
    // The action runs even with no manager and receives null, which puts the first false into
    // seen.
    AdsSystem::Call([&seen](IAdsManager* m) { seen.push_back(m != nullptr); });
    EXPECT_FALSE(AdsSystem::IsRewardedVideoAdsAvailable());
    auto manager = std::make_shared<FakeAdsManager>();
    manager->available = true;
    AdsSystem::SetManager(manager);
    AdsSystem::Call([&seen](IAdsManager* m) { seen.push_back(m != nullptr); });
    EXPECT_TRUE(AdsSystem::IsRewardedVideoAdsAvailable());
    EXPECT_THAT(seen, ElementsAre(false, true));

    engineInstance.reset();
    // A count of 1 is this test's own pointer, so the engine's teardown released every other
    // share.
    EXPECT_EQ(manager.use_count(), 1) << "the manager goes with its engine";
    engineInstance = std::make_unique<engine::Engine>(settings);
    EXPECT_EQ(AdsSystem::AdsManager(), nullptr) << "a new engine starts without one";
}

}  // namespace
}  // namespace tovrin::test
