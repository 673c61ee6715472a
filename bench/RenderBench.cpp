// The renderer: one frame of the art showcase (60 sprites under two cameras and a UI canvas of
// 16 graphics with labels) to a 540 × 960 software target, and the procedural art's painting.

#include <benchmark/benchmark.h>

#include "art/ArtShowcase.h"
#include "art/GameArt.h"
#include "art/ProceduralArt.h"
#include "art/SpriteIds.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace {

engine::EngineSettings BareSettings() {
    engine::EngineSettings settings;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    return settings;
}

/// Milliseconds per frame of the showcase scene, textures and labels already made.
void BM_ShowcaseFrameSoftware540x960(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine(BareSettings());
    auto target = engine::OffscreenTarget::Create(540, 960);
    engine::Renderer renderer(*target);
    tovrin::RegisterGameArt(engine::SpriteLibrary::Global(), engine::AudioClipLibrary::Global());
    tovrin::ArtShowcase::Build("001", "1");
    engine.Step();
    renderer.Render();  // paints and uploads every sprite once
    for (auto _ : state) renderer.Render();
    state.counters["sprites"] = renderer.stats().spritesDrawn;
    state.counters["ui"] = renderer.stats().uiGraphicsDrawn;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_ShowcaseFrameSoftware540x960)->Unit(benchmark::kMillisecond);

/// Painting one world's background set (sky, far, near, ground) from scratch.
void BM_PaintBackgroundSet(benchmark::State& state) {
    for (auto _ : state) {
        engine::SpriteLibrary library;
        tovrin::ProceduralArt::RegisterAll(library);
        for (auto layer :
             {tovrin::SpriteIds::kBackgroundSky, tovrin::SpriteIds::kBackgroundFar,
              tovrin::SpriteIds::kBackgroundNear, tovrin::SpriteIds::kBackgroundGround})
            benchmark::DoNotOptimize(library.Pixels(tovrin::SpriteIds::Background("001", layer)));
    }
}
BENCHMARK(BM_PaintBackgroundSet)->Unit(benchmark::kMillisecond);

/// Painting every sprite of the procedural art.
void BM_PaintAllArt(benchmark::State& state) {
    for (auto _ : state) {
        engine::SpriteLibrary library;
        tovrin::ProceduralArt::RegisterAll(library);
        for (const std::string& id : library.ids()) benchmark::DoNotOptimize(library.Pixels(id));
    }
}
BENCHMARK(BM_PaintAllArt)->Unit(benchmark::kMillisecond);

}  // namespace
