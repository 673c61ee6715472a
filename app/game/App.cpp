#include "app/game/App.h"

#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <thread>

#include "app/game/GameWindow.h"
#include "app/game/GameplayRun.h"
#include "app/game/ReplayFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataPaths.h"
#include "frame/EventCenter.h"
#include "frame/FrameEvents.h"
#include "frame/RunSummary.h"
#include "scenes/GameScenes.h"
#include "tools/autoplay/AutoplayBot.h"
#include "ui/core/UIScreenReport.h"

namespace tovrin::app {
namespace {

static_assert(ReplayFile::kLogicalHeight == engine::RenderTarget::kDefaultHeight,
              "replay files give pointer positions in the game's logical pixels");

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int /*signal*/) {
    stopRequested = 1;
}

/// What the frame's summary keys report: frames run, scenes loaded, ready events seen.
class RunRecorder {
  public:
    RunRecorder() {
        sceneLoaded_ = engine::SceneManager::ConnectSceneLoaded(
            [this](engine::Scene& scene, engine::LoadSceneMode) {
                scenes_.push_back(scene.name());
            });
        EventCenter::RegisterEvent<OnGlobalContextReadyEvent>(
            EventCallback(this, 0, [this] { ++readyEvents_; }));
        RunSummary::Set("frames", [this] { return RunSummary::Number(frames_); });
        RunSummary::Set("scenes", [this] { return RunSummary::TextArray(scenes_); });
        RunSummary::Set("globalContextReadyEvents",
                        [this] { return RunSummary::Number(readyEvents_); });
    }
    ~RunRecorder() {
        EventCenter::UnregisterEvent<OnGlobalContextReadyEvent>(EventCallback(this, 0, [] {}));
        for (const char* key : {"frames", "scenes", "globalContextReadyEvents"}) {
            RunSummary::Remove(key);
        }
    }
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    void CountFrame() { ++frames_; }
    long long frames() const { return frames_; }

  private:
    long long frames_ = 0;
    std::vector<std::string> scenes_;
    int readyEvents_ = 0;
    engine::Subscription sceneLoaded_;
};

engine::EngineSettings SettingsFor(const AppOptions& options) {
    engine::EngineSettings settings;
    settings.realTime = !options.headless;
    return settings;
}

bool FramesLeft(const AppOptions& options, const RunRecorder& recorder) {
    return !options.frames || recorder.frames() < *options.frames;
}

/// A headless run steps frames far faster than real time, so a reply (the start-up Flight
/// download above all) may still be on its way when the last frame ends. Give outstanding
/// requests a short real-time grace, stepping frames so their replies are applied and cached.
/// The summary is taken before this, so it never depends on network timing.
void FinishOutstandingRequests(engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kGrace = std::chrono::seconds(5);
    const auto deadline = Clock::now() + kGrace;
    bool stepAfterLastReply = false;
    while ((engine::WebRequest::InFlightCount() > 0 || stepAfterLastReply) && !stopRequested &&
           Clock::now() < deadline) {
        stepAfterLastReply = engine::WebRequest::InFlightCount() > 0;
        engine.Step();
        if (stepAfterLastReply)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

/// Writes the screenshots asked for at `frame`; false when one could not be written (the
/// target has already printed why).
bool SaveScreenshots(const AppOptions& options, long long frame, engine::RenderTarget& target) {
    bool saved = true;
    for (const AppOptions::Screenshot& shot : options.screenshots) {
        if (shot.frame == frame)
            saved = target.SaveScreenshotPNG(shot.path) && saved;
    }
    return saved;
}

}  // namespace

int App::Run(const std::vector<std::string>& args) {
    const std::optional<AppOptions> options = ParseAppOptions(args, err_);
    if (!options)
        return 1;
    if (options->help) {
        PrintUsage(out_);
        return 0;
    }
    // Every run chooses its folder, so a run after one with --data-dir does not inherit it.
    engine::DataPaths::SetPersistentDataPath(options->dataDir.value_or(std::filesystem::path()));
    return RunGame(*options);
}

int App::RunGame(const AppOptions& options) {
    GameplayRun gameplay(options);
    if (!gameplay.Prepare(err_))
        return 1;
    std::unique_ptr<GameWindow> window;
    // A headless run draws only for screenshots, offscreen with the software renderer.
    std::unique_ptr<engine::OffscreenTarget> offscreen;
    if (!options.headless) {
        std::string error;
        window = GameWindow::Open(error);
        if (!window) {
            err_ << "tovrin: cannot open a window (" << error
                 << ").\nIs there a display? Run with --headless to play without one.\n";
            return 1;
        }
        engine::AudioMixer::Open();  // silent, with one log line, when there is no device
    } else if (!options.screenshots.empty()) {
        offscreen = engine::OffscreenTarget::Create();
        if (!offscreen) {
            err_ << "tovrin: cannot draw offscreen for --screenshot\n";
            return 1;
        }
    }
    engine::RenderTarget* target = window ? &window->target() : offscreen.get();
    stopRequested = 0;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    std::string summary;
    bool recorded = true;
    bool screenshotsSaved = true;
    {
        engine::Engine engine(SettingsFor(options));
        // Cameras and canvases see the window's logical size, with or without a window.
        engine::Screen::SetResolution(engine::RenderTarget::kDefaultWidth,
                                      engine::RenderTarget::kDefaultHeight);
        gameplay.OnEngineCreated();
        RunRecorder recorder;
        // Which screens are up and where their buttons are, for scripts that drive the UI.
        UIScreenReport screens;
        std::optional<engine::Renderer> renderer;
        if (target) {
            renderer.emplace(*target);
            renderer->AttachTo(engine);
        }
        RegisterGameScenes(engine.sceneRegistry());
        RegisterStartHooks(engine);
        // The bot plays through the player's inputs only; it quits the run when it is done.
        std::unique_ptr<autoplay::AutoplayBot> bot;
        if (options.autoplay)
            bot = autoplay::AutoplayBot::Attach(
                engine,
                autoplay::AutoplayOptions::ForRun(options.levelID, options.levelCode.has_value(),
                                                  options.worldID, options.allLevels));
        engine.Start();
        gameplay.OnEngineStarted();
        while (FramesLeft(options, recorder) && !stopRequested && !engine.QuitRequested()) {
            if (window) {
                if (!window->RunFrame(engine))
                    break;
                if (window->paused()) {
                    window->WaitForNextFrame(engine::Application::targetFrameRate());
                    continue;
                }
            } else {
                engine.Step();
            }
            recorder.CountFrame();
            if (target)
                screenshotsSaved =
                    SaveScreenshots(options, recorder.frames(), *target) && screenshotsSaved;
            if (window)
                window->WaitForNextFrame(engine::Application::targetFrameRate());
        }
        for (const AppOptions::Screenshot& shot : options.screenshots) {
            if (shot.frame > recorder.frames()) {
                err_ << "tovrin: no screenshot " << shot.path << ": the run ended after "
                     << recorder.frames() << " frames, before frame " << shot.frame << "\n";
                screenshotsSaved = false;
            }
        }
        if (options.summary)
            summary = RunSummary::ToJsonLine();
        bot.reset();
        recorded = gameplay.OnRunEnded(err_);
        FinishOutstandingRequests(engine);
        if (!engine.QuitRequested())
            engine.Quit();
        if (renderer)
            renderer->Detach();
    }
    engine::AudioMixer::Close();
    if (options.summary)
        out_ << summary << std::endl;
    return recorded && screenshotsSaved ? 0 : 1;
}

}  // namespace tovrin::app
