// The run's records: the game session's counters, the level state and its controller, the
// characters per life.

#include "gameplay/flow/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/device/Random.h"

#include "content/LevelConfigParser.h"
#include "gameplay/flow/Level.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/flow/MultipleCharacterManager.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::kFixedTicks;

class GameSessionTest : public tovrin::test::PlayerProgressTest {
  protected:
    // One test moves the clock forward. Putting the fixed time back in the derived destructor
    // means that the base fixture is torn down, and the next test starts, with the usual time.
    ~GameSessionTest() override {
        DateTime::SetClockOverride([] { return kFixedTicks; });
    }
    /// An attempt of level 7 with `lives` lives.
    static void StartAttempt(std::int32_t lives) {
        // The star requirements are 1, 2 and 4 perfect landings, with a gap at 3, which lets the
        // star test see a landing that brings no new star.
        LevelProgressData saved(1, 7, 1, 0, lives);
        saved.UpdateStarRequirements({1, 2, 4});
        LevelProgressListener::SetLevelProgress(saved, true);
    }
};

TEST_F(GameSessionTest, StartingASessionWhileOneRunsKeepsTheRunningOne) {
    GameSession& first = GameSessionManager::StartNewSession("current_session", 3, 12);
    EXPECT_EQ(first.StartTimeInMillis, kFixedTicks);
    // Marks the running session. The count of 4 must still be there after the second start, which
    // shows that the session was neither replaced nor reset.
    first.LandingCount = 4;
    // The arguments of this call are dropped altogether: ID, lives and platform count stay those
    // of the first start.
    GameSession& again = GameSessionManager::StartNewSession("other", 1, 2);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.SessionID, "current_session");
    EXPECT_EQ(again.RemainingLifeCount, 3);
    EXPECT_EQ(again.PlatformCount, 12);
    EXPECT_EQ(GameSessionManager::LandingCount(), 4);
}

// One landing and the totals expected after it. The totals run on from row to row, so the order of
// the rows matters.
struct LandingCase {
    PlatformLandedState state;
    std::int32_t index;
    std::int32_t landings;
    std::int32_t perfect;
    std::int32_t lastIndex;
};

TEST_F(GameSessionTest, LandingsCountUnlessFailedAndSetTheLastPlatform) {
    GameSessionManager::StartNewSession("current_session", 3, 12);
    const LandingCase cases[] = {
        {PlatformLandedState::Success, 1, 1, 0, 1},
        {PlatformLandedState::Perfect, 2, 2, 1, 2},
        {PlatformLandedState::Failed, 3, 2, 1, 2},
        {PlatformLandedState::Perfect, 3, 3, 2, 3},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << PlatformLandedStateName(c.state) << " on " << c.index);
        GameSessionManager::OnPlatformLanded(c.state, c.index);
        // A perfect landing is reported through two calls, and together they must raise the
        // perfect count by one. The failed landing goes through both as well, to show that neither
        // counts it: the totals stay at 2 and 1 and the last platform stays 2.
        if (c.state == PlatformLandedState::Perfect || c.state == PlatformLandedState::Failed)
            GameSessionManager::OnPlatformPerfectLanded(c.state);
        EXPECT_EQ(GameSessionManager::LandingCount(), c.landings);
        EXPECT_EQ(GameSessionManager::PerfectLandingCount(), c.perfect);
        EXPECT_EQ(GameSessionManager::LastPlatformIndex(), c.lastIndex);
    }
    GameSessionManager::OnPlayerBounce();
    GameSessionManager::OnPlayerBounce();
    EXPECT_EQ(GameSessionManager::CurrentSession()->BounceCount, 2);
}

// Calls that arrive before any session must be harmless. Stopping with nothing running must not
// leave a stopped session behind either, since callers read it to report a finished run.
TEST_F(GameSessionTest, WithoutASessionEveryCounterReadsZeroAndNothingCounts) {
    GameSessionManager::OnPlatformLanded(PlatformLandedState::Success, 4);
    GameSessionManager::OnPlayerBounce();
    GameSessionManager::StopCurrentSession();
    EXPECT_FALSE(GameSessionManager::IsRunning());
    EXPECT_EQ(GameSessionManager::LandingCount(), 0);
    EXPECT_EQ(GameSessionManager::RemainingLifeCount(), 0);
    EXPECT_EQ(GameSessionManager::PlatformCount(), 0);
    EXPECT_FALSE(GameSessionManager::LastStoppedSession());
}

TEST_F(GameSessionTest, StoppingMeasuresTheRunAndAddsItsLandingsToTheUserRecord) {
    // The user record has to be there before the session stops, as the landings are added to it at
    // that moment.
    StartUser();
    GameSessionManager::StartNewSession("current_session", 3, 12);
    GameSessionManager::OnPlatformLanded(PlatformLandedState::Success, 1);
    GameSessionManager::OnPlatformLanded(PlatformLandedState::Success, 2);
    // Moves the clock on by 95 seconds and 7 ticks. The odd ticks show that DurationInMillis holds
    // clock ticks, despite its name, and that the conversion to seconds cuts off the rest.
    DateTime::SetClockOverride([] { return kFixedTicks + 95 * DateTime::kTicksPerSecond + 7; });
    GameSessionManager::StopCurrentSession();
    EXPECT_FALSE(GameSessionManager::IsRunning());
    ASSERT_TRUE(GameSessionManager::LastStoppedSession());
    EXPECT_EQ(GameSessionManager::LastStoppedSession()->DurationInMillis,
              95 * DateTime::kTicksPerSecond + 7);
    EXPECT_EQ(GameSessionManager::LastStoppedSession()->DurationInSeconds(), 95);
    EXPECT_EQ(UserManager::Data()->TotalLandingCount(), 2);
    // A second run with one landing takes the record from 2 to 3, so a stop adds the landings of
    // its own session and not those of the run before.
    GameSessionManager::StartNewSession("current_session", 3, 12);
    GameSessionManager::OnPlatformLanded(PlatformLandedState::Success, 1);
    GameSessionManager::StopCurrentSession();
    EXPECT_EQ(UserManager::Data()->TotalLandingCount(), 3);
}

TEST_F(GameSessionTest, GivingUpCopiesTheAttemptsLivesIntoTheSession) {
    StartAttempt(3);
    GameSessionManager::StartNewSession("current_session", 3, 12);
    // The life is taken from the attempt first and OnPlayerDeath then copies what is left into the
    // session. It returns true when no life remains: 3 lives less one gives false, and less two
    // more gives true.
    LevelProgressListener::DecreaseLife();
    EXPECT_FALSE(GameSessionManager::OnPlayerDeath());
    EXPECT_EQ(GameSessionManager::RemainingLifeCount(), 2);
    LevelProgressListener::DecreaseLife();
    LevelProgressListener::DecreaseLife();
    EXPECT_TRUE(GameSessionManager::OnPlayerDeath());
    EXPECT_EQ(GameSessionManager::RemainingLifeCount(), 0);
}

TEST_F(GameSessionTest, ALevelNeedsAPlatformBeyondTheStartUnlessItIsEndless) {
    Level& level = LevelStateController::CurrentLevel();
    EXPECT_FALSE(level.IsValid());
    // The exception is caught by hand because its text is checked too; reaching the line after
    // Init counts as a failure.
    try {
        level.Init(7, 1, 0, false);
        ADD_FAILURE() << "no failure";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "platformCount cannot be less than 1");
    }
    // A refused Init must leave the level invalid and not half set up.
    EXPECT_FALSE(level.IsValid());
    // An endless level may have no platforms. With index 0 and a count of 0 it already reads as
    // completed, whereas the level of 5 platforms below does not.
    level.Init(900, 1, 0, true);
    EXPECT_TRUE(level.IsValid());
    EXPECT_TRUE(level.IsCompleted());
    level.Init(7, 1, 5, false);
    EXPECT_FALSE(level.IsCompleted());
}

TEST_F(GameSessionTest, TheLevelCountsOnlyCountablePlatformsBeyondTheStart) {
    // Six entries: the start platform is left out, and one of the remaining five is of a kind that
    // does not count, which gives 4. A definition without platforms gives 0 and not -1.
    const LevelDefinition level =
        LevelConfigParser::Parse("PN(0):PS(0,0):P0:PF(1):PM(0,0):PG(0)|CC(1)|A0");
    EXPECT_EQ(LevelStateController::CountablePlatformCount(level), 4);
    EXPECT_EQ(LevelStateController::CountablePlatformCount(LevelDefinition{}), 0);
}

TEST_F(GameSessionTest, LoadingALevelTakesItsLivesOrderAndColourAndResetsUnlessRestarted) {
    StartAttempt(3);
    LevelDefinition definition = LevelConfigParser::Parse("PN(0):PN(0):PN(0):PG(0)");
    // The ID and the order are not part of the parsed text and are set by hand. The ID matches the
    // attempt started above.
    definition.LevelID = 7;
    definition.LevelOrder = 4;
    std::vector<std::pair<int, bool>> loaded;
    Level& level = LevelStateController::CurrentLevel();
    // The handler writes to a local by reference, so that local is declared first and outlives the
    // subscription.
    const engine::Subscription subscription = LevelStateController::LevelLoaded().Connect(
        [&loaded](Level& l, bool didRevive) { loaded.emplace_back(l.LevelID, didRevive); });
    LevelStateController::OnLevelLoaded(definition);
    // Four platforms less the start give 3.
    EXPECT_EQ(level.PlatformCount, 3);
    EXPECT_EQ(level.LevelOrder, 4) << "without a worlds table the level keeps its order";
    EXPECT_EQ(LevelProgressListener::Data()->LevelOrder(), 4) << "the attempt takes it";
    EXPECT_EQ(level.MaxLifeCount, 3);
    EXPECT_EQ(level.RemainingLifeCount, 3);
    // Moves the index to 1, so the two loads that follow can be told apart: one keeps the index
    // and the other sets it back to 0.
    level.IncreasePlatformIndex();
    definition.DidRevive = true;
    LevelStateController::OnLevelLoaded(definition);
    EXPECT_EQ(level.CurrentPlatformIndex, 1) << "a restart keeps the run's platform";
    definition.DidRevive = false;
    LevelStateController::OnLevelLoaded(definition);
    EXPECT_EQ(level.CurrentPlatformIndex, 0);
    // The signal is raised on every load, restart included, and carries the flag so that listeners
    // can tell the two apart.
    EXPECT_EQ(loaded, (std::vector<std::pair<int, bool>>{{7, false}, {7, true}, {7, false}}));
}

TEST_F(GameSessionTest, LandingsAdvanceTheLevelExceptFailedOnesAndTheFirstAfterARestart) {
    StartAttempt(3);
    Level& level = LevelStateController::CurrentLevel();
    level.Init(7, 1, 5, false);
    std::vector<int> indexes;
    int scoreChanges = 0;
    const engine::Subscription indexSubscription =
        level.PlatformIndexChanged.Connect([&indexes](int index) { indexes.push_back(index); });
    const engine::Subscription scoreSubscription =
        level.ScoreChanged.Connect([&scoreChanges] { ++scoreChanges; });
    LevelStateController::OnPlatformLanded(PlatformLandedState::Success, false);
    LevelStateController::OnPlatformLanded(PlatformLandedState::Failed, false);
    // The second argument marks the first landing after a restart, when the bird comes down on a
    // platform it has already been credited with. Even a perfect landing does not advance the
    // level then.
    LevelStateController::OnPlatformLanded(PlatformLandedState::Perfect, true);
    LevelStateController::OnPlatformLanded(PlatformLandedState::Perfect, false);
    // Of the four landings the first and the last count, giving the indexes 1 and 2 and one score
    // change each.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2}));
    EXPECT_EQ(scoreChanges, 2);
    // A coin changes the score but not the platform index.
    LevelStateController::OnCoinCollected();
    EXPECT_EQ(scoreChanges, 3);
    // Reset makes the level invalid, so a landing that arrives between two levels is ignored.
    level.Reset();
    LevelStateController::OnPlatformLanded(PlatformLandedState::Success, false);
    EXPECT_EQ(indexes.size(), 2u) << "an invalid level does not advance";
}

TEST_F(GameSessionTest, APerfectLandingUpdatesTheRunsStars) {
    StartAttempt(3);
    Level& level = LevelStateController::CurrentLevel();
    level.Init(7, 1, 5, false);
    std::vector<int> stars;
    const engine::Subscription subscription =
        level.StarCountChanged.Connect([&stars](int count) { stars.push_back(count); });
    for (const int perfect : {1, 2, 3, 4}) {
        // The star count is worked out from the session's perfect landings, which the test tables
        // supply here without a real session.
        tables_.sessionPerfectLandings = perfect;
        LevelStateController::OnPlatformPerfectLanded(PlatformLandedState::Perfect);
    }
    LevelStateController::OnPlatformPerfectLanded(PlatformLandedState::Failed);
    // With requirements 1, 2 and 4, three perfect landings still give 2 stars. The signal is
    // raised for that landing all the same, so listeners must cope with an unchanged count; the
    // failed landing raises none.
    EXPECT_EQ(stars, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(level.RequiredCoinForStar(0), 1);
    EXPECT_EQ(level.RequiredCoinForStar(2), 4);
    // The star index starts at 0, so 3 is one past the last star. An index outside the range reads
    // 0 and does not fail.
    EXPECT_EQ(level.RequiredCoinForStar(3), 0);
    EXPECT_EQ(level.RequiredCoinForStar(-1), 0);
}

TEST_F(GameSessionTest, EveryLifeGetsACharacterOfTheSkinTheUserWears) {
    UserData& user = StartUser();
    // The worn skin differs from the default "1", so the two sources of a skin can be told apart
    // at the end of the test.
    user.UnlockSkin("3");
    user.ChangePlayerSkin("3");
    std::vector<int> generated;
    // The same observer object is needed again for the removal, so it is kept in a variable.
    const ObserverAction<MultipleCharacterGeneratedEvent> observer(
        [&generated](MultipleCharacterGeneratedEvent& e) { generated.push_back(e.Count); });
    MultipleCharacterGeneratedEvent::AddObserver(observer);
    MultipleCharacterManager::GenerateSkins(3);
    EXPECT_EQ(MultipleCharacterManager::ActiveSkinIds(), (std::vector<std::string>{"3", "3", "3"}));
    EXPECT_EQ(MultipleCharacterManager::SkinId(2), "3");
    // Three characters have the indexes 0 to 2; an index past the end gives an empty ID.
    EXPECT_EQ(MultipleCharacterManager::SkinId(3), "");
    MultipleCharacterManager::GenerateSkins(0);
    EXPECT_EQ(MultipleCharacterManager::Count(), 0);
    EXPECT_EQ(generated, std::vector<int>{3}) << "a count of 0 only clears";
    // Removed before the new engine starts and before the locals it refers to go out of scope.
    MultipleCharacterGeneratedEvent::RemoveObserver(observer);
    StartEngine();  // a new run, before the user record is loaded
    MultipleCharacterManager::GenerateSkins(1);
    EXPECT_EQ(MultipleCharacterManager::ActiveSkinIds(), std::vector<std::string>{"1"})
        << "without a user record, the default skin";
}

TEST_F(GameSessionTest, TheRandomGeneratorPicksEveryUnlockedSkinBeforeRepeatingOne) {
    UserData& user = StartUser();
    // Together with the default skin "1" this makes three unlocked skins, so six picks take two
    // rounds.
    user.UnlockSkin("2");
    user.UnlockSkin("4");
    // A fixed seed makes the picks repeatable; the same seed is set again below to compare a
    // second run with the first.
    engine::Random::InitState(20240301);
    const std::vector<std::string> picked =
        MultipleCharacterGenerator::GetRandomUnlockedCharacters(6);
    ASSERT_EQ(picked.size(), 6u);
    // The first three picks must be the three skins in some order. They are sorted because the
    // order is random.
    std::vector<std::string> first(picked.begin(), picked.begin() + 3);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"1", "2", "4"}));
    for (const std::string& id : picked) EXPECT_TRUE(user.IsSkinUnlocked(id)) << id;
    engine::Random::InitState(20240301);
    EXPECT_EQ(MultipleCharacterGenerator::GetRandomUnlockedCharacters(6), picked) << "seeded";
    EXPECT_TRUE(MultipleCharacterGenerator::GetRandomUnlockedCharacters(0).empty());
}

}  // namespace
}  // namespace tovrin::test
