/*
 * Implements the rules that the player record's operations keep. Balance operations work out the
 * new value in 64 bits and pass it through Clamp, so no sum wraps before the limit is applied.
 * IncreaseCoins and DecreaseCoins also notify the coin observers, after the new balance is in
 * place. Pending coins wait in their own list until ConsumePendingCoins feeds them one by one
 * through IncreaseCoins. Reading a stored record writes the fields directly and bypasses these
 * operations, so Sanitize has to run afterwards to restore the same rules.
 */
#include "progress/user/UserData.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "progress/user/CoinValueChangedEvent.h"

namespace tovrin {
namespace {

// Takes a 64-bit value so that callers can add two 32-bit numbers without overflow: 9999990 +
// 2147483647 gives 2157483637, too large for 32 bits, and comes out as 9999999. The result lies in
// 0..maximum, so the cast back to T loses nothing.
template <class T>
T Clamp(std::int64_t value, T maximum) {
    return static_cast<T>(std::clamp<std::int64_t>(value, 0, maximum));
}

/// Keeps the first occurrence of every id; true when something was removed.
template <class T>
bool RemoveDuplicates(std::vector<T>& ids) {
    // The first occurrences keep their order: 3, 1, 3 becomes 3, 1. The search is linear for each
    // id, so the cost grows with the square of the list length.
    std::vector<T> unique;
    for (const T& id : ids) {
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);
    }
    const bool changed = unique.size() != ids.size();
    ids = std::move(unique);
    return changed;
}

// U may differ from T: UnlockSkin passes a string_view, which is compared with the stored strings
// directly. emplace_back then builds the string, a conversion push_back would not do implicitly.
template <class T, class U>
void AddOnce(std::vector<T>& ids, const U& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.emplace_back(id);
}

}  // namespace

UserData UserData::NewPlayer(std::string playerName, std::int32_t initialCoins, DateTime today) {
    UserData data;
    data.PlayerName_ = std::move(playerName);
    data.Coins_ = Clamp(initialCoins, UserDataParameters::MAX_COIN_AMOUNT);
    // Starts equal to the balance, so SendCoinChangedEvent on a new record reports no change.
    data.PreviousCoins_ = data.Coins_;
    data.UpdateLastPlayDate(today);
    return data;
}

void UserData::SetCoins(std::int32_t coins) {
    PreviousCoins_ = Coins_;
    Coins_ = Clamp(coins, UserDataParameters::MAX_COIN_AMOUNT);
}

// Widening `from` first makes the addition 64-bit. A negative amount lowers the balance, stopping
// at 0.
void UserData::IncreaseCoins(std::string_view source, std::int32_t amount) {
    const std::int32_t from = Coins_;
    PreviousCoins_ = from;
    Coins_ = Clamp(std::int64_t{from} + amount, UserDataParameters::MAX_COIN_AMOUNT);
    CoinValueChangedEvent::NotifyObservers(source, from, Coins_);
}

void UserData::DecreaseCoins(std::string_view source, std::int32_t amount) {
    const std::int32_t from = Coins_;
    PreviousCoins_ = from;
    Coins_ = Clamp(std::int64_t{from} - amount, UserDataParameters::MAX_COIN_AMOUNT);
    CoinValueChangedEvent::NotifyObservers(source, from, Coins_);
}

// Announces the last change again without altering anything; after the silent SetCoins this is how
// observers can learn of it.
void UserData::SendCoinChangedEvent(std::string_view source) const {
    CoinValueChangedEvent::NotifyObservers(source, PreviousCoins_, Coins_);
}

// The amount is stored as given; the coin limit applies only when the entry is credited.
void UserData::AddPendingCoins(std::string_view source, std::int32_t amount) {
    PendingCoins_.push_back(UserPendingCoin{std::string(source), amount});
}

std::int64_t UserData::ConsumePendingCoins() {
    // Take the list first: an observer of the coin event may park new coins meanwhile.
    std::vector<UserPendingCoin> pending = std::exchange(PendingCoins_, {});
    std::int64_t credited = 0;
    for (const UserPendingCoin& entry : pending) {
        const std::int32_t before = Coins_;
        IncreaseCoins(entry.Source, entry.Amount);
        // Counts what the balance really gained, not the entry's amount: at 9999990 an entry of 50
        // credits 9.
        credited += Coins_ - before;
    }
    return credited;
}

// Sums the raw amounts in 64 bits, so near the coin limit the total can exceed what
// ConsumePendingCoins returns.
std::int64_t UserData::PendingCoinTotal() const {
    std::int64_t total = 0;
    for (const UserPendingCoin& entry : PendingCoins_) total += entry.Amount;
    return total;
}

void UserData::SetStars(std::int32_t stars) {
    Stars_ = Clamp(stars, UserDataParameters::MAX_STAR_COUNT);
}

void UserData::IncreaseStars(std::int32_t amount) {
    Stars_ = Clamp(std::int64_t{Stars_} + amount, UserDataParameters::MAX_STAR_COUNT);
}

void UserData::DecreaseStars(std::int32_t amount) {
    Stars_ = Clamp(std::int64_t{Stars_} - amount, UserDataParameters::MAX_STAR_COUNT);
}

void UserData::SetGems(std::int64_t gems) {
    Gems_ = Clamp(gems, UserDataParameters::MAX_GEM_AMOUNT);
}

void UserData::IncreaseGems(std::int64_t amount) {
    // Both operands are far below the 64-bit limits once the balance is clamped.
    const std::int64_t bounded = std::clamp<std::int64_t>(
        amount, -UserDataParameters::MAX_GEM_AMOUNT, UserDataParameters::MAX_GEM_AMOUNT);
    Gems_ = Clamp(Gems_ + bounded, UserDataParameters::MAX_GEM_AMOUNT);
}

void UserData::DecreaseGems(std::int64_t amount) {
    const std::int64_t bounded = std::clamp<std::int64_t>(
        amount, -UserDataParameters::MAX_GEM_AMOUNT, UserDataParameters::MAX_GEM_AMOUNT);
    Gems_ = Clamp(Gems_ - bounded, UserDataParameters::MAX_GEM_AMOUNT);
}

// Zero and negative amounts are ignored, so the count never goes down here. An amount that would
// pass the 64-bit maximum is dropped whole; comparing against maximum - amount tests this without
// overflowing.
void UserData::IncreaseTotalLandingCount(std::int64_t amount) {
    if (amount > 0 && TotalLandingCount_ <= std::numeric_limits<std::int64_t>::max() - amount)
        TotalLandingCount_ += amount;
}

void UserData::CompleteLevel(std::int32_t levelID) {
    AddOnce(CompletedLevels_, levelID);
}

void UserData::CompleteWorld(std::int32_t worldID) {
    AddOnce(CompletedWorlds_, worldID);
}

void UserData::UnlockSkin(std::string_view skinID) {
    AddOnce(UnlockedSkins_, skinID);
}

bool UserData::IsLevelCompleted(std::int32_t levelID) const {
    return std::find(CompletedLevels_.begin(), CompletedLevels_.end(), levelID) !=
           CompletedLevels_.end();
}

bool UserData::IsSkinUnlocked(std::string_view skinID) const {
    return std::find(UnlockedSkins_.begin(), UnlockedSkins_.end(), skinID) != UnlockedSkins_.end();
}

std::int32_t UserData::CompletedLevelCount() const {
    return static_cast<std::int32_t>(CompletedLevels_.size());
}

std::int32_t UserData::CompletedWorldCount() const {
    return static_cast<std::int32_t>(CompletedWorlds_.size());
}

std::vector<std::string> UserData::Sanitize() {
    std::vector<std::string> fixes;
    // Generic because the fields are both 32 and 64 bits wide. A field already in range is left
    // alone and adds no message; _Stars at -3 becomes 0 and yields "_Stars -3 set to 0".
    const auto clampField = [&fixes](auto& field, auto maximum, const char* name) {
        const auto fixed = std::clamp<std::int64_t>(field, 0, maximum);
        if (fixed != field) {
            fixes.push_back(std::string(name) + " " + std::to_string(field) + " set to " +
                            std::to_string(fixed));
            field = static_cast<std::remove_reference_t<decltype(field)>>(fixed);
        }
    };
    // For counters and scores only the lower bound of 0 has an effect. The result is then either 0
    // or the field's own value, so casting back to a 32-bit field is exact.
    constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();
    clampField(Coins_, UserDataParameters::MAX_COIN_AMOUNT, "_Coins");
    clampField(Gems_, UserDataParameters::MAX_GEM_AMOUNT, "_Gems");
    clampField(Stars_, UserDataParameters::MAX_STAR_COUNT, "_Stars");
    clampField(GameCount_, kNoLimit, "_GameCount");
    clampField(RateAttempt_, kNoLimit, "_RateAttempt");
    clampField(TotalLandingCount_, kNoLimit, "_TotalLandingCount");
    clampField(Highscore_, kNoLimit, "_Highscore");
    clampField(ActiveScore_, kNoLimit, "_ActiveScore");
    clampField(CumulativeScore_, kNoLimit, "_CumulativeScore");
    // The lowest value is 1 rather than 0, because a new record already counts its first day.
    if (PlayDays_ < 1) {
        fixes.push_back("_PlayDays " + std::to_string(PlayDays_) + " set to 1");
        PlayDays_ = 1;
    }
    const std::size_t pendingBefore = PendingCoins_.size();
    // Also removes entries whose amount did not read, since those keep the default amount of 0.
    std::erase_if(PendingCoins_, [](const UserPendingCoin& entry) { return entry.Amount <= 0; });
    if (PendingCoins_.size() != pendingBefore)
        fixes.push_back("_PendingCoins entries without a positive amount dropped");
    if (RemoveDuplicates(CompletedLevels_))
        fixes.push_back("_CompletedLevels repeated ids dropped");
    if (RemoveDuplicates(CompletedWorlds_))
        fixes.push_back("_CompletedWorlds repeated ids dropped");
    if (RemoveDuplicates(UnlockedSkins_))
        fixes.push_back("_UnlockedSkins repeated ids dropped");
    // Goes to the front, where a new record has it; the other skins keep their order.
    if (!IsSkinUnlocked(DEFAULT_SKIN_ID)) {
        UnlockedSkins_.insert(UnlockedSkins_.begin(), DEFAULT_SKIN_ID);
        fixes.push_back("_UnlockedSkins gets the default skin back");
    }
    if (CurrentPlayerSkin_.empty()) {
        CurrentPlayerSkin_ = DEFAULT_SKIN_ID;
        fixes.push_back("_CurrentPlayerSkin empty, set to the default skin");
    }
    // The previous balance is not stored, and reading sets Coins_ directly. Without this line
    // SendCoinChangedEvent could report a jump from the balance held before the read.
    PreviousCoins_ = Coins_;
    return fixes;
}

bool UserData::operator==(const UserData& other) const {
    // Ties references, so nothing is copied for the comparison. PreviousCoins_ is left out because
    // it is not stored: two records that would be written alike compare equal. A new stored field
    // has to be added here too.
    const auto stored = [](const UserData& d) {
        return std::tie(d.PlayerName_, d.Coins_, d.PendingCoins_, d.Gems_, d.Stars_, d.GameCount_,
                        d.PlayDays_, d.LastPlayDate_, d.RateAttempt_, d.TotalLandingCount_,
                        d.Highscore_, d.ActiveScore_, d.CumulativeScore_, d.CompletedLevels_,
                        d.CompletedWorlds_, d.UnlockedSkins_, d.CurrentPlayerSkin_);
    };
    return stored(*this) == stored(other);
}

}  // namespace tovrin
