/*
 * Answers queries about the running app from build macros and one ApplicationState record, which
 * is fetched again through CurrentExtension on each use. The frame rate can live in two places:
 * while an Engine exists it is read from there, and the setter writes both.
 */
#include "engine/device/Application.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string versionOverride;
    int targetFrameRate = -1;
};

ApplicationState& State() {
    return CurrentExtension<ApplicationState>();
}

}  // namespace

std::string Application::version() {
    return State().versionOverride.empty() ? std::string(TOVRIN_VERSION) : State().versionOverride;
}

bool Application::isDebugBuild() {
#ifdef TOVRIN_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

RuntimePlatform Application::platform() {
    return State().platform;
}

int Application::targetFrameRate() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->targetFrameRate() : State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Normalised before it is stored, so the record and the Engine get the same number: 60 stays
    // 60, while 0 and -5 both become -1.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->SetTargetFrameRate(State().targetFrameRate);
    }
}

void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

void Application::SetVersion(std::string version) {
    State().versionOverride = std::move(version);
}

}  // namespace engine
