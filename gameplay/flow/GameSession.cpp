#include "gameplay/flow/GameSession.h"

#include "progress/DateTime.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/user/UserManager.h"

namespace tovrin {
namespace {

struct SessionState {
    std::optional<GameSession> running;
    std::optional<GameSession> lastStopped;
};

SessionState& State() {
    static SessionState state;
    return state;
}

template <class Counter>
std::int32_t Read(Counter counter) {
    const GameSession* session = GameSessionManager::CurrentSession();
    return session ? session->*counter : 0;
}

}  // namespace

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
    if (GameSession* running = CurrentSession())
        return *running;
    GameSession session;
    session.SessionID = sessionID;
    session.StartTimeInMillis = DateTime::UtcNow().Ticks();
    session.RemainingLifeCount = remainingLifeCount;
    session.PlatformCount = platformCount;
    State().running = std::move(session);
    return *State().running;
}

void GameSessionManager::StopCurrentSession() {
    GameSession* session = CurrentSession();
    if (!session)
        return;
    session->DurationInMillis = DateTime::UtcNow().Ticks() - session->StartTimeInMillis;
    const std::int32_t landings = session->LandingCount;
    UserManager::UpdateUserData(
        [landings](UserData& user) { user.IncreaseTotalLandingCount(landings); });
    State().lastStopped = std::move(State().running);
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
    const std::int32_t remaining = attempt ? attempt->RemainingLife() : 0;
    if (GameSession* session = CurrentSession())
        session->RemainingLifeCount = remaining;
    return remaining <= 0;
}

const std::optional<GameSession>& GameSessionManager::LastStoppedSession() {
    return State().lastStopped;
}

void GameSessionManager::ResetForTests() {
    State() = SessionState{};
}

}  // namespace tovrin
