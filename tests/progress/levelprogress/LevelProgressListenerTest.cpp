/*
 * Checks the attempt at a level that is being played and the features that completed levels
 * unlock. LevelProgressListener holds one current attempt in static state: SetLevelProgress either
 * keeps it or replaces it with a new one, and the life and star calls then change it.
 * OnboardingProgressManager compares the number of completed levels with configured thresholds.
 * The fixtures come from PlayerProgressTest, whose tables_ record the characters generated for an
 * attempt.
 */
#include "progress/levelprogress/LevelProgressListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "progress/levelprogress/OnboardingProgressManager.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

class LevelProgressListenerTest : public tovrin::test::PlayerProgressTest {
  protected:
    // The saved level is completed, replayed once and has stars added, so anything wrongly carried
    // into a new attempt shows up in the checks.
    static LevelProgressData SavedLevel() {
        LevelProgressData saved(1, 101, 1, 2, 4);
        saved.CompleteLevel();
        saved.IncreaseReplayCount();
        saved.UpdateStarRequirements({3, 6, 9});
        saved.SetDescription("Meadow");
        saved.AddStars(5);
        return saved;
    }
};

TEST_F(LevelProgressListenerTest, AnAttemptStartsFromACopyWithFullLivesAndNothingCollected) {
    EXPECT_TRUE(LevelProgressListener::SetLevelProgress(SavedLevel(), false));
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->LevelID(), 101);
    EXPECT_EQ(attempt->WorldID(), 1);
    EXPECT_EQ(attempt->MaxLife(), 4);
    EXPECT_EQ(attempt->RemainingLife(), 4);
    EXPECT_EQ(attempt->ReplayCount(), 1);
    EXPECT_EQ(attempt->LevelDescription(), "Meadow");
    EXPECT_EQ(attempt->StarRequirements(), (std::vector<std::int32_t>{3, 6, 9}));
    // Stars and completion belong to the attempt and start empty, while limits, description, star
    // requirements and replay count are taken over from the saved level.
    EXPECT_EQ(attempt->StarCollected(), 0);
    EXPECT_FALSE(attempt->IsCompleted());
    EXPECT_EQ(attempt->LevelOrder(), 0);
    EXPECT_EQ(LevelProgressListener::CollectedStars(), 0);
    // A new attempt generates characters once, and the recorded number equals its 4 lives.
    EXPECT_EQ(tables_.generatedCharacters, std::vector<std::int32_t>{4});
}

TEST_F(LevelProgressListenerTest, AReviveContinuesTheAttemptAndAHardStartReplacesItWithFullLives) {
    LevelProgressListener::SetLevelProgress(SavedLevel(), true);
    LevelProgressListener::DecreaseLife();
    LevelProgressListener::AddStarCollected(3);
    // The pointer is copied here, not bound by reference, so it still names the old attempt after
    // Data has moved on to a new one.
    const LevelProgressDataPtr attempt = LevelProgressListener::Data();
    // With false, an attempt at the same level that still has lives is continued. The call returns
    // false, and the 3 lives and 3 stars stay as they were.
    EXPECT_FALSE(LevelProgressListener::SetLevelProgress(SavedLevel(), false));
    EXPECT_EQ(LevelProgressListener::Data(), attempt);
    EXPECT_EQ(attempt->RemainingLife(), 3);
    EXPECT_EQ(LevelProgressListener::CollectedStars(), 3);
    // With true, the attempt is replaced even though it has lives left.
    EXPECT_TRUE(LevelProgressListener::SetLevelProgress(SavedLevel(), true));
    EXPECT_NE(LevelProgressListener::Data(), attempt);
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 4);
    // Two starts gave two entries; the revive in between generated no characters.
    EXPECT_EQ(tables_.generatedCharacters, (std::vector<std::int32_t>{4, 4}));
}

TEST_F(LevelProgressListenerTest, AnAttemptWithoutLivesOrOfAnotherLevelIsReplaced) {
    LevelProgressListener::SetLevelProgress(SavedLevel(), true);
    // Six decreases on 4 lives check that the count stops at 0 and does not go negative.
    for (int i = 0; i < 6; ++i) LevelProgressListener::DecreaseLife();
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 0);
    EXPECT_TRUE(LevelProgressListener::SetLevelProgress(SavedLevel(), false));
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 4);
    // The current attempt has its full 4 lives again, so only the different level can be the
    // reason for replacing it.
    LevelProgressData other(1, 102, 2, 0, 3);
    EXPECT_TRUE(LevelProgressListener::SetLevelProgress(other, false));
    EXPECT_EQ(LevelProgressListener::Data()->LevelID(), 102);
}

TEST_F(LevelProgressListenerTest, ARewardedReviveNeverGivesMoreLivesThanTheAttemptHas) {
    LevelProgressListener::SetLevelProgress(SavedLevel(), true);
    for (int i = 0; i < 4; ++i) LevelProgressListener::DecreaseLife();
    LevelProgressListener::UpdateLife(1);
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 1);
    // Going from 1 life, a value of 9 is held at 4, the MaxLife of the attempt.
    LevelProgressListener::UpdateLife(9);
    EXPECT_EQ(LevelProgressListener::Data()->RemainingLife(), 4);
}

TEST_F(LevelProgressListenerTest, CollectingWithoutAnAttemptFailsWithProgressNotSet) {
    // EXPECT_THROW would check only the type, so the exception is caught by hand to compare its
    // text. ADD_FAILURE reports the case where nothing is thrown.
    try {
        LevelProgressListener::AddStarCollected(3);
        ADD_FAILURE() << "no failure";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "LevelProgressListener: progress not set");
    }
    LevelProgressListener::DecreaseLife();  // the other calls skip quietly
    LevelProgressListener::UpdateLife(2);
    EXPECT_EQ(LevelProgressListener::CollectedStars(), 0);
}

TEST_F(LevelProgressListenerTest, TheEndlessLevelKeepsItsAttemptWhileLivesRemain) {
    // This overload takes plain numbers instead of saved progress, and the last one is the number
    // of lives.
    LevelProgressListener::SetLevelProgress(900, 1, 0, 0);
    const LevelProgressDataPtr first = LevelProgressListener::Data();
    EXPECT_EQ(first->RemainingLife(), 0);
    // Identical arguments do not keep the attempt by themselves. With 0 lives the same call makes
    // a new one, while with 2 lives below the second call changes nothing.
    LevelProgressListener::SetLevelProgress(900, 1, 0, 0);
    EXPECT_NE(LevelProgressListener::Data(), first) << "no lives left: a new attempt";
    LevelProgressListener::SetLevelProgress(900, 1, 0, 2);
    const LevelProgressDataPtr withLives = LevelProgressListener::Data();
    LevelProgressListener::SetLevelProgress(900, 1, 0, 2);
    EXPECT_EQ(LevelProgressListener::Data(), withLives);
    // Unlike the saved levels above, these attempts generate no characters.
    EXPECT_TRUE(tables_.generatedCharacters.empty());
}

TEST_F(LevelProgressListenerTest, TheMaxLifeOfALevelNeverExceedsSix) {
    LevelProgressData data(1, 101, 1, 0, 3);
    // The sum 3 + 5 = 8 is cut to 6.
    data.UpdateMaxLifeValue(3 + 5);
    EXPECT_EQ(data.MaxLife(), 6);
    // The constructor without a world applies the same limit, so 9 lives become 6 and the
    // remaining lives start at that value.
    EXPECT_EQ(LevelProgressData(101, 1, 0, 9).RemainingLife(), 6);
}

class OnboardingProgressManagerTest : public tovrin::test::PlayerProgressTest {};

TEST_F(OnboardingProgressManagerTest, FeaturesAppearOnceEnoughLevelsAreCompleted) {
    ProgressConfigSource config;
    // Only two thresholds are replaced; other keys get the fallback the caller passes in, so their
    // built-in defaults are tested too.
    config.IntValue = [](std::string_view key, std::int32_t fallback) {
        if (key == "SkinsUnlockLevel")
            return 0;
        if (key == "LevelsUnlockLevel")
            return 3;
        return fallback;
    };
    // The source is installed before StartProgress, so the thresholds are in place when the
    // progress objects start.
    ProgressConfigSource::Install(std::move(config));
    StartProgress();
    OnboardingProgressManager* onboarding = OnboardingProgressManager::Current();
    ASSERT_NE(onboarding, nullptr);
    // A threshold of 0 is met before any level is won.
    EXPECT_TRUE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::SKINS_BUTTON_TAG));
    EXPECT_FALSE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::SETTINGS_BUTTON_TAG));
    EXPECT_FALSE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::LEVELS_BUTTON_TAG));
    // One completed level is enough for the settings button and the coins display, but not for the
    // levels button with its threshold of 3.
    WinLevel(1, 101, 0);
    EXPECT_TRUE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::SETTINGS_BUTTON_TAG));
    EXPECT_TRUE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::COINS_UI_TAG));
    EXPECT_FALSE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::LEVELS_BUTTON_TAG));
    WinLevel(1, 102, 0);
    EXPECT_FALSE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::LEVELS_BUTTON_TAG));
    // The third different level brings the count to 3, which shows that reaching the threshold is
    // enough and it need not be exceeded.
    WinLevel(1, 103, 0);
    EXPECT_TRUE(onboarding->IsFeatureUnlocked(OnboardingProgressManager::LEVELS_BUTTON_TAG));
    // A tag the manager does not know counts as locked, however many levels are completed.
    EXPECT_FALSE(onboarding->IsFeatureUnlocked("BUTTON_UNKNOWN"));
}

}  // namespace
}  // namespace tovrin::test
