#pragma once
// The game as it ships, booted in a test: boot, splash and game scenes with every system, a
// data folder of its own (so a "restart" can read what the last process wrote), no reachable
// game-services server (the built-in Flight tables are used), a fixed frame time and the
// engine's seeded random numbers. Every process-wide registry and static of the game is reset
// before and after. Helpers drive the bird like a player (taps through the Flap control) and
// read the flow's state.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "frame/BackButtonService.h"
#include "frame/EventCenter.h"
#include "frame/ExceptionThrower.h"
#include "frame/GlobalContext.h"
#include "frame/ObservingSystem.h"
#include "frame/ServiceLocator.h"
#include "frame/Singleton.h"
#include "frame/SingletonMap.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/flow/GameplayUtility.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/flow/MultipleCharacterManager.h"
#include "gameplay/flow/RunStatistics.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "gameplay/scoring/ScoreManager.h"
#include "progress/SaveDataHelper.h"
#include "progress/SaveGameInternal.h"
#include "progress/SaveKeys.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/levelprogress/OnboardingProgressManager.h"
#include "progress/levelprogress/ProgressContentSource.h"
#include "progress/rewards/RewardSystem.h"
#include "progress/user/ProgressConfigSource.h"
#include "progress/user/UserManager.h"
#include "remote/FlightHelper.h"
#include "remote/ServerOverrides.h"
#include "scenes/GameScenes.h"
#include "tests/remote/FlightReplyText.h"
#include "tests/remote/config/ConfigTestSupport.h"
#include "ui/core/UIController.h"
#include "ui/flow/UIEvents.h"
#include "ui/screens/PlainUIControllers.h"

namespace tovrin::test {

/// Resets every process-wide registry and static the game keeps.
inline void ResetGameStatics() {
    EventCenter::Clear();
    ObservingSystem::Clear();
    SingletonMap::Clear();
    SaveDataHelper::ResetInstanceForTests();
    FlightHelper::ResetInstanceForTests();
    ExceptionThrower::SetIsEnabled(true);
}

/// Rows as (table name, row text) of a Flight reply.
using FlightRows = std::vector<std::pair<std::string, std::string>>;
using test::ShippedFlightRows;

/// Replaces (or, with an empty `row`, removes) the row of `table` whose text starts with
/// `keyColumnAndValue` ("pk_LevelID=2;").
inline void ReplaceRow(FlightRows& rows, const std::string& table,
                       const std::string& keyColumnAndValue, const std::string& row) {
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->first == table && it->second.starts_with(keyColumnAndValue)) {
            if (row.empty()) {
                rows.erase(it);
            } else {
                it->second = row;
            }
            return;
        }
    }
}

class GameFlowTest : public ::testing::Test {
  protected:
    static constexpr double kFrameTime = 1.0 / 60.0;
    /// Frames between the launch and the flap that carry the bird one slot on.
    static constexpr int kFlapDelayFrames = 14;

    GameFlowTest() {
        ResetGameStatics();
        engine::DataPaths::SetPersistentDataPath(folder_);
        // Nothing listens there: the download fails and the built-in tables stay.
        ServerOverrides::SetGameServicesHost("http://127.0.0.1:9");
        ServerOverrides::SetLogServerHost("http://127.0.0.1:9");
    }
    ~GameFlowTest() override {
        engine_.reset();
        ResetGameStatics();
        ServerOverrides::Clear();
        engine::DataPaths::SetPersistentDataPath({});
    }

    /// The game's built-in Flight tables become `rows` (for every later Boot).
    void UseFlightTables(const FlightRows& rows) { flightReply_ = test::FlightReply(rows); }

    /// Stores a progress record as the game would have written it: world 1 with `completed`
    /// of its levels (ids) completed and the next one open.
    void SeedProgress(const std::vector<int>& completed, int open) {
        std::string levels;
        for (int id : completed) {
            levels += R"({"_LevelID":)" + std::to_string(id) +
                      R"(,"_WorldID":1,"_IsCompleted":true,"_MaxLife":3},)";
        }
        levels += R"({"_LevelID":)" + std::to_string(open) + R"(,"_WorldID":1,"_MaxLife":3})";
        WriteRecord(SaveKeys::PROGRESS_DATA_ID,
                    R"({"_SavedWorlds":[{"WorldID":1,"SavedLevels":[)" + levels + "]}]}");
        std::string ids;
        for (int id : completed) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        WriteRecord(SaveKeys::USER_DATA_ID, R"({"_CompletedLevels":[)" + ids + "]}");
    }
    /// Writes the text of a record of the object store.
    static void WriteRecord(const std::string& identifier, const std::string& text) {
        const std::filesystem::path path = *SaveGameInternal::PathOf(identifier);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadRecord(const std::string& identifier) {
        std::ifstream in(*SaveGameInternal::PathOf(identifier), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Starts the game (a new engine; the data folder is kept). `requestLaunch` queues a
    /// level on the new engine before it starts, as the game's --level does.
    void Boot(const std::function<void()>& requestLaunch = {}) {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        settings.frameTime = kFrameTime;
        engine_ = std::make_unique<engine::Engine>(settings);
        if (requestLaunch)
            requestLaunch();
        if (!flightReply_.empty()) {
            const std::string reply = flightReply_;
            FlightHelper::Instance().SetBuiltInSourceForTests([reply] { return reply; });
        }
        RegisterGameScenes(engine_->sceneRegistry());
        RegisterStartHooks(*engine_);
        engine_->Start();
    }
    /// Ends the process as a kill would (no quit notification, no flush), then starts anew.
    void KillAndBoot() {
        engine_.reset();
        ResetGameStatics();
        Boot();
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        return engine_->RunUntil(done, maxFrames);
    }
    void Step(int frames = 1) { engine_->RunFrames(frames); }
    void RunSeconds(double seconds) { Step(static_cast<int>(seconds / kFrameTime + 0.5)); }

    static GameplayManager* Manager() { return Singleton::GetInstance<GameplayManager>(); }
    static GameplayEnvironment* Environment() {
        return Singleton::GetInstance<GameplayEnvironment>();
    }
    static PlayerController* Player() {
        GameplayEnvironment* environment = Environment();
        return environment ? environment->Player.Get() : nullptr;
    }
    static LevelManager* Levels() { return Singleton::GetInstance<LevelManager>(); }
    static ScoreManager* Scores() { return Singleton::GetInstance<ScoreManager>(); }
    static GameState State() { return Manager() ? Manager()->GameState() : GameState::Unset; }
    static Level& CurrentLevel() { return LevelStateController::CurrentLevel(); }

    /// Boots and runs until the environment is ready and the first level's run has begun
    /// (the first level starts straight from the main screen).
    void BootIntoFirstLevel() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return State() == GameState::GameReady; }, 600))
            << "the first level did not start";
        ASSERT_TRUE(RunUntil([] { return Player() && Player()->IsGrounded; }, 600));
    }

    /// The bird dies where it stands.
    static void Die() {
        PlayerController* player = Player();
        ASSERT_TRUE(GameplayUtility::OnPlayerDeath(player, player->transform().position()));
    }

    /// Dies once for each of the three lives, waiting for the restart in between, until the
    /// game-over screen shows.
    void LoseEveryLife() {
        for (int life = 3; life > 0; --life) {
            Die();
            if (life > 1) {
                ASSERT_TRUE(WaitUntilPlayable());
            }
        }
        ASSERT_TRUE(RunUntil([] { return IsScreenShown("GameOverUIScene"); }, 120));
    }

    /// Runs until a run is ready and the bird stands on its platform taking input.
    bool WaitUntilPlayable(int maxFrames = 900) {
        return RunUntil(
            [] {
                PlayerController* player = Player();
                return State() == GameState::GameReady || State() == GameState::GameStarted
                           ? player && player->IsGrounded && !player->IsDead() &&
                                 player->InputController && player->InputController->enabled()
                           : false;
            },
            maxFrames);
    }
    static std::int64_t LandingsSoFar() {
        return RunStatistics::Landings(PlatformLandedState::Success) +
               RunStatistics::Landings(PlatformLandedState::Perfect) +
               RunStatistics::Landings(PlatformLandedState::Failed);
    }
    /// A launch and a flap timed to reach the next slot; true once the bird has landed.
    bool JumpToNextPlatform() {
        const std::int64_t before = LandingsSoFar();
        Tap();
        Step(kFlapDelayFrames);
        Tap();
        return RunUntil([before] { return LandingsSoFar() > before && Player()->IsGrounded; }, 300);
    }
    /// Whether the UI unit's controller is up (a cached unit stays loaded while hidden).
    static bool IsScreenShown(std::string_view name) {
        for (UIController* controller : engine::FindObjectsOfType<UIController>()) {
            if (controller->ControllerName() == name)
                return true;
        }
        return false;
    }

    static void Press() { engine::InputSystem::QueuePress(engine::InputControlPaths::kSpace); }
    static void Release() { engine::InputSystem::QueueRelease(engine::InputControlPaths::kSpace); }
    /// A tap processed in the next frame.
    void Tap() {
        Press();
        Release();
        Step();
    }

    engine::TemporaryFolder data_{"tovrin-flow"};
    const std::filesystem::path folder_ = data_.path();
    std::string flightReply_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tovrin::test
