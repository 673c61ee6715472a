/*
 * Shields the game flow from the tables and the score system: lookups turn exceptions into an
 * empty optional, and score calls do nothing without a ScoreManager.
 */
#include "gameplay/flow/FlowLinksInternal.h"

#include <exception>

#include "frame/Singleton.h"
#include "gameplay/scoring/ScoreManager.h"
#include "remote/config/levels/LevelDataHelper.h"
#include "remote/config/levels/WorldDataHelper.h"

namespace tovrin {
namespace {

// Runs the lookup and folds both kinds of failure into nullopt. `reason` may be null, and it is
// left untouched on success, so a caller should read it only when the result is empty. Exceptions
// not derived from std::exception still pass through.
template <class Lookup>
auto Guarded(Lookup lookup, std::string* reason) -> decltype(lookup()) {
    try {
        auto found = lookup();
        if (!found && reason)
            *reason = "the tables have no such entry";
        return found;
    } catch (const std::exception& error) {
        if (reason)
            *reason = error.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<WorldDefinition> FlowLinks::FindWorld(std::int32_t worldID, std::string* reason) {
    return Guarded([worldID] { return WorldDataHelper::World(worldID); }, reason);
}

std::optional<LevelDefinition> FlowLinks::FindLevel(std::int32_t levelID, std::string* reason) {
    return Guarded([levelID] { return LevelDataHelper::Level(levelID); }, reason);
}

void FlowLinks::AddLandingScore(PlatformLandedState landingState) {
    if (ScoreManager* scores = Singleton::GetInstance<ScoreManager>())
        scores->IncreaseCurrentLevelScoreForLandingState(landingState);
}

void FlowLinks::AddCoinScore() {
    if (ScoreManager* scores = Singleton::GetInstance<ScoreManager>())
        scores->IncreaseCurrentLevelScoreForCoinCollected();
}

}  // namespace tovrin
