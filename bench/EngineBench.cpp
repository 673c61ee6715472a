// The engine core's frame loop: what one frame costs with many live components.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

struct EmptyUpdate : engine::Component {
    void Update() override {}
};

/// One empty frame with 1,000 active components, each with an empty Update.
void BM_EmptyFrameWith1000Components(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    settings.runRegisteredModules = false;
    engine::Engine engine(settings);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("Object").AddComponent<EmptyUpdate>();
    }
    engine.Step();  // Start for all of them
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EmptyFrameWith1000Components)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
