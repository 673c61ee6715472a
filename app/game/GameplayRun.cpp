#include "app/game/GameplayRun.h"

#include <ostream>
#include <string>

#include "app/game/ReplayFile.h"
#include "engine/input/InputSystem.h"
#include "frame/RunSummary.h"
#include "frame/Singleton.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/flow/RunStatistics.h"
#include "gameplay/scoring/ScoreManager.h"

namespace tovrin::app {
namespace {

std::string LandingsJson() {
    return "{\"Success\":" +
           RunSummary::Number(RunStatistics::Landings(PlatformLandedState::Success)) +
           ",\"Perfect\":" +
           RunSummary::Number(RunStatistics::Landings(PlatformLandedState::Perfect)) +
           ",\"Failed\":" +
           RunSummary::Number(RunStatistics::Landings(PlatformLandedState::Failed)) + "}";
}

long long TotalScore() {
    const ScoreManager* scores = Singleton::GetInstance<ScoreManager>();
    return scores ? scores->TotalScore() : 0;
}

void AddSummaryKeys() {
    RunSummary::Set("landings", &LandingsJson);
    RunSummary::Set("platformIndex", [] {
        return RunSummary::Number(LevelStateController::CurrentLevel().CurrentPlatformIndex);
    });
    RunSummary::Set("score", [] { return RunSummary::Number(TotalScore()); });
    RunSummary::Set("coinsCollected",
                    [] { return RunSummary::Number(RunStatistics::CoinsCollected()); });
    RunSummary::Set("died", [] { return RunSummary::Boolean(RunStatistics::Deaths() > 0); });
}

}  // namespace

bool GameplayRun::Prepare(std::ostream& err) {
    if (options_.replayPath) {
        try {
            replay_ = ReplayFile::Load(*options_.replayPath);
        } catch (const ReplayFileError& error) {
            err << "tovrin: --replay " << *options_.replayPath << ": " << error.what() << "\n";
            return false;
        }
    }
    return true;
}

void GameplayRun::OnEngineCreated() {
    if (options_.levelID)
        LevelLaunchRequest::RequestLevel(*options_.levelID);
    if (options_.levelCode)
        LevelLaunchRequest::RequestLevelCode(*options_.levelCode);
}

void GameplayRun::OnEngineStarted() {
    // After the frame's own keys, so the summary line keeps them first.
    AddSummaryKeys();
    if (options_.recordPath)
        engine::InputSystem::StartRecording();
    if (replay_)
        engine::InputSystem::PlayReplay(*replay_);
}

bool GameplayRun::OnRunEnded(std::ostream& err) {
    if (!options_.recordPath)
        return true;
    engine::InputSystem::StopRecording();
    std::string error;
    if (ReplayFile::Save(*options_.recordPath, engine::InputSystem::recording(), error))
        return true;
    err << "tovrin: --record " << *options_.recordPath << ": " << error << "\n";
    return false;
}

}  // namespace tovrin::app
