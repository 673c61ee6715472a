// One headless frame of a running level: physics, routines, tweens and the gameplay systems,
// no drawing. Compare with BM_BareBox2DStep (bench/PhysicsBench.cpp) in the same run.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataPaths.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "scenes/GameScenes.h"

namespace {

/// Frames between two taps: the bird keeps hopping from platform to platform (or dies and
/// restarts, which is part of a running level too).
constexpr int kFramesPerTap = 40;

void BM_GameFrameOfARunningLevel(benchmark::State& state) {
    const tovrin::bench::BenchDataFolder data("tovrin-bench-game-frame",
                                              engine::TemporaryFolder::SystemBase());
    {
        engine::Engine engine(engine::EngineSettings{});
        tovrin::LevelLaunchRequest::RequestLevel(2);
        tovrin::RegisterGameScenes(engine.sceneRegistry());
        tovrin::RegisterStartHooks(engine);
        engine.Start();
        engine.RunFrames(180);  // boot, build the level, wait out the start delay
        int frame = 0;
        for (auto _ : state) {
            if (frame % kFramesPerTap == 0)
                engine::InputSystem::QueuePress(engine::InputControlPaths::kSpace);
            if (frame % kFramesPerTap == 5)
                engine::InputSystem::QueueRelease(engine::InputControlPaths::kSpace);
            engine.Step();
            ++frame;
        }
        engine.Quit();
    }
}
BENCHMARK(BM_GameFrameOfARunningLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
