// The windowed game's frame while a level is played: the autoplay bot plays level 3 of world 1
// (15 platforms, coins, the world's parallax layers) from a fresh data folder, and every
// frame is what a windowed run does (GameWindow::RunFrame: input, update, draw, present) with
// SDL's software renderer at 540 × 960. Frames are timed one by one while the game screen is
// in front (start-up, the main screen and the win screen are left out); the counters give the
// median and the 99th percentile in milliseconds, for the whole frame and for its drawing
// (draw + present). Goal: both under 4 ms, so 60 frames a second hold on a weak machine.
//
//   BM_WindowedLevelFrame/dummy     SDL's dummy video driver: a real SDL window and renderer
//                                   drawing to a window surface nobody sees (no display needed)
//   BM_WindowedLevelFrame/display   the real window (only registered when DISPLAY is set,
//                                   e.g. under xvfb-run); its present includes the X server's
//                                   copy of the window surface (about 3 ms a frame on Xvfb)
//
// A summary line per run is printed too ("windowed frame: median ... p99 ...").

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/GameWindow.h"
#include "bench/BenchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataPaths.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "scenes/GameScenes.h"
#include "tools/autoplay/AutoplayBot.h"
#include "tools/autoplay/ScreenPilot.h"

namespace tovrin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kLevel = 3;
/// Ends a run whose bot never finishes (a bug elsewhere): about two minutes of play.
constexpr long long kMaxFrames = 60LL * 120;

/// Sets SDL_VIDEODRIVER for the benchmark's life (unset: SDL's own choice) and puts it back.
class VideoDriver {
  public:
    explicit VideoDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_VIDEODRIVER"))
            old_ = old;
        if (driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
    ~VideoDriver() {
        if (old_)
            setenv("SDL_VIDEODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;

  private:
    std::optional<std::string> old_;
};

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// The value below which `fraction` of the samples lie (nearest rank).
double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size()));
    return samples[std::min(rank, samples.size() - 1)];
}

struct FrameTimes {
    std::vector<double> frame;
    std::vector<double> draw;
};

/// One played level in a fresh game: the frames while the game screen is in front.
bool PlayLevel(app::GameWindow& window, FrameTimes& times, std::string& failure) {
    const bench::BenchDataFolder data("tovrin-window-bench");
    engine::LogCapture quiet;  // the game's log lines are not the benchmark's output
    // The engine's fixed frame time: the same play in every run, at a 60 Hz pace.
    engine::Engine engine(engine::EngineSettings{});
    LevelLaunchRequest::RequestLevel(kLevel);
    engine::Renderer renderer(window.target());
    Clock::time_point drawStart;
    engine.AddFrameHook(engine::FrameStage::Render, [&] { drawStart = Clock::now(); });
    Clock::duration drawn{};
    engine.AddFrameHook(engine::FrameStage::PostRender, [&] { drawn = Clock::now() - drawStart; });
    renderer.AttachTo(engine);
    RegisterGameScenes(engine.sceneRegistry());
    RegisterStartHooks(engine);
    autoplay::AutoplayOptions options;
    options.Scope = autoplay::AutoplayScope::Level;
    options.LevelID = kLevel;
    auto bot = autoplay::AutoplayBot::Attach(engine, options);
    engine.Start();
    bool open = true;
    for (long long frame = 0; open && frame < kMaxFrames && !engine.QuitRequested(); ++frame) {
        const bool playing = autoplay::ScreenPilot::Current() == autoplay::ScreenKind::Game;
        const Clock::time_point start = Clock::now();
        open = window.RunFrame(engine);
        const Clock::duration took = Clock::now() - start;
        if (playing) {
            times.frame.push_back(Milliseconds(took));
            times.draw.push_back(Milliseconds(drawn));
        }
    }
    const bool won = bot->done() && bot->results().AllWon();
    bot.reset();
    if (!engine.QuitRequested())
        engine.Quit();
    renderer.Detach();
    if (!open)
        failure = "the window was closed";
    else if (!won)
        failure = "the bot did not win level " + std::to_string(kLevel);
    return open && won;
}

void BM_WindowedLevelFrame(benchmark::State& state, const char* driver) {
    VideoDriver video(driver);
    std::string error;
    std::unique_ptr<app::GameWindow> window =
        app::GameWindow::Open(error, {.software = true, .vsync = false, .fitToDisplay = false});
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    FrameTimes times;
    for (auto _ : state) {
        std::string failure;
        if (!PlayLevel(*window, times, failure)) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    window.reset();
    const double median = Percentile(times.frame, 0.5), p99 = Percentile(times.frame, 0.99);
    const double drawMedian = Percentile(times.draw, 0.5), drawP99 = Percentile(times.draw, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["draw_median_ms"] = drawMedian;
    state.counters["draw_p99_ms"] = drawP99;
    state.counters["frames"] = static_cast<double>(times.frame.size());
    std::printf(
        "windowed frame (%s driver, software renderer, 540x960, level %d, %zu frames): "
        "median %.3f ms, p99 %.3f ms; drawing median %.3f ms, p99 %.3f ms\n",
        driver ? driver : "display", kLevel, times.frame.size(), median, p99, drawMedian, drawP99);
}

// The display variant needs a display; SDL picks its driver from DISPLAY or WAYLAND_DISPLAY.
[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("BM_WindowedLevelFrame/dummy", BM_WindowedLevelFrame, "dummy")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        benchmark::RegisterBenchmark("BM_WindowedLevelFrame/display", BM_WindowedLevelFrame,
                                     nullptr)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return true;
}();

}  // namespace
}  // namespace tovrin
