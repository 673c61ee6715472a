#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/AppLaunchTransitionUIController.h"
#include "frame/SceneNames.h"
#include "gameplay/flow/ResetGameHandler.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/flow/OutcomeUIEventHandlers.h"
#include "ui/screens/GameOverUIController.h"
#include "ui/screens/GameWonUIController.h"

namespace tovrin::test {
namespace {

using ::testing::ElementsAre;

/// The outcome handlers of the UI root with the game's reset handler, past the first level.
class OutcomeUIEventHandlersTest : public ScreensTest {
  protected:
    OutcomeUIEventHandlersTest() {
        engine::GameObject& object = engine::GameObject::Create("ResetGameHandler");
        SingletonInstance::RegisterOnObject(object.AddComponent<ResetGameHandler>(), false);
        PlayerWith({101, 102});
        Show(UIState::Main);
        UIManager::UnloadState(UIState::Main);
        Show(UIState::Game);
    }
    /// The transition cover, registered (its fade takes a second).
    AppLaunchTransitionUIController& AddCover() {
        engine::GameObject& object = engine::GameObject::Create("Cover");
        auto& cover = object.AddComponent<AppLaunchTransitionUIController>();
        SingletonInstance::RegisterOnObject(cover, false);
        return cover;
    }
    void Settle() {
        StepUntil([this] {
            for (const auto& unit : System().ShownUis()) {
                if (System().IsLoading(unit))
                    return false;
            }
            return !System().IsLoading(SceneNames::UI_MAIN) &&
                   !System().IsLoading(SceneNames::UI_GAME);
        });
        Step(2);
    }
};

TEST_F(OutcomeUIEventHandlersTest, DecliningTheReviveGoesBackToTheMainScreenBehindTheCover) {
    AddCover();
    Show(UIState::GameOver);
    PressWhenReady(GameOverUIController::TAG_NO_BUTTON);
    StepSeconds(0.5f);
    EXPECT_TRUE(System().IsShown(SceneNames::UI_GAME_OVER)) << "the cover is still coming up";
    StepSeconds(0.6f);
    Settle();
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_MAIN));
}

TEST_F(OutcomeUIEventHandlersTest, ARewardedReviveSwapsBackToTheGameScreen) {
    auto ads = UseVideoAds();
    Show(UIState::GameOver);
    PressWhenReady(GameOverUIController::TAG_REVIVE_BUTTON);
    ads->CloseVideo(true);
    Settle();
    EXPECT_TRUE(System().IsShown(SceneNames::UI_GAME));
    EXPECT_FALSE(System().IsShown(SceneNames::UI_GAME_OVER));
}

TEST_F(OutcomeUIEventHandlersTest, TheNextLevelButtonLeavesTheWinScreenForTheMainScreen) {
    Show(UIState::Win);
    PressWhenReady(GameWonUIController::TAG_NEXT_LEVEL);
    Settle();
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_MAIN));
}

TEST_F(OutcomeUIEventHandlersTest, AWatchedBonusParksTheBonusAsPendingCoinsAndGoesToTheMainScreen) {
    RewardSystem rewards;
    rewards.CalculateTotalCoinRewards(0, 10, 15);
    RewardManager::SetRewardSystem(&rewards);
    auto ads = UseVideoAds();
    Show(UIState::Win);
    PressWhenReady(GameWonUIController::TAG_BONUS_REWARD);
    ads->CloseVideo(true);
    Settle();
    EXPECT_THAT(System().ShownUis(), ElementsAre(SceneNames::UI_MAIN));
    const std::vector<UserPendingCoin>& pending = UserManager::Data()->PendingCoins();
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending.back().Amount, 15);
    EXPECT_EQ(pending.back().Source, GameWonUIEventHandler::BONUS_REWARD_SOURCE);
}

}  // namespace
}  // namespace tovrin::test
