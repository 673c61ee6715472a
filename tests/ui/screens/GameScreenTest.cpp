#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/SceneNames.h"
#include "gameplay/flow/Level.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/GameScreenUIController.h"
#include "ui/screens/UserCoinLabelDisplay.h"

namespace tovrin::test {
namespace {

/// A life indicator with `count` items, each with a display, an icon and a tomb.
class LifeItemsTest : public UIFixture {
  protected:
    LifeIndicatorUIController& MakeIndicator(int count) {
        engine::ActivationBatch batch;
        engine::GameObject& object = engine::GameObject::Create("Lives");
        auto& lives = object.AddComponent<LifeIndicatorUIController>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& itemObject = engine::GameObject::Create("Item", object.transform());
            auto& item = itemObject.AddComponent<LifeItem>();
            engine::GameObject& display =
                engine::GameObject::Create("Display", itemObject.transform());
            item.Display_ = &display;
            for (auto* slot : {&item.IconImage_, &item.TombImage_}) {
                engine::GameObject& image =
                    engine::GameObject::Create("Image", display.transform());
                image.AddComponent<engine::Image>();
                *slot = &image.AddComponent<UIImage>();
            }
            lives.Items_.emplace_back(&item);
        }
        return lives;
    }
    static std::string Describe(const LifeItem& item) {
        if (!item.Display_->activeSelf())
            return "hidden";
        const bool icon = item.IconImage_->gameObject().activeSelf();
        const bool tomb = item.TombImage_->gameObject().activeSelf();
        if (tomb && !icon)
            return "dead";
        if (!icon)
            return "?";
        return item.IconImage_->Material().empty() ? "active" : "waiting";
    }
};

TEST_F(LifeItemsTest, EachItemShowsWaitingActiveOrNothing) {
    struct Case {
        int maxLife;
        int currentLife;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {3, 2, {"waiting", "active", "hidden", "hidden", "hidden"}},
        {5, 5, {"waiting", "waiting", "waiting", "waiting", "active"}},
        {2, 1, {"active", "hidden", "hidden", "hidden", "hidden"}},
        {0, 0, {"hidden", "hidden", "hidden", "hidden", "hidden"}},
        {7, 3, {"waiting", "waiting", "active", "hidden", "hidden"}},
    };
    LifeIndicatorUIController& lives = MakeIndicator(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "ShowLifeItems(" << c.maxLife << ", " << c.currentLife << ")");
        lives.ShowLifeItems(c.maxLife, c.currentLife);
        std::vector<std::string> shown;
        for (const auto& item : lives.Items_) shown.push_back(Describe(*item));
        EXPECT_EQ(shown, c.items);
    }
    lives.Items_[1]->DisplayDead();
    EXPECT_EQ(Describe(*lives.Items_[1]), "dead");
}

TEST_F(LifeItemsTest, IconsGoToTheItemsInOrderWhileBothListsLast) {
    LifeIndicatorUIController& lives = MakeIndicator(3);
    lives.SetLifeIcons({"bird/2/idle", "bird/1/idle"});
    EXPECT_EQ(lives.Items_[0]->IconImage_->Sprite(), "bird/2/idle");
    EXPECT_EQ(lives.Items_[1]->IconImage_->Sprite(), "bird/1/idle");
    EXPECT_TRUE(lives.Items_[1]->IconImage_->Image()->enabled());
    EXPECT_EQ(lives.Items_[2]->IconImage_->Sprite(), "");
    lives.HideIcons();
    EXPECT_FALSE(lives.Items_[0]->IconImage_->Image()->enabled()) << "no sprite, no image";
}

/// The game screen of a player past the first level, bound to a level of 10 platforms.
class GameScreenTest : public ScreensTest {
  protected:
    void SetUpLevel(bool stars) {
        UseSwitches({{"LevelStars", stars}});
        PlayerWith({101, 102});
        Show(UIState::Game);
        game = Screen<GameScreenUIController>(SceneNames::UI_GAME);
        ASSERT_NE(game, nullptr);
        panel = game->LevelProgress_.Get();
        Level& level = LevelStateController::CurrentLevel();
        level.Init(103, 3, 10, false);
        level.UpdateLifeData(3, 3);
        level.UpdateLevelColor(engine::Color::blue());
        LevelStateController::LevelLoaded().Emit(level, false);
    }
    float Progress() const { return panel->ProgressSlider_->Progress(); }

    GameScreenUIController* game = nullptr;
    LevelProgressPanel* panel = nullptr;
};

TEST_F(GameScreenTest, ALoadedLevelSetsTheBadgesAndResetsTheProgressBar) {
    SetUpLevel(false);
    EXPECT_EQ(panel->CurrentLevel_->Label_->Text(), "3");
    EXPECT_EQ(panel->NextLevel_->Label_->Text(), "4");
    EXPECT_EQ(panel->ProgressSlider_->MaxProgress(), 10.0f);
    EXPECT_EQ(panel->CurrentLevel_->Background_->Color(), engine::Color::blue());
    EXPECT_EQ(panel->NextLevel_->Background_->Color(),
              LevelProgressPanel::NEXT_LEVEL_PENDING_COLOR);
    LevelStateController::CurrentLevel().IncreasePlatformIndex();
    LevelStateController::CurrentLevel().IncreasePlatformIndex();
    EXPECT_EQ(Progress(), 2.0f);
    LevelStateController::OnLevelCompleted();
    EXPECT_EQ(panel->NextLevel_->Background_->Color(), engine::Color::blue());
}

TEST_F(GameScreenTest, AReviveRebindsTheLevelWithoutResettingTheProgressBar) {
    SetUpLevel(false);
    Level& level = LevelStateController::CurrentLevel();
    for (int i = 0; i < 5; ++i) level.IncreasePlatformIndex();
    LevelStateController::LevelLoaded().Emit(level, true);
    EXPECT_EQ(Progress(), 5.0f);
    level.IncreasePlatformIndex();
    EXPECT_EQ(Progress(), 6.0f) << "still bound";
    LevelStateController::LevelLoaded().Emit(level, false);
    EXPECT_EQ(Progress(), 0.0f);
}

TEST_F(GameScreenTest, WithLevelStarsOffTheStarsStayHiddenAndIgnoreTheStarCount) {
    SetUpLevel(false);
    Level& level = LevelStateController::CurrentLevel();
    level.StarCountChanged.Emit(2);
    for (const auto& star : panel->Stars_) {
        EXPECT_FALSE(star->gameObject().activeSelf());
        EXPECT_FALSE(star->IsActive());
    }
}

TEST_F(GameScreenTest, WithLevelStarsOnTheEarnedStarsLightUp) {
    SetUpLevel(true);
    Level& level = LevelStateController::CurrentLevel();
    level.StarCountChanged.Emit(2);
    std::vector<bool> lit;
    for (const auto& star : panel->Stars_) {
        EXPECT_TRUE(star->gameObject().activeSelf());
        lit.push_back(star->IsActive());
    }
    EXPECT_EQ(lit, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(panel->Stars_[0]->BackgroundGraphic_->Color(), engine::Color::blue());
    EXPECT_EQ(panel->Stars_[2]->BackgroundGraphic_->Color(), engine::Color(1, 1, 1, 0.55f));
}

TEST_F(GameScreenTest, TheLifeIndicatorLeavesOutTheBirdInPlay) {
    SetUpLevel(false);
    LifeIndicatorUIController& lives = *game->LifeIndicator_;
    std::vector<bool> shown;
    for (const auto& item : lives.Items_) shown.push_back(item->Display_->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(GameScreenTest, OnTheFirstLevelTheProgressAndCoinsWaitForTheTutorial) {
    PlayerWith({});
    UIManager::LoadCoinsUI();
    Show(UIState::Game);
    auto* screen = Screen<GameScreenUIController>(SceneNames::UI_GAME);
    ASSERT_NE(screen, nullptr);
    engine::GameObject* coins = UserCoinLabelDisplay::Controller()->CoinDisplay();
    StepUntil([this] { return System().IsShown(SceneNames::UI_COINS); });
    EXPECT_TRUE(screen->LevelProgress_->gameObject().activeSelf()) << "no level loaded yet";
    Level& level = LevelStateController::CurrentLevel();
    level.Init(101, 1, 10, false);
    LevelStateController::LevelLoaded().Emit(level, false);
    EXPECT_FALSE(screen->LevelProgress_->gameObject().activeSelf());
    EXPECT_FALSE(coins->activeSelf());
    screen->HandleTutorialStarted();
    EXPECT_TRUE(screen->LevelProgress_->gameObject().activeSelf());
    EXPECT_TRUE(coins->activeSelf());
    LevelStateController::LevelLoaded().Emit(level, false);
    EXPECT_TRUE(screen->LevelProgress_->gameObject().activeSelf()) << "hidden the first time only";
}

TEST_F(GameScreenTest, OnlyTheSavedFirstLevelOfANewPlayerWaitsForTheTutorial) {
    struct Row {
        const char* player;
        std::int32_t levelID;
        std::int32_t levelOrder;
        bool waits;
    };
    const Row newPlayer[] = {
        {"new", 101, 1, true},   // the first level, first time
        {"new", 102, 2, false},  // a level not unlocked yet (tried from the command line)
        {"new", 0, 1, false},    // a level built from a level code
        {"new", -1, -1, false},  // no level loaded yet
    };
    const Row pastFirst[] = {
        {"past level 1", 101, 1, false},  // the first level again
        {"past level 1", 102, 2, false},
    };
    auto check = [](const Row& row) {
        Level& level = LevelStateController::CurrentLevel();
        level.Reset();
        if (row.levelID >= 0)
            level.Init(row.levelID, row.levelOrder, 10, false);
        EXPECT_EQ(GameScreenUIController::IsFirstPlayOfFirstLevel(level), row.waits)
            << row.player << " player, level " << row.levelID;
    };
    PlayerWith({});
    for (const Row& row : newPlayer) check(row);
    WinLevel(1, 101, 0);
    for (const Row& row : pastFirst) check(row);
}

TEST_F(GameScreenTest, ANewPlayerTryingAnotherLevelSeesTheScoreProgressAndCoins) {
    PlayerWith({});
    UIManager::LoadCoinsUI();
    StepUntil([this] { return System().IsShown(SceneNames::UI_COINS); });
    Level& level = LevelStateController::CurrentLevel();
    level.Init(102, 2, 10, false);
    Show(UIState::Game);
    auto* screen = Screen<GameScreenUIController>(SceneNames::UI_GAME);
    ASSERT_NE(screen, nullptr);
    LevelStateController::LevelLoaded().Emit(level, false);
    EXPECT_TRUE(screen->LevelProgress_->gameObject().activeSelf());
    EXPECT_TRUE(UserCoinLabelDisplay::Controller()->CoinDisplay()->activeSelf());
}

}  // namespace
}  // namespace tovrin::test
