/*
 * Takes a snapshot of the session's landing counters, so the score code need not include the
 * session's header.
 */
#include "gameplay/scoring/ScoreSessionInternal.h"

#include "gameplay/flow/GameSession.h"

namespace tovrin {

ScoreSession::Counts ScoreSession::Current() {
    if (!GameSessionManager::IsRunning())
        return {};
    return {true, GameSessionManager::LandingCount(), GameSessionManager::PerfectLandingCount()};
}

}  // namespace tovrin
