/*
 * Tests the way coins are earned and paid out. `RewardSystem` works out a level's total and passes
 * grants to its provider manager, which hands them to the receivers registered for that reward
 * type; the coin receiver adds them to the user's data. `RewardManager` is a static front that
 * holds a plain pointer to the current system, so a test that sets it must clear it before its
 * local system goes away. Tests that look at coins need `StartUser` first.
 */
#include "progress/rewards/RewardSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "progress/rewards/RewardSource.h"
#include "progress/user/CoinValueChangedEvent.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::ReadText;

class RewardSystemTest : public tovrin::test::PlayerProgressTest {};

struct RewardCase {
    std::int32_t remainingLives;
    std::int32_t platformCount;
    std::int32_t landings;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const RewardCase& c) {
    return out << "lives " << c.remainingLives << ", platforms " << c.platformCount << ", landings "
               << c.landings;
}

TEST_F(RewardSystemTest, TheLevelRewardIsOneCoinPerLandingPlusOnePerPlatformForEachSpareLife) {
    // The total is landings + platforms * (lives - 1), where the spare lives never count below 0.
    // Three lives, 12 platforms and 14 landings give 14 + 12 * 2 = 38; with 1, 0 or -2 lives only
    // the 14 landings count.
    const RewardCase cases[] = {
        {3, 12, 14, 38},
        {1, 12, 14, 14},
        {0, 12, 14, 14},
        {-2, 12, 14, 14},
        {6, 20, 25, 125},
        {2, 0, 0, 0},
        {4, 1, 1, 4},
        {6, 2'147'483'647, 2'147'483'647, 2'147'483'647},  // saturates instead of wrapping
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        // A type local to this loop is accepted, so the calculation takes any session type that
        // has these three members; renaming one breaks the build here.
        struct Session {
            std::int32_t RemainingLifeCount, PlatformCount, LandingCount;
        } session{c.remainingLives, c.platformCount, c.landings};
        RewardSystem system;
        EXPECT_EQ(system.CalculateTotalCoinRewards(session), c.expected);
        // The calculation also stores its result, which later bonus amounts are based on.
        EXPECT_EQ(system.CurrentTotalCoinRewards(), c.expected);
    }
}

TEST_F(RewardSystemTest, TheCalculatorSumsEveryAccumulatedReward) {
    const std::int32_t rewards[] = {3, 4, 5};
    // The rewards sum to 3 + 4 + 5 = 12, and one spare life adds the 10 platforms once, giving 22.
    EXPECT_EQ(LevelRewardCalculator::Calculate(2, 10, rewards), 22);
    EXPECT_EQ(LevelRewardCalculator::Calculate(0, 10, {}), 0);
}

TEST_F(RewardSystemTest, RoutingGivesCoinsOnlyForTheExactCoinsType) {
    StartUser();
    RewardSystem system;
    system.Init();
    system.Init();  // a second Init adds no second receiver
    EXPECT_EQ(system.ProviderManager().RewardReceivers().size(), 1u);
    EXPECT_FALSE(system.GiveReward("", 5, "game", false));
    // The type is compared exactly, including case. An unmatched type answers false and leaves the
    // coins alone.
    EXPECT_FALSE(system.GiveReward("coins", 5, "game", false));
    EXPECT_FALSE(system.GiveReward("GEMS", 5, "game", false));
    EXPECT_EQ(UserManager::Data()->Coins(), 0);
    EXPECT_TRUE(system.GiveReward("COINS", 5, "game", false));
    EXPECT_EQ(UserManager::Data()->Coins(), 5);
}

// The last argument decides whether the record is written. The first grant stays in memory, and
// the second writes the whole balance, 5 + 2 = 7.
TEST_F(RewardSystemTest, ACoinGrantWritesTheRecordOnlyWhenAsked) {
    StartUser();
    RewardSystem system;
    system.Init();
    system.GiveReward("COINS", 5, "game", false);
    EXPECT_FALSE(std::filesystem::exists(RecordFile(SaveKeys::USER_DATA_ID)));
    system.GiveReward("COINS", 2, "coin_pickup", true);
    EXPECT_NE(ReadText(RecordFile(SaveKeys::USER_DATA_ID)).find("\"_Coins\":7"), std::string::npos);
}

TEST_F(RewardSystemTest, AFailingReceiverStopsTheGrantAndTheFailureReachesTheCaller) {
    class Failing : public IRewardReceiver {
      public:
        std::string GetRewardType() const override { return "COINS"; }
        void OnRewardReceived(RewardContext&) override { throw std::runtime_error("receiver"); }
    };
    RewardProviderManager manager;
    // Added first, ahead of a working coin receiver of the same type. The exception must leave
    // `GiveReward` before the second receiver is reached, so no coins are added.
    manager.AddReceiver(std::make_shared<Failing>());
    manager.AddReceiver(std::make_shared<CoinRewardReceiver>());
    StartUser();
    EXPECT_THROW(manager.GiveReward("COINS", 5, "game", false), std::runtime_error);
    EXPECT_EQ(UserManager::Data()->Coins(), 0);
}

TEST_F(RewardSystemTest, GrantsWithoutAGameplayManagerAreDropped) {
    StartUser();
    // With no reward system set the grant is dropped quietly, even though a write was asked for,
    // and the queries fall back to 0 coins and a multiplier of 2.
    RewardManager::GiveCoins(5, RewardSource::COIN_PICKUP, true);
    EXPECT_EQ(UserManager::Data()->Coins(), 0);
    EXPECT_EQ(RewardManager::TotalCoinRewardCount(), 0);
    EXPECT_FLOAT_EQ(RewardManager::WinAdRewardMultiplier(), 2.0f);

    RewardSystem system;
    system.Init();
    RewardManager::SetRewardSystem(&system);
    RewardManager::GiveCoins(5, RewardSource::COIN_PICKUP, false);
    EXPECT_EQ(UserManager::Data()->Coins(), 5);
    // Must come before `system` goes out of scope, since `RewardManager` would otherwise keep a
    // pointer to a destroyed object.
    RewardManager::ClearRewardSystem(&system);
    EXPECT_EQ(RewardManager::CurrentRewardSystem(), nullptr);
}

struct BonusCase {
    float multiplier;
    std::int32_t reward;
    std::int32_t bonus;
};

std::ostream& operator<<(std::ostream& out, const BonusCase& c) {
    return out << "multiplier " << c.multiplier << ", reward " << c.reward;
}

TEST_F(RewardSystemTest,
       TheWinBonusIsTheRewardTimesTheWholePartOfTheMultiplierLessOneButAtLeastOnce) {
    // The factor is the whole part of the multiplier minus one, but at least 1. For 3.5 it is 3 -
    // 1 = 2, so 38 becomes 76; for 1.0 it would be 0 and is raised to 1. NaN and infinity also
    // count once, while the finite 1e30 is applied and the product stops at the largest 32-bit
    // value.
    const BonusCase cases[] = {
        {2.0f, 38, 38},
        {1.0f, 38, 38},
        {3.5f, 38, 76},
        {3.0f, 20, 40},
        {1.5f, 20, 20},
        {0.0f, 20, 20},
        {-4.0f, 20, 20},
        {std::numeric_limits<float>::quiet_NaN(), 20, 20},
        {std::numeric_limits<float>::infinity(), 20, 20},
        {1e30f, 20, 2'147'483'647},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        RewardSystem system;
        system.WinAdRewardMultiplier = c.multiplier;
        // One life and no platforms leave only the landings in the total, which makes it exactly
        // `c.reward`.
        system.CalculateTotalCoinRewards(1, 0, c.reward);
        RewardManager::SetRewardSystem(&system);
        EXPECT_EQ(RewardManager::WinBonusAmount(), c.bonus);
        // The system lives for one pass of the loop, so the pointer is taken back before it is
        // destroyed.
        RewardManager::SetRewardSystem(nullptr);
    }
}

TEST_F(RewardSystemTest, PendingCoinsAreWrittenAtOnce) {
    StartUser();
    RewardManager::AddPendingCoins(38, RewardSource::LEVEL_COMPLETE_BONUS);
    EXPECT_NE(ReadText(RecordFile(SaveKeys::USER_DATA_ID))
                  .find(R"({"Source":"bonus_level_complete","Amount":38})"),
              std::string::npos);
    // Pending coins are recorded with their source but are not part of the balance yet.
    EXPECT_EQ(UserManager::Data()->Coins(), 0);
}

TEST_F(RewardSystemTest, ExtraLivesWaitUntilTheNextLevelLoadTakesThem) {
    EXPECT_FALSE(RewardedLifeManager::HasExtraLife());
    RewardedLifeManager::RewardLife(2);
    // Zero and negative amounts change nothing, so the waiting total stays at 2.
    RewardedLifeManager::RewardLife(0);
    RewardedLifeManager::RewardLife(-3);
    EXPECT_TRUE(RewardedLifeManager::HasExtraLife());
    EXPECT_EQ(RewardedLifeManager::RewardedLife(), 2);
    // Taking the lives also empties the store, so the same reward cannot be used for two level
    // loads.
    EXPECT_EQ(RewardedLifeManager::TakeRewardedLife(), 2);
    EXPECT_FALSE(RewardedLifeManager::HasExtraLife());
    EXPECT_EQ(RewardedLifeManager::TakeRewardedLife(), 0);
}

}  // namespace
}  // namespace tovrin::test
