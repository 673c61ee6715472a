// The level-select screen over fixture progress: world and level data, locked and unlocked
// levels with their stars, choosing a level to start it, closing the screen.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/ui/screens/LocalizedScreensFixture.h"
#include "ui/core/UIImage.h"
#include "ui/levelselect/LevelSelectUIController.h"
#include "ui/levelselect/LevelSelectUIEventHandler.h"
#include "ui/levelselect/LevelUI.h"
#include "ui/levelselect/WorldUI.h"
#include "ui/levelselect/WorldUIHelper.h"

namespace tovrin::test {
namespace {

class LevelSelectTest : public LocalizedScreensTest {
  protected:
    /// Records chosen levels instead of building them.
    std::vector<std::pair<int, int>>& RecordStarts() {
        // The handler is looked up in the live scene, so the screen has to be shown before this is
        // called. Without a handler the expectation fails and the list stays empty. The returned
        // reference is to the fixture's own list, so a caller may take it before pressing and read
        // it afterwards.
        auto* handler = engine::FindObjectOfType<LevelSelectUIEventHandler>();
        EXPECT_NE(handler, nullptr);
        if (handler)
            handler->StartLevel_ = [this](int world, int level) {
                starts_.emplace_back(world, level);
            };
        return starts_;
    }
    // Builds the button's ID from world and button number, both counted from 1: world 1, button 2
    // gives BUTTON_LEVEL_1_2. The button number is the place on the screen, not the level ID.
    // Gives null when no such button is up, so a test can also check that it is absent.
    LevelUI* Level(int world, int button) {
        auto* element = Element<UIButton>("BUTTON_LEVEL_" + std::to_string(world) + "_" +
                                          std::to_string(button));
        return element ? element->GetComponent<LevelUI>() : nullptr;
    }
    // The star's ID has three numbers, as in IMAGE_STAR_1_2_3 for the third star of button 2 in
    // world 1. A star that is not found counts as not shown.
    bool StarShown(int world, int button, int star) {
        return Element<UIImage>("IMAGE_STAR_" + std::to_string(world) + "_" +
                                std::to_string(button) + "_" + std::to_string(star)) != nullptr;
    }
    engine::Color StarColor(int world, int button, int star) {
        auto* image = Element<UIImage>("IMAGE_STAR_" + std::to_string(world) + "_" +
                                       std::to_string(button) + "_" + std::to_string(star));
        // Minus one is outside the range of a real colour, so a missing star fails a colour
        // comparison instead of being read through a null pointer.
        return image ? image->Color() : engine::Color{-1, -1, -1, -1};
    }

    std::vector<std::pair<int, int>> starts_;
};

TEST_F(LevelSelectTest, WorldDataNumbersLevelsTenPerWorldAndReadsProgress) {
    // The pairs are level ID and score. A won level unlocks the one after it, so 103 comes out
    // unlocked with no stars although it has no entry here.
    PlayerWith({{101, 6}, {102, 3}});  // 2 and 1 stars; 103 is unlocked, not won

    const std::optional<WorldUIData> world1 = WorldUIHelper::WorldUIData(1);
    ASSERT_TRUE(world1.has_value());
    EXPECT_EQ(world1->WorldName, "World 1");
    struct Row {
        int level;
        std::string number;
        bool unlocked;
        int stars;
    };
    // The level ID and the printed number differ: 101 is printed as "1", because the label comes
    // from the level's place in its world.
    const std::vector<Row> expected = {
        {101, "1", true, 2}, {102, "2", true, 1}, {103, "3", true, 0}};
    ASSERT_EQ(world1->LevelUIDatas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const LevelUIData& data = world1->LevelUIDatas[i];
        SCOPED_TRACE("level " + std::to_string(expected[i].level));
        EXPECT_EQ(data.LevelID, expected[i].level);
        EXPECT_EQ(data.WorldID, 1);
        EXPECT_EQ(data.LevelNumberString, expected[i].number);
        EXPECT_EQ(data.IsUnlocked, expected[i].unlocked);
        EXPECT_EQ(data.StarCount, expected[i].stars);
    }

    const std::optional<WorldUIData> world2 = WorldUIHelper::WorldUIData(2);
    ASSERT_TRUE(world2.has_value());
    ASSERT_EQ(world2->LevelUIDatas.size(), 2u);
    // Labels run on across worlds in steps of ten, however many levels a world has. The second
    // level of world 2 is 10 + 2 = 12, although world 1 has just three levels.
    EXPECT_EQ(world2->LevelUIDatas[1].LevelNumberString, "12");
    EXPECT_FALSE(world2->LevelUIDatas[0].IsUnlocked) << "world 2 has no progress yet";
    EXPECT_FALSE(WorldUIHelper::WorldUIData(9).has_value()) << "no such world";
}

TEST_F(LevelSelectTest, TheThirdLevelOfWorldTwoIsLabelledThirteen) {
    // Gives world 2 a third level, which the default tables do not have. The changed tables have
    // to be installed before the player and the world data are made from them. The label is then
    // 10 + 3 = 13.
    tables_.worlds = {{1, {101}}, {2, {201, 202, 203}}};
    InstallTables();
    PlayerWith({});
    const std::optional<WorldUIData> world2 = WorldUIHelper::WorldUIData(2);
    ASSERT_TRUE(world2.has_value());
    EXPECT_EQ(world2->LevelUIDatas[2].LevelNumberString, "13");
}

TEST_F(LevelSelectTest, ScreenShowsLockedAndUnlockedLevelsWithTheirStars) {
    // The switch is turned on before the screen opens, since the stars are hidden without it.
    UseFlight({{"LevelStars", true}});
    PlayerWith({{101, 6}});  // 2 stars of 3; 102 unlocked with none
    Show(UIState::LevelSelect);

    struct Row {
        int button;
        std::string number;
        bool interactable;
        bool starsShown;
    };
    // Score 6 on 101 unlocks 102 but not 103. Button 3 therefore still shows its number, but it
    // cannot be pressed and has no stars.
    const std::vector<Row> rows = {
        {1, "1", true, true}, {2, "2", true, true}, {3, "3", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE("button " + std::to_string(row.button));
        // The level is checked for null before its fields are read, so a missing button ends the
        // test with a message instead of a crash.
        LevelUI* level = Level(1, row.button);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(LabelText("LABEL_LEVEL_1_" + std::to_string(row.button)), row.number);
        EXPECT_EQ(level->Button_->IsInteractable(), row.interactable);
        EXPECT_EQ(StarShown(1, row.button, 1), row.starsShown);
    }
    // The expected colour is read from the table rather than written out, so the test holds when
    // the fixture's world colour changes.
    const engine::Color worldColor = tables_.World(1)->WorldColor();
    EXPECT_EQ(Level(1, 1)->ButtonImage_->Color(), worldColor) << "unlocked: the world's colour";
    EXPECT_EQ(Level(1, 3)->ButtonImage_->Color(), engine::Color::white()) << "locked: white";
    EXPECT_EQ(Element<UILabel>("LABEL_LEVEL_1_3")->Text(), "3");

    // Two of three stars: two in the world's colour, one grey.
    EXPECT_EQ(StarColor(1, 1, 1), worldColor);
    // Stars fill from the left: with a count of 2, stars 1 and 2 are lit and star 3 is grey. An
    // unlocked level without a win has its stars on screen, but grey.
    EXPECT_EQ(StarColor(1, 1, 2), worldColor);
    EXPECT_EQ(StarColor(1, 1, 3), LevelUI::LOCKED_GREY);
    EXPECT_EQ(StarColor(1, 2, 1), LevelUI::LOCKED_GREY) << "unlocked without stars";

    // The world has three levels: buttons 4 to 10 are not shown.
    EXPECT_EQ(Level(1, 4), nullptr);
    EXPECT_EQ(LabelText("LABEL_WORLD_1"), "**World 1**") << "a world name is a term";
}

TEST_F(LevelSelectTest, StarsStayHiddenWhileTheLevelStarsSwitchIsOff) {
    UseFlight({{"LevelStars", false}});
    PlayerWith({{101, 9}});
    Show(UIState::LevelSelect);
    // The button must be there first, otherwise the missing stars below would prove nothing. The
    // switch hides the stars alone and leaves the level playable.
    ASSERT_NE(Level(1, 1), nullptr);
    EXPECT_TRUE(Level(1, 1)->Button_->IsInteractable());
    for (int star = 1; star <= 3; ++star) EXPECT_FALSE(StarShown(1, 1, star)) << "star " << star;
}

TEST_F(LevelSelectTest, AWorldWithoutDefinitionShowsItsLockedPanel) {
    // Leaves world 3 out of the tables. A missing definition and a missing win are different
    // cases: the first shows the locked panel, the second shows the world with its levels locked.
    tables_.worlds = {{1, {101, 102}}, {2, {201}}};  // no world 3
    InstallTables();
    PlayerWith({});
    Show(UIState::LevelSelect);
    EXPECT_EQ(UIAutomation::FindElement("LABEL_WORLD_3"), nullptr);
    EXPECT_NE(UIAutomation::FindElement("LABEL_LOCKED_3"), nullptr);
    EXPECT_EQ(UIAutomation::FindElement("LABEL_LOCKED_1"), nullptr);
    EXPECT_NE(UIAutomation::FindElement("LABEL_WORLD_2"), nullptr)
        << "a defined world shows its levels even before it has progress";
    // World 2 is defined and drawn, but its first level stays locked because nothing has been won
    // yet.
    EXPECT_FALSE(Level(2, 1)->Button_->IsInteractable());
}

TEST_F(LevelSelectTest, AWorldWithMoreLevelsThanButtonsShowsOnlyTheButtons) {
    std::vector<std::int32_t> levels;
    // Makes twelve levels, 101 to 112, for the ten buttons of a world.
    for (int i = 1; i <= 12; ++i) levels.push_back(100 + i);
    tables_.worlds = {{1, levels}};
    InstallTables();
    PlayerWith({});
    Show(UIState::LevelSelect);
    // Button 10 has to carry the tenth level, 110, with the label "10". Levels 111 and 112 have no
    // button, and having them in the table must not shift or break the others.
    ASSERT_NE(Level(1, 10), nullptr);
    EXPECT_EQ(LabelText("LABEL_LEVEL_1_10"), "10");
    EXPECT_EQ(Level(1, 10)->LevelID(), 110);
}

TEST_F(LevelSelectTest, PressingAnUnlockedLevelStartsItAndLeavesTheScreen) {
    // A score for 101 unlocks 102, so button 2 can be pressed.
    PlayerWith({{101, 3}});
    Show(UIState::LevelSelect);
    // The recorder goes in after the screen is shown and before the press, so that the press does
    // not build a real level.
    std::vector<std::pair<int, int>>& starts = RecordStarts();

    PressWhenReady("BUTTON_LEVEL_1_2");

    ASSERT_EQ(starts.size(), 1u);
    // The handler is given the world and the level ID, so button 2 arrives as 102 and not as 2.
    EXPECT_EQ(starts[0], std::make_pair(1, 102));
    EXPECT_FALSE(System().IsShown(SceneNames::UI_LEVEL_SELECT)) << Shown();
}

TEST_F(LevelSelectTest, ALockedLevelCannotBePressed) {
    PlayerWith({});
    Show(UIState::LevelSelect);
    std::vector<std::pair<int, int>>& starts = RecordStarts();
    // Gives the screen time to finish opening, so that the refusal below comes from the lock and
    // not from a screen that is not ready for input.
    StepSeconds(0.5f);
    EXPECT_FALSE(UIAutomation::CanPress("BUTTON_LEVEL_1_2"));
    // Presses regardless of CanPress and runs two frames, so that a start that slipped through
    // would have been recorded by then.
    Press("BUTTON_LEVEL_1_2");
    Step(2);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(System().IsShown(SceneNames::UI_LEVEL_SELECT));
}

TEST_F(LevelSelectTest, CloseAndBackKeyReturnToTheMainScreen) {
    PlayerWith({});
    // The two ways out run one after the other on the same player, so the second pass also shows
    // that the screen can be opened again after being closed.
    for (const bool useBackKey : {false, true}) {
        SCOPED_TRACE(useBackKey ? "back key" : "close button");
        Show(UIState::LevelSelect);
        if (useBackKey) {
            StepSeconds(0.4f);  // past the back key's wait since the last press
            PressBack();
        } else {
            PressWhenReady(LevelSelectUIController::TAG_CLOSE);
        }
        // Closing has to bring the main screen up as well as take this one down, so the test waits
        // for it instead of checking in the same frame.
        WaitShown(SceneNames::UI_MAIN);
        EXPECT_FALSE(System().IsShown(SceneNames::UI_LEVEL_SELECT)) << Shown();
    }
}

TEST_F(LevelSelectTest, TheScreenRefreshesEachTimeItOpens) {
    PlayerWith({});
    Show(UIState::LevelSelect);
    EXPECT_FALSE(Level(1, 2)->Button_->IsInteractable());
    // The win happens while the screen is unloaded. The second Show therefore has to read the
    // progress anew: keeping the button states of the first showing would leave level 102 locked.
    UIManager::UnloadState(UIState::LevelSelect);
    WinLevel(1, 101, 0);
    Show(UIState::LevelSelect);
    EXPECT_TRUE(Level(1, 2)->Button_->IsInteractable()) << "102 unlocked by winning 101";
}

}  // namespace
}  // namespace tovrin::test
