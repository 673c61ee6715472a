/*
 * Holds the running session, the last stopped one and the places of collected coins in one state
 * record kept as an engine extension. Starting fills the running slot, gameplay events change its
 * counters, and stopping moves it to the stopped slot. The coin places belong to the run, so they
 * are cleared at both ends. Event handlers tolerate having no session.
 */
#include "gameplay/flow/GameSession.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "progress/DateTime.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/user/UserManager.h"

namespace tovrin {
namespace {

/// A coin's place in hundredths of a world unit (coins stand still; a rebuilt window puts
/// each one back where it was).
using CoinPlace = std::pair<std::int64_t, std::int64_t>;

// Rounding lets small float differences share a key: (2.5, -0.75) becomes (250, -75), and so does
// (2.501, -0.751). Two coins that round to the same pair count as one.
CoinPlace PlaceOf(float x, float y) {
    return {std::llround(static_cast<double>(x) * 100.0),
            std::llround(static_cast<double>(y) * 100.0)};
}

struct SessionState {
    std::optional<GameSession> running;
    std::optional<GameSession> lastStopped;
    /// The coins the running session took.
    std::set<CoinPlace> collectedCoins;
};

SessionState& State() {
    return engine::CurrentExtension<SessionState>();
}

// Takes a pointer to a GameSession member, so the counter getters share one null check.
template <class Counter>
std::int32_t Read(Counter counter) {
    const GameSession* session = GameSessionManager::CurrentSession();
    return session ? session->*counter : 0;
}

}  // namespace

// Points into the stored state, so it must not be kept past StopCurrentSession().
GameSession* GameSessionManager::CurrentSession() {
    return State().running ? &*State().running : nullptr;
}

std::int32_t GameSessionManager::RemainingLifeCount() {
    return Read(&GameSession::RemainingLifeCount);
}
std::int32_t GameSessionManager::PlatformCount() {
    return Read(&GameSession::PlatformCount);
}
std::int32_t GameSessionManager::LandingCount() {
    return Read(&GameSession::LandingCount);
}
std::int32_t GameSessionManager::LastPlatformIndex() {
    return Read(&GameSession::LastPlatformIndex);
}
std::int32_t GameSessionManager::PerfectLandingCount() {
    return Read(&GameSession::PerfectLandingCount);
}

GameSession& GameSessionManager::StartNewSession(std::string_view sessionID,
                                                 std::int32_t remainingLifeCount,
                                                 std::int32_t platformCount) {
    // The arguments are ignored while a session runs, so its id, lives and counters carry on.
    if (GameSession* running = CurrentSession())
        return *running;
    GameSession session;
    session.SessionID = sessionID;
    session.StartTimeInMillis = DateTime::UtcNow().Ticks();
    session.RemainingLifeCount = remainingLifeCount;
    session.PlatformCount = platformCount;
    State().running = std::move(session);
    State().collectedCoins.clear();
    return *State().running;
}

void GameSessionManager::StopCurrentSession() {
    GameSession* session = CurrentSession();
    if (!session)
        return;
    // Both values are ticks despite the field names: a difference of 600,000,000 is 60 seconds.
    session->DurationInMillis = DateTime::UtcNow().Ticks() - session->StartTimeInMillis;
    // Copied out so that the update lambda does not depend on the session.
    const std::int32_t landings = session->LandingCount;
    UserManager::UpdateUserData(
        [landings](UserData& user) { user.IncreaseTotalLandingCount(landings); });
    State().lastStopped = std::move(State().running);
    State().collectedCoins.clear();
    // Moving from an optional leaves it engaged, so without this reset a moved-from session would
    // still count as running.
    State().running.reset();
}

void GameSessionManager::OnPlatformLanded(PlatformLandedState landingState,
                                          std::int32_t platformIndex) {
    GameSession* session = CurrentSession();
    if (!session || landingState == PlatformLandedState::Failed)
        return;
    ++session->LandingCount;
    session->LastPlatformIndex = platformIndex;
}

void GameSessionManager::OnPlatformPerfectLanded(PlatformLandedState landedState) {
    GameSession* session = CurrentSession();
    if (session && landedState != PlatformLandedState::Failed)
        ++session->PerfectLandingCount;
}

void GameSessionManager::OnPlayerBounce() {
    if (GameSession* session = CurrentSession())
        ++session->BounceCount;
}

bool GameSessionManager::OnPlayerDeath() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    // No attempt counts as no lives left, so the result is true then, even without a session.
    const std::int32_t remaining = attempt ? attempt->RemainingLife() : 0;
    if (GameSession* session = CurrentSession())
        session->RemainingLifeCount = remaining;
    return remaining <= 0;
}

const std::optional<GameSession>& GameSessionManager::LastStoppedSession() {
    return State().lastStopped;
}

bool GameSessionManager::CollectCoinAt(float x, float y) {
    if (!IsRunning())
        return true;
    // insert().second is false when the place was already in the set, so a single call both tests
    // and records the coin.
    return State().collectedCoins.insert(PlaceOf(x, y)).second;
}

bool GameSessionManager::IsCoinCollectedAt(float x, float y) {
    return IsRunning() && State().collectedCoins.contains(PlaceOf(x, y));
}

}  // namespace tovrin
