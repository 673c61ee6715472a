/*
 * Checks the coin, star and gem arithmetic of a player record, the lists that take an entry once,
 * and the repair of bad field values. The records are built in memory and never go through the
 * save file. For coins a test sets the starting balance, creates a CoinEvents watcher, makes the
 * change, and then compares both the balance and the events seen. Observers are registered with
 * the event class and not with one record, so a watcher has to live just as long as the change it
 * measures.
 */
#include "progress/user/UserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/user/CoinValueChangedEvent.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::kFixedTicks;

/// Records every coin event while it lives.
class CoinEvents {
  public:
    CoinEvents()
        : observer_([this](CoinValueChangedEvent& e) {
              seen.push_back({e.Source, e.FromAmount, e.ToAmount});
          }) {
        CoinValueChangedEvent::AddObserver(observer_);
    }
    ~CoinEvents() { CoinValueChangedEvent::RemoveObserver(observer_); }
    // The registered callback holds this object's address, so a copy's callback would still append
    // to the original's list.
    CoinEvents(const CoinEvents&) = delete;
    CoinEvents& operator=(const CoinEvents&) = delete;

    struct Seen {
        std::string source;
        std::int32_t from;
        std::int32_t to;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

  private:
    ObserverAction<CoinValueChangedEvent> observer_;
};

std::ostream& operator<<(std::ostream& out, const CoinEvents::Seen& e) {
    return out << "[" << e.source << " " << e.from << "->" << e.to << "]";
}

class UserDataTest : public tovrin::test::PlayerProgressTest {};

TEST_F(UserDataTest, ANewPlayerHasTheConfiguredNameAndCoinsOnePlayDayAndTheDefaultSkin) {
    const UserData user = UserData::NewPlayer("Robin", 250, DateTime(kFixedTicks));
    EXPECT_EQ(user.PlayerName(), "Robin");
    EXPECT_EQ(user.Coins(), 250);
    EXPECT_EQ(user.PlayDays(), 1);
    EXPECT_EQ(user.LastPlayDate(), DateTime(kFixedTicks).Date());
    EXPECT_EQ(user.UnlockedSkins(), std::vector<std::string>{"1"});
    EXPECT_EQ(user.CurrentPlayerSkin(), "1");
    // The current level is one more than the number of completed levels, and a new player has
    // none.
    EXPECT_EQ(user.CurrentLevel(), 1);
    EXPECT_TRUE(user.PendingCoins().empty());
}

TEST_F(UserDataTest, ANewPlayersStartingCoinsAreKeptWithinTheLimits) {
    EXPECT_EQ(UserData::NewPlayer("a", -40, DateTime(kFixedTicks)).Coins(), 0);
    // 2,000,000,000 still fits in 32 bits, so the argument arrives intact and it is the clamp that
    // brings it down.
    EXPECT_EQ(UserData::NewPlayer("a", 2'000'000'000, DateTime(kFixedTicks)).Coins(),
              UserDataParameters::MAX_COIN_AMOUNT);
}

// One row of the coin table; a negative amount turns an increase into a decrease and the other way
// round.
struct CoinChangeCase {
    std::int32_t start;
    bool increase;
    std::int32_t amount;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const CoinChangeCase& c) {
    return out << c.start << (c.increase ? " + " : " - ") << c.amount;
}

TEST_F(UserDataTest, CoinChangesStayWithinTheLimitsAndAlwaysRaiseTheEvent) {
    constexpr std::int32_t kMax = UserDataParameters::MAX_COIN_AMOUNT;
    // The balance has to stay between 0 and kMax. The row 0 + 0 changes nothing but still expects
    // an event. kMax + 2,147,483,647 does not fit in 32 bits, so the sum must be limited without
    // wrapping round. With negative amounts, 10 - (-5) gives 15 and 10 + (-50) stops at 0.
    const CoinChangeCase cases[] = {
        {kMax - 10, true, 20, kMax}, {5, false, 10, 0},    {0, true, 0, 0},
        {100, true, 25, 125},        {100, false, 25, 75}, {kMax, true, 2'147'483'647, kMax},
        {10, false, -5, 15},         {10, true, -50, 0},   {0, false, 2'147'483'647, 0},
    };
    for (const CoinChangeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        UserData user;
        user.SetCoins(c.start);
        // Created after the starting balance is set and anew for each row, so the list holds this
        // row's change alone.
        CoinEvents events;
        if (c.increase) {
            user.IncreaseCoins("test", c.amount);
        } else {
            user.DecreaseCoins("test", c.amount);
        }
        EXPECT_EQ(user.Coins(), c.expected);
        EXPECT_EQ(user.PreviousCoins(), c.start);
        // The event reports the balance really reached: kMax - 10 plus 20 is seen as ending at
        // kMax, not at kMax + 10.
        EXPECT_EQ(events.seen, (std::vector<CoinEvents::Seen>{{"test", c.start, c.expected}}));
    }
}

TEST_F(UserDataTest, SettingCoinsClampsAndRaisesNoEvent) {
    UserData user;
    user.SetCoins(40);
    CoinEvents events;
    user.SetCoins(-3);
    EXPECT_EQ(user.Coins(), 0);
    EXPECT_EQ(user.PreviousCoins(), 40);
    EXPECT_TRUE(events.seen.empty());
    // The event is made from the previous and the current balance, so the earlier silent change
    // from 40 to 0 can still be announced afterwards.
    user.SendCoinChangedEvent("label");
    EXPECT_EQ(events.seen, (std::vector<CoinEvents::Seen>{{"label", 40, 0}}));
}

TEST_F(UserDataTest, PendingCoinsAreCreditedInOrderWithOneEventEachAndTheListEmpties) {
    UserData user;
    user.SetCoins(10);
    user.AddPendingCoins("level_complete", 38);
    user.AddPendingCoins("bonus_level_complete", 38);
    EXPECT_EQ(user.PendingCoinTotal(), 76);
    CoinEvents events;
    EXPECT_EQ(user.ConsumePendingCoins(), 76);
    EXPECT_EQ(user.Coins(), 86);
    // Each entry starts from the balance the one before it left: 10 + 38 = 48, then 48 + 38 = 86.
    // Crediting the total in one step would lose the separate sources.
    EXPECT_EQ(events.seen, (std::vector<CoinEvents::Seen>{{"level_complete", 10, 48},
                                                          {"bonus_level_complete", 48, 86}}));
    EXPECT_TRUE(user.PendingCoins().empty());
    // The first call emptied the list, so the same coins cannot be credited twice.
    EXPECT_EQ(user.ConsumePendingCoins(), 0);
}

TEST_F(UserDataTest, PendingCoinsThatOverflowTheBalanceCountOnlyWhatWasCredited) {
    UserData user;
    user.SetCoins(UserDataParameters::MAX_COIN_AMOUNT - 5);
    user.AddPendingCoins("level_complete", 20);
    // Only 5 of the 20 coins fit below the limit; the result is what the balance gained, not the
    // pending total.
    EXPECT_EQ(user.ConsumePendingCoins(), 5);
    EXPECT_EQ(user.Coins(), UserDataParameters::MAX_COIN_AMOUNT);
}

TEST_F(UserDataTest, CompletingALevelTwiceKeepsOneEntry) {
    UserData user;
    user.CompleteLevel(101);
    user.CompleteLevel(102);
    user.CompleteLevel(101);
    EXPECT_EQ(user.CompletedLevels(), (std::vector<std::int32_t>{101, 102}));
    EXPECT_EQ(user.CompletedLevelCount(), 2);
    // This follows the number of distinct entries, not the level ids: 101 and 102 make two, so the
    // current level is 3.
    EXPECT_EQ(user.CurrentLevel(), 3);
    user.CompleteWorld(1);
    user.CompleteWorld(1);
    EXPECT_EQ(user.CompletedWorldCount(), 1);
    user.UnlockSkin("3");
    user.UnlockSkin("3");
    // Skin "1" was never unlocked here; a default-built record already owns it.
    EXPECT_EQ(user.UnlockedSkins(), (std::vector<std::string>{"1", "3"}));
}

TEST_F(UserDataTest, StarsAndGemsStayWithinTheLimits) {
    UserData user;
    user.IncreaseStars(UserDataParameters::MAX_STAR_COUNT);
    user.IncreaseStars(3);
    EXPECT_EQ(user.Stars(), UserDataParameters::MAX_STAR_COUNT);
    user.DecreaseStars(2'000'000'000);
    EXPECT_EQ(user.Stars(), 0);
    // The largest signed 64-bit value: adding it to any positive balance would overflow, so the
    // limit must hold before or without a plain sum.
    user.IncreaseGems(9'223'372'036'854'775'807LL);
    EXPECT_EQ(user.Gems(), UserDataParameters::MAX_GEM_AMOUNT);
    // Taking away a negative amount adds, so the balance stays at the limit.
    user.DecreaseGems(-9'223'372'036'854'775'807LL);
    EXPECT_EQ(user.Gems(), UserDataParameters::MAX_GEM_AMOUNT);
    user.DecreaseGems(10'000'000);
    EXPECT_EQ(user.Gems(), 0);
}

TEST_F(UserDataTest, SanitizeBringsADamagedRecordBackWithinTheRules) {
    UserData user;
    // The fields are written directly because the coin and star methods would limit the values on
    // the way in.
    user.Coins_ = -4;
    user.Stars_ = 12'000'000;
    user.PlayDays_ = 0;
    user.Highscore_ = -1;
    // Only entries with a positive amount survive, so both -3 and 0 are dropped.
    user.PendingCoins_ = {{"level_complete", 12}, {"bad", -3}, {"zero", 0}};
    user.CompletedLevels_ = {101, 102, 101};
    user.UnlockedSkins_ = {"2", "2"};
    user.CurrentPlayerSkin_.clear();
    const std::vector<std::string> fixes = user.Sanitize();
    EXPECT_EQ(fixes.size(), 9u);
    EXPECT_EQ(user.Coins(), 0);
    EXPECT_EQ(user.Stars(), UserDataParameters::MAX_STAR_COUNT);
    EXPECT_EQ(user.PlayDays(), 1);
    EXPECT_EQ(user.Highscore(), 0);
    EXPECT_EQ(user.PendingCoins(), (std::vector<UserPendingCoin>{{"level_complete", 12}}));
    EXPECT_EQ(user.CompletedLevels(), (std::vector<std::int32_t>{101, 102}));
    // The duplicate "2" goes and the missing default skin is put in front.
    EXPECT_EQ(user.UnlockedSkins(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(user.CurrentPlayerSkin(), "1");
    // A repaired record needs no further repair, so a second pass reports nothing.
    EXPECT_TRUE(user.Sanitize().empty());
}

}  // namespace
}  // namespace tovrin::test
