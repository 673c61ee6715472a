/*
 * Formats the stored level results and the player's record as JSON text, assembled by hand from
 * fixed key names, numbers and booleans.
 */
#include "tools/autoplay/AutoplayResults.h"

#include <algorithm>

#include "progress/user/UserData.h"
#include "progress/user/UserManager.h"

namespace tovrin::autoplay {
namespace {

// The name is written without escaping, so it must be plain text. For example, coins with 77
// becomes "coins":77.
std::string Field(const char* name, long long value) {
    return std::string("\"") + name + "\":" + std::to_string(value);
}

}  // namespace

bool AutoplayResults::AllWon() const {
    // all_of is true for an empty range, so a run without results has to be ruled out first.
    return !levels_.empty() &&
           std::all_of(levels_.begin(), levels_.end(), [](const LevelResult& r) { return r.Won; });
}

// Started and MaxLives are not written, so a level that never started reads as not won with zeros.
std::string AutoplayResults::LevelJson(const LevelResult& r) {
    return "{" + Field("level", r.Level) + ",\"won\":" + (r.Won ? "true" : "false") + "," +
           Field("remainingLives", r.RemainingLives) + "," + Field("landings", r.Landings) + "," +
           Field("perfectLandings", r.PerfectLandings) + "," + Field("score", r.Score) + "," +
           Field("coinReward", r.CoinReward) + "," + Field("stars", r.Stars) + "," +
           Field("frames", r.Frames) + "}";
}

std::string AutoplayResults::LevelsJson() const {
    std::string json = "[";
    // The comma goes before every entry but the first, so no results give [].
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        if (i > 0)
            json += ",";
        json += LevelJson(levels_[i]);
    }
    return json + "]";
}

std::string AutoplayResults::UserJson(const UserRecord& user) {
    return "{" + Field("coins", user.Coins) + "," + Field("stars", user.Stars) + "," +
           Field("completedLevels", user.CompletedLevels) + "," +
           Field("highscore", user.Highscore) + "}";
}

UserRecord AutoplayResults::ReadUser() {
    UserRecord user;
    if (const UserData* data = UserManager::Data()) {
        user.Coins = data->Coins();
        user.Stars = data->Stars();
        user.CompletedLevels = data->CompletedLevelCount();
        user.Highscore = data->Highscore();
    }
    return user;
}

}  // namespace tovrin::autoplay
