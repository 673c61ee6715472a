/*
 * Converts the user record to and from its JSON object. Writing sets every stored field under its
 * key; reading goes through RecordReader, which looks up the same keys and leaves a field
 * untouched when its member is absent or unfit. UserManager calls ReadUserData with a reader that
 * collects problems and sanitizes the result itself, while from_json does both steps and drops the
 * messages.
 */
#include "progress/user/UserDataJsonInternal.h"

#include <string>

namespace tovrin {
namespace {

// Runs once for each object in the pending list. An amount that is a text, say, leaves Amount at 0
// and is noted as "_PendingCoins[0].Amount"; Sanitize later drops that entry.
void ReadPendingCoin(RecordReader& reader, UserPendingCoin& coin) {
    reader.Read("Source", coin.Source);
    reader.Read("Amount", coin.Amount);
}

}  // namespace

void to_json(engine::JsonRecord& json, const UserPendingCoin& coin) {
    json["Source"] = coin.Source;
    json["Amount"] = coin.Amount;
}

void from_json(const engine::JsonRecord& json, UserPendingCoin& coin) {
    std::vector<std::string> ignored;
    RecordReader reader(json, "", &ignored);
    ReadPendingCoin(reader, coin);
}

// The keys must match those in ReadUserData letter for letter; a key changed on one side only
// would make that field fall back to its fresh value on the next load.
void to_json(engine::JsonRecord& json, const UserData& data) {
    json["_PlayerName"] = data.PlayerName_;
    json["_Coins"] = data.Coins_;
    json["_PendingCoins"] = data.PendingCoins_;
    json["_Gems"] = data.Gems_;
    json["_Stars"] = data.Stars_;
    json["_GameCount"] = data.GameCount_;
    json["_PlayDays"] = data.PlayDays_;
    json["_LastPlayDate"] = data.LastPlayDate_;
    json["_RateAttempt"] = data.RateAttempt_;
    json["_TotalLandingCount"] = data.TotalLandingCount_;
    json["_Highscore"] = data.Highscore_;
    json["_ActiveScore"] = data.ActiveScore_;
    json["_CumulativeScore"] = data.CumulativeScore_;
    json["_CompletedLevels"] = data.CompletedLevels_;
    json["_CompletedWorlds"] = data.CompletedWorlds_;
    json["_UnlockedSkins"] = data.UnlockedSkins_;
    json["_CurrentPlayerSkin"] = data.CurrentPlayerSkin_;
}

void ReadUserData(RecordReader& reader, UserData& data) {
    reader.Read("_PlayerName", data.PlayerName_);
    // A number too big for the field is refused, not wrapped: 3000000000 leaves Coins_ as it was.
    // 20000000 fits 32 bits, so it is read and only Sanitize brings it down to 9999999.
    reader.Read("_Coins", data.Coins_);
    reader.ReadObjectList("_PendingCoins", data.PendingCoins_, &ReadPendingCoin);
    reader.Read("_Gems", data.Gems_);
    reader.Read("_Stars", data.Stars_);
    reader.Read("_GameCount", data.GameCount_);
    reader.Read("_PlayDays", data.PlayDays_);
    reader.Read("_LastPlayDate", data.LastPlayDate_);
    reader.Read("_RateAttempt", data.RateAttempt_);
    reader.Read("_TotalLandingCount", data.TotalLandingCount_);
    reader.Read("_Highscore", data.Highscore_);
    reader.Read("_ActiveScore", data.ActiveScore_);
    reader.Read("_CumulativeScore", data.CumulativeScore_);
    // Plain lists are taken whole or not at all: 1, "2", 3 keeps the previous list, unlike the
    // pending coins, where only the bad element is lost.
    reader.Read("_CompletedLevels", data.CompletedLevels_);
    reader.Read("_CompletedWorlds", data.CompletedWorlds_);
    reader.Read("_UnlockedSkins", data.UnlockedSkins_);
    reader.Read("_CurrentPlayerSkin", data.CurrentPlayerSkin_);
}

void from_json(const engine::JsonRecord& json, UserData& data) {
    std::vector<std::string> ignored;
    RecordReader reader(json, "", &ignored);
    ReadUserData(reader, data);
    data.Sanitize();
}

}  // namespace tovrin
