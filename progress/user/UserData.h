#pragma once
// UserData: the player's persistent record (name, coins, stars, scores, counters, completed
// levels and worlds, skins). Other code reaches the loaded record only through UserManager.
// Coins change only through the coin operations below, which clamp the balance to
// 0..MAX_COIN_AMOUNT and announce every change with CoinValueChangedEvent. Coins earned at
// the end of a level are parked as pending coins and credited later (ConsumePendingCoins),
// so a credit survives the app being closed in between.
//
// The fields are the stored record (see UserDataJsonInternal.h); write them through the operations.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/DateTime.h"

namespace tovrin {

struct UserDataParameters {
    static constexpr std::int32_t MAX_COIN_AMOUNT = 9999999;
    static constexpr std::int64_t MAX_GEM_AMOUNT = 9999999;
    static constexpr std::int32_t MAX_STAR_COUNT = 9999999;
};

/// Coins earned but not yet credited, with the reward source they came from.
struct UserPendingCoin {
    std::string Source;
    std::int32_t Amount = 0;
    bool operator==(const UserPendingCoin&) const = default;
};

class UserData {
  public:
    /// The default skin every player owns.
    static constexpr const char* DEFAULT_SKIN_ID = "1";

    /// A record with the built-in defaults ("Player", no coins); see NewPlayer.
    UserData() = default;
    /// A new player's record: the given name and starting coins (clamped), one play day,
    /// `today`'s date as the last play day, skin "1" unlocked and equipped.
    static UserData NewPlayer(std::string playerName, std::int32_t initialCoins, DateTime today);

    // Coins.
    std::int32_t Coins() const { return Coins_; }
    /// Sets the balance (clamped), remembering the old one in PreviousCoins; no event.
    void SetCoins(std::int32_t coins);
    /// Adds `amount` (clamped to the limits) and raises CoinValueChangedEvent, also when the
    /// balance did not change.
    void IncreaseCoins(std::string_view source, std::int32_t amount);
    /// Takes `amount` away (never below 0) and raises CoinValueChangedEvent.
    void DecreaseCoins(std::string_view source, std::int32_t amount);
    /// Raises CoinValueChangedEvent(source, PreviousCoins, Coins).
    void SendCoinChangedEvent(std::string_view source) const;
    std::int32_t PreviousCoins() const { return PreviousCoins_; }

    /// Parks coins to be credited later.
    void AddPendingCoins(std::string_view source, std::int32_t amount);
    /// Credits every pending entry in order (one IncreaseCoins and event each), then empties
    /// the list. Returns the coins credited.
    std::int64_t ConsumePendingCoins();
    const std::vector<UserPendingCoin>& PendingCoins() const { return PendingCoins_; }
    /// The sum of the pending entries.
    std::int64_t PendingCoinTotal() const;

    // Stars and gems, each kept within 0..9999999.
    std::int32_t Stars() const { return Stars_; }
    void SetStars(std::int32_t stars);
    void IncreaseStars(std::int32_t amount);
    void DecreaseStars(std::int32_t amount);
    std::int64_t Gems() const { return Gems_; }
    void SetGems(std::int64_t gems);
    void IncreaseGems(std::int64_t amount);
    void DecreaseGems(std::int64_t amount);

    // Counters and scores.
    std::int32_t GameCount() const { return GameCount_; }
    void IncreaseGameCount() { ++GameCount_; }
    void ResetGameCount() { GameCount_ = 0; }
    std::int32_t PlayDays() const { return PlayDays_; }
    void IncreasePlayDay() { ++PlayDays_; }
    DateTime LastPlayDate() const { return DateTime(LastPlayDate_); }
    void UpdateLastPlayDate(DateTime date) { LastPlayDate_ = date.Date().Ticks(); }
    std::int32_t RateAttempt() const { return RateAttempt_; }
    void IncreaseRateAttempt() { ++RateAttempt_; }
    std::int64_t TotalLandingCount() const { return TotalLandingCount_; }
    void IncreaseTotalLandingCount(std::int64_t amount);
    std::int64_t ActiveScore() const { return ActiveScore_; }
    void IncreaseActiveScore(std::int64_t amount) { ActiveScore_ += amount; }
    void ResetActiveScore() { ActiveScore_ = 0; }
    std::int64_t CumulativeScore() const { return CumulativeScore_; }
    void IncreaseCumulativeScore(std::int64_t amount) { CumulativeScore_ += amount; }
    void ResetCumulativeScore() { CumulativeScore_ = 0; }
    std::int64_t Highscore() const { return Highscore_; }
    void SetHighscore(std::int64_t highscore) { Highscore_ = highscore; }

    // Levels, worlds and skins; each id is kept once.
    void CompleteLevel(std::int32_t levelID);
    void CompleteWorld(std::int32_t worldID);
    void UnlockSkin(std::string_view skinID);
    void ChangePlayerSkin(std::string_view skinID) { CurrentPlayerSkin_ = skinID; }
    bool IsLevelCompleted(std::int32_t levelID) const;
    bool IsSkinUnlocked(std::string_view skinID) const;
    /// The level the player is on: completed level count + 1.
    std::int32_t CurrentLevel() const { return CompletedLevelCount() + 1; }
    std::int32_t CompletedLevelCount() const;
    std::int32_t CompletedWorldCount() const;
    const std::vector<std::int32_t>& CompletedLevels() const { return CompletedLevels_; }
    const std::vector<std::int32_t>& CompletedWorlds() const { return CompletedWorlds_; }
    const std::vector<std::string>& UnlockedSkins() const { return UnlockedSkins_; }
    const std::string& CurrentPlayerSkin() const { return CurrentPlayerSkin_; }
    const std::string& PlayerName() const { return PlayerName_; }
    void SetPlayerName(std::string_view name) { PlayerName_ = name; }

    /// Brings a record read from storage within the rules (balances in range, counters not
    /// negative, ids once, a skin equipped). Returns a description of each correction.
    std::vector<std::string> Sanitize();

    bool operator==(const UserData& other) const;

    // The stored record, in stored order.
    std::string PlayerName_ = "Player";
    std::int32_t Coins_ = 0;
    std::vector<UserPendingCoin> PendingCoins_;
    std::int64_t Gems_ = 0;
    std::int32_t Stars_ = 0;
    std::int32_t GameCount_ = 0;
    std::int32_t PlayDays_ = 1;
    std::int64_t LastPlayDate_ = 0;  ///< ticks of the day's midnight
    std::int32_t RateAttempt_ = 0;
    std::int64_t TotalLandingCount_ = 0;
    std::int64_t Highscore_ = 0;
    std::int64_t ActiveScore_ = 0;
    std::int64_t CumulativeScore_ = 0;
    std::vector<std::int32_t> CompletedLevels_;
    std::vector<std::int32_t> CompletedWorlds_;
    std::vector<std::string> UnlockedSkins_{DEFAULT_SKIN_ID};
    std::string CurrentPlayerSkin_ = DEFAULT_SKIN_ID;

  private:
    /// Not stored: the balance before the last coin change.
    std::int32_t PreviousCoins_ = 0;
};

}  // namespace tovrin
