#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "frame/SceneNames.h"
#include "gameplay/flow/Level.h"
#include "gameplay/player/PlayerDeathEvent.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/GameOverUIController.h"
#include "ui/screens/GameWonUIController.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Over = GameOverUIController;
using Won = GameWonUIController;

class GameOverScreenTest : public ScreensTest {
  protected:
    void ShowGameOver() {
        PlayerWith({101});
        GameOverUIEvents::NoButtonClicked.Subscribe(Callback<>([this] { events.push_back("no"); }));
        GameOverUIEvents::ReviveAction.Subscribe(
            Callback<>([this] { events.push_back("revive"); }));
        GameOverUIEvents::ReviveButtonClicked.Subscribe(
            Callback<>([this] { events.push_back("revive clicked"); }));
        PlayerDeathEvent::AddObserver(ObserverAction<PlayerDeathEvent>(
            [this](PlayerDeathEvent&) { events.push_back("player death"); }));
        Show(UIState::GameOver);
        animation = Screen<Over>(SceneNames::UI_GAME_OVER)->AnimationController_.Get();
    }
    /// Active and not faded out.
    bool Shown(const engine::Ref<engine::GameObject>& object) const {
        const auto* group = object->GetComponent<engine::CanvasGroup>();
        return object->activeSelf() && (!group || group->alpha() > 0.0f);
    }
    std::string NoButtonText() {
        return Screen<Over>(SceneNames::UI_GAME_OVER)->NoButton_->Label()->Text();
    }

    GameOverUIAnimationController* animation = nullptr;
    std::vector<std::string> events;
};

TEST_F(GameOverScreenTest, WithoutAVideoThereIsNoCountdownAndTheNoButtonComesAfterAMoment) {
    ShowGameOver();
    EXPECT_EQ(NoButtonText(), Over::TERM_NO_THANKS_NO_RV);
    EXPECT_TRUE(Shown(animation->TitleObject_));
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown(animation->NoButtonObject_));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(animation->NoButtonObject_));
    EXPECT_FALSE(Shown(animation->ReviveButtonObject_));
    for (int i = 0; i < 60; ++i) {
        Step();
        ASSERT_FALSE(Shown(animation->CountdownObject_)) << "frame " << i;
    }
    PressWhenReady(Over::TAG_NO_BUTTON);
    EXPECT_THAT(events, ElementsAre("no", "player death"));
}

TEST_F(GameOverScreenTest, WithAVideoTheReviveOfferCountsDownBeforeTheNoButtonAppears) {
    auto ads = UseVideoAds();
    ShowGameOver();
    EXPECT_EQ(NoButtonText(), Over::TERM_NO_THANKS);
    EXPECT_TRUE(Shown(animation->ReviveButtonObject_));
    EXPECT_TRUE(Shown(animation->CountdownObject_));
    ASSERT_EQ(animation->CountdownDuration(), 3.0f) << "the game config's revive timer";
    std::vector<std::string> seconds;
    for (int frame = 0; frame < 3 * 60 - 2; ++frame) {
        const std::string shown = LabelText("LABEL_COUNTDOWN");
        if (seconds.empty() || seconds.back() != shown)
            seconds.push_back(shown);
        ASSERT_FALSE(Shown(animation->NoButtonObject_)) << "frame " << frame;
        Step();
    }
    EXPECT_THAT(seconds, ElementsAre("3", "2", "1"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown(animation->NoButtonObject_));
    EXPECT_FALSE(Shown(animation->CountdownObject_));
    EXPECT_FLOAT_EQ(animation->CountdownImage_->FillAmount(), 0.0f);
}

TEST_F(GameOverScreenTest, ARewardedVideoRevivesAndADismissedOneChangesNothing) {
    auto ads = UseVideoAds();
    ShowGameOver();
    PressWhenReady(Over::TAG_REVIVE_BUTTON);
    ASSERT_THAT(ads->shownSources, ElementsAre(Over::AD_SOURCE));
    ads->CloseVideo(false);
    EXPECT_THAT(events, ElementsAre("revive clicked"));
    EXPECT_TRUE(System().IsShown(SceneNames::UI_GAME_OVER));

    PressWhenReady(Over::TAG_REVIVE_BUTTON);
    ads->CloseVideo(true);
    EXPECT_THAT(events, ElementsAre("revive clicked", "revive clicked", "revive"));
}

TEST_F(GameOverScreenTest, ASecondGameOverListensOnce) {
    auto ads = UseVideoAds();
    ShowGameOver();
    UIManager::UnloadState(UIState::GameOver);
    Show(UIState::GameOver);
    PressWhenReady(Over::TAG_REVIVE_BUTTON);
    ads->CloseVideo(true);
    EXPECT_THAT(events, ElementsAre("revive clicked", "revive"));
}

class GameWonScreenTest : public ScreensTest {
  protected:
    /// A won level whose reward is `reward` coins, with this bonus multiplier.
    void ShowWin(std::int32_t reward, float multiplier, bool withVideo = true) {
        PlayerWith({101});
        rewards.WinAdRewardMultiplier = multiplier;
        rewards.CalculateTotalCoinRewards(0, 10, reward);
        RewardManager::SetRewardSystem(&rewards);
        if (withVideo)
            ads = UseVideoAds();
        Level& level = LevelStateController::CurrentLevel();
        level.Init(102, 2, 10, false);
        GameWonUIEvents::BonusRewardEvent.Subscribe(OnBonus());
        GameWonUIEvents::NextLevelButtonClicked.Subscribe(OnNextLevel());
        Show(UIState::Win);
    }
    /// Ends the listening ShowWin started (an equal callback unsubscribes).
    void StopListening() {
        GameWonUIEvents::BonusRewardEvent.Unsubscribe(OnBonus());
        GameWonUIEvents::NextLevelButtonClicked.Unsubscribe(OnNextLevel());
    }
    Callback<int> OnBonus() { return {this, &GameWonScreenTest::RecordBonus}; }
    Callback<> OnNextLevel() { return {this, &GameWonScreenTest::CountNextLevel}; }
    void RecordBonus(int bonus) { bonuses.push_back(bonus); }
    void CountNextLevel() { ++nextLevel; }

    RewardSystem rewards;
    std::shared_ptr<FakeAdsManager> ads;
    std::vector<int> bonuses;
    int nextLevel = 0;
};

TEST_F(GameWonScreenTest, TheBonusButtonShowsTheMultipliedRewardAndPaysTheExtraPart) {
    struct Case {
        std::int32_t reward;
        float multiplier;
        std::string label;
        int bonus;
    };
    const Case cases[] = {{20, 3.0f, "60", 40}, {20, 1.5f, "30", 20}, {38, 2.0f, "76", 38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.reward << " coins, multiplier " << c.multiplier);
        bonuses.clear();
        StopListening();
        UIManager::UnloadState(UIState::Win);
        std::filesystem::remove_all(Documents());
        ShowWin(c.reward, c.multiplier);
        EXPECT_EQ(LabelText(std::string(Won::TAG_BONUS_REWARD) + "_LABEL"), c.label);
        PressWhenReady(Won::TAG_BONUS_REWARD);
        ASSERT_EQ(ads->shownSources.size(), 1u);
        ads->CloseVideo(true);
        EXPECT_THAT(bonuses, ElementsAre(c.bonus));
    }
}

TEST_F(GameWonScreenTest, WithoutAVideoTheBonusButtonIsHidden) {
    ShowWin(20, 2.0f, false);
    UIElementBase* bonus = UIAutomation::FindElement(Won::TAG_BONUS_REWARD);
    EXPECT_EQ(bonus, nullptr) << "no active bonus button";
}

TEST_F(GameWonScreenTest, TheRewardCountsUpAfterTwoSeconds) {
    ShowWin(1234, 2.0f);
    EXPECT_EQ(LabelText(Won::TAG_REWARD), "0");
    StepSeconds(1.9f);
    EXPECT_EQ(LabelText(Won::TAG_REWARD), "0");
    StepSeconds(0.9f);
    EXPECT_EQ(LabelText(Won::TAG_REWARD), "1,234");
    EXPECT_EQ(LabelText(Won::TAG_TITLE), Won::TERM_TITLE);
}

TEST_F(GameWonScreenTest, LeavingTheScreenResetsItAndASecondWinPaysOnce) {
    ShowWin(20, 2.0f);
    StepSeconds(3.0f);
    UIManager::UnloadState(UIState::Win);
    EXPECT_EQ(LabelText(Won::TAG_REWARD), "<no label LABEL_REWARD>") << "hidden";
    Show(UIState::Win);
    EXPECT_EQ(LabelText(Won::TAG_REWARD), "0");
    PressWhenReady(Won::TAG_BONUS_REWARD);
    ads->CloseVideo(true);
    EXPECT_THAT(bonuses, ElementsAre(20));
    PressWhenReady(Won::TAG_NEXT_LEVEL);
    EXPECT_EQ(nextLevel, 1);
}

TEST_F(GameWonScreenTest, TheStarsShowTheRunsStarsOnlyWithLevelStarsOn) {
    UseSwitches({{"LevelStars", true}});
    ShowWin(20, 2.0f);
    Won* won = Screen<Won>(SceneNames::UI_GAME_WON);
    for (const auto& star : won->Stars_) EXPECT_TRUE(star->gameObject().activeSelf());
    UIManager::UnloadState(UIState::Win);
    UseSwitches({{"LevelStars", false}});
    Show(UIState::Win);
    for (const auto& star : won->Stars_) EXPECT_FALSE(star->gameObject().activeSelf());
}

}  // namespace
}  // namespace tovrin::test
