#include "frame/GlobalContext.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "frame/EventCenter.h"
#include "frame/FrameEvents.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

/// Used until the remote layer installs the real Flight-table object.
class NoFlightDownloader : public IFlightDownloader {
  public:
    void StartDownload(int /*flightNumber*/) override {}
};

struct FirstFrameSingleton {
    int order;
    std::string name;
    std::function<void()> create;
};

}  // namespace

/// The context's part of an engine's run: the live context, the Flight-table object and its
/// factory, the first-frame creators and the first-launch flag.
struct GlobalContext::RunState {
    engine::Ref<GlobalContext> instance;
    std::function<std::unique_ptr<IFlightDownloader>()> flightFactory;
    std::unique_ptr<IFlightDownloader> flight;
    std::vector<FirstFrameSingleton> creators;
    bool isFirstLaunch = false;
};

GlobalContext::RunState& GlobalContext::State() {
    return engine::CurrentExtension<RunState>();
}

namespace {

/// One failing service must not keep the others (and the ready event) from starting.
void CreateServiceSingleton(const FirstFrameSingleton& creator) {
    try {
        creator.create();
    } catch (const std::exception& error) {
        QoDebug::LogError("GlobalContext", "creating " + creator.name + " failed: " + error.what());
    } catch (...) {
        QoDebug::LogError("GlobalContext", "creating " + creator.name + " failed");
    }
}

}  // namespace

void GlobalContext::OnBeforeSceneLoadRuntimeMethod() {
    engine::GameObject::Create(OBJECT_NAME).AddComponent<GlobalContext>();
}

GlobalContext* GlobalContext::Instance() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    const RunState* state = engine ? engine->FindExtension<RunState>() : nullptr;
    return state ? state->instance.Get() : nullptr;
}

IFlightDownloader& GlobalContext::Flight() {
    RunState& state = State();
    if (!state.flight) {
        if (state.flightFactory)
            state.flight = state.flightFactory();
        if (!state.flight)
            state.flight = std::make_unique<NoFlightDownloader>();
    }
    return *state.flight;
}

void GlobalContext::SetFlightFactory(std::function<std::unique_ptr<IFlightDownloader>()> factory) {
    State().flightFactory = std::move(factory);
    State().flight.reset();
}

bool GlobalContext::IsFirstLaunch() {
    engine::PreferenceStore& preferences = engine::PreferenceStore::Instance();
    if (!preferences.HasKey(FIRST_LAUNCH_KEY)) {
        preferences.SetInt(FIRST_LAUNCH_KEY, 1);
        // Written now rather than at quit, so a crash in the first run does not make the
        // next run a first launch again.
        preferences.Save();
        State().isFirstLaunch = true;
    }
    return State().isFirstLaunch;
}

void GlobalContext::AddFirstFrameSingleton(int order, std::string name,
                                           std::function<void()> create) {
    std::vector<FirstFrameSingleton>& creators = State().creators;
    const auto position = std::upper_bound(
        creators.begin(), creators.end(), order,
        [](int value, const FirstFrameSingleton& creator) { return value < creator.order; });
    creators.insert(position, {order, std::move(name), std::move(create)});
}

void GlobalContext::Awake() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Ref<GlobalContext>& instance = State().instance;
    if (instance && instance.Get() != this) {
        duplicate_ = true;
        engine::DestroyImmediate(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    ReceiverAnchor_ = engine::GameObject::Create(RECEIVER_NAME, transform());
    Flight().StartDownload(IFlightDownloader::DEFAULT_FLIGHT_NUMBER);
}

void GlobalContext::Start() {
    if (duplicate_)
        return;
    StartRoutine(FirstFrameRoutine());
}

engine::Routine GlobalContext::FirstFrameRoutine() {
    // A copy: a creator may register further creators without disturbing this walk.
    const std::vector<FirstFrameSingleton> creators = State().creators;
    for (const FirstFrameSingleton& creator : creators) CreateServiceSingleton(creator);
    co_await engine::NextFrame{};
    EventCenter::PostEvent<OnGlobalContextReadyEvent>();
}

void GlobalContext::OnApplicationPause(bool paused) {
    EventCenter::PostEvent(AppPauseEvent(paused));
}

}  // namespace tovrin
