// The game headless from a fresh data folder: how long start-up takes to the first playable
// frame (the main screen over a built level, the bird standing on its first platform), and
// how fast the autoplay bot plays a whole world (frames per second, the bot's planning
// included). Goals: under 50 ms, and over 20,000 frames a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "bench/BenchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/DataPaths.h"
#include "frame/SceneNames.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "tools/autoplay/AutoplayBot.h"
#include "tools/autoplay/GameStateReader.h"
#include "tools/autoplay/ScreenPilot.h"

namespace tovrin {
namespace {

/// The game's engine as a headless run makes it.
class HeadlessGame {
  public:
    HeadlessGame() {
        engine_ = std::make_unique<engine::Engine>(engine::EngineSettings{});
        engine::Screen::SetResolution(engine::RenderTarget::kDefaultWidth,
                                      engine::RenderTarget::kDefaultHeight);
        RegisterGameScenes(engine_->sceneRegistry());
        RegisterStartHooks(*engine_);
    }
    ~HeadlessGame() {
        bot_.reset();
        if (!engine_->QuitRequested())
            engine_->Quit();
        engine_.reset();
    }
    engine::Engine& engine() { return *engine_; }
    void Attach(const autoplay::AutoplayOptions& options) {
        bot_ = autoplay::AutoplayBot::Attach(*engine_, options);
    }
    autoplay::AutoplayBot* bot() { return bot_.get(); }

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<autoplay::AutoplayBot> bot_;
};

/// The main screen is up over a built level, the bird standing on its first platform.
bool IsPlayable() {
    if (!autoplay::ScreenPilot::IsShown(SceneNames::UI_MAIN) &&
        !autoplay::ScreenPilot::IsShown(SceneNames::UI_GAME))
        return false;
    const PlayerController* player = autoplay::GameStateReader::FindPlayer();
    const LevelManager* level = autoplay::GameStateReader::FindLevelManager();
    return player && player->IsGrounded && level && level->PlatformManager &&
           !level->PlatformManager->Spawner.SpawnedItems.empty();
}

void BM_StartUpToFirstPlayableFrame(benchmark::State& state) {
    constexpr int kMaxFrames = 600;
    long long frames = 0;
    for (auto _ : state) {
        const bench::BenchDataFolder data("tovrin-bench");
        const auto start = std::chrono::steady_clock::now();
        HeadlessGame game;
        game.engine().Start();
        int frame = 0;
        while (frame < kMaxFrames && !IsPlayable()) {
            game.engine().Step();
            ++frame;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (frame >= kMaxFrames) {
            state.SkipWithError("no playable frame within 600 frames");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        frames = frame;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartUpToFirstPlayableFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BotPlaysWorld(benchmark::State& state) {
    constexpr long long kMaxFrames = 60LL * 60 * 10;
    long long frames = 0;
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    bool allWon = true;
    for (auto _ : state) {
        const bench::BenchDataFolder data("tovrin-bench");
        HeadlessGame game;
        autoplay::AutoplayOptions options;
        options.Scope = autoplay::AutoplayScope::World;
        options.WorldID = static_cast<std::int32_t>(state.range(0));
        game.Attach(options);
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        game.engine().Start();
        long long frame = 0;
        while (frame < kMaxFrames && !game.engine().QuitRequested()) {
            game.engine().Step();
            ++frame;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        frames += frame;
        allWon = allWon && game.bot()->done() && game.bot()->results().AllWon();
    }
    if (!allWon)
        state.SkipWithError("the bot did not win every level of the world");
    state.counters["frames_per_second"] = static_cast<double>(frames) / seconds;
    // The same against the process's processor time (other work on a busy machine left out).
    state.counters["frames_per_cpu_second"] = static_cast<double>(frames) / cpuSeconds;
    state.counters["frames"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotPlaysWorld)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tovrin
