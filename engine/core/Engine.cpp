/*
 * Owns the one live engine run and drives its frames. Construction makes this engine current and
 * installs the registered modules, Start runs the early hooks and asks for scene 0, and Step then
 * advances the clocks, starts new components, runs fixed steps, updates, routines and stage hooks,
 * and last destroys what is due. Components and hooks may come and go while a list is being
 * walked, so removal only blanks or marks an entry and the list is compacted later. Destruction
 * tears down scenes and objects first, then extensions, and only then clears the current engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>

#include "engine/core/EngineInternal.h"

namespace engine {
namespace {

// Which Engine is live (one at a time); everything of its run hangs on it.
Engine* currentEngine = nullptr;

// Hooks that static registrations add before main; each Engine runs them.
std::vector<std::function<void()>>& StaticStartHooks() {
    // A function-local static is built on first use, so registrations from other source files work
    // whatever order static initialisation takes.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::vector<std::function<void(Engine&)>>& StaticModules() {
    static std::vector<std::function<void(Engine&)>> modules;
    return modules;
}

/// Keeps hooks sorted by order; equal orders keep insertion order.
HookToken InsertHook(std::vector<detail::HookEntry>& hooks, HookToken token, int order,
                     std::function<void()> call) {
    // upper_bound lands after equal orders: adding order 0 to orders 0, 0, 5 inserts at index 2,
    // just before the 5.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                               [](int o, const detail::HookEntry& h) { return o < h.order; });
    hooks.insert(at, detail::HookEntry{token, order, std::move(call), true});
    return token;
}

/// The engine's hooks as a list that subscriptions reach back to.
class HookList final : public detail::ListenerList {
  public:
    explicit HookList(Engine& engine) : engine_(engine) {}
    void Remove(detail::ListenerToken token) override { engine_.RemoveHook(token); }
    bool Contains(detail::ListenerToken token) const override {
        const Engine::Impl& impl = engine_.impl();
        auto holds = [token](const std::vector<detail::HookEntry>& hooks) {
            // A hook removed during a pass may still sit in the list with alive false; it counts
            // as gone here.
            return std::any_of(hooks.begin(), hooks.end(),
                               [token](const auto& h) { return h.alive && h.token == token; });
        };
        return holds(impl.fixedHooks) || holds(impl.beforeFirstSceneHooks) ||
               std::any_of(std::begin(impl.stageHooks), std::end(impl.stageHooks), holds);
    }

  private:
    Engine& engine_;
};

// Calls every active component present when the pass begins. The size is read once, so components
// added by a hook wait for the next pass, while the slot is read afresh each time because the
// vector may reallocate. Unregistering nulls a slot without shifting the others, hence the null
// check.
template <class F>
void ForEachActiveComponent(Engine::Impl& impl, const char* hook, F&& call) {
    const std::size_t n = impl.components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = impl.components[i];
        if (c && c->isActiveAndEnabled())
            detail::InvokeHook(*c, hook, [&] { call(*c); });
    }
}

}  // namespace

// Nothing thrown by the call gets out, so one failing callback does not keep the caller from
// running the next.
void detail::InvokeGuarded(std::string_view what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + std::string(what) + ": unknown exception");
    }
}

Engine::Impl& CurrentImpl() {
    return Engine::Current().impl();
}

Engine::Engine(EngineSettings settings) {
    if (currentEngine)
        throw std::logic_error("another engine::Engine is alive");
    impl_ = std::make_unique<Impl>(*this, std::move(settings));
    auto& s = impl_->settings;
    // A step of zero or less is replaced, because the catch-up loop in Step could never reach the
    // game clock with it.
    impl_->time.fixedDeltaTime = s.fixedDeltaTime > 0 ? s.fixedDeltaTime : 0.02;
    impl_->time.maximumDeltaTime = s.maximumDeltaTime > 0 ? s.maximumDeltaTime : 1.0 / 3.0;
    if (s.useRegisteredScenes)
        impl_->registry = SceneRegistry::Global();
    // Set before the modules install, so their code can already reach this engine through Current.
    currentEngine = this;
    impl_->EnsureActiveScene();  // the untitled scene that holds objects made before any load
    if (s.runRegisteredModules) {
        for (auto& install : StaticModules()) install(*this);
    }
}

Engine::~Engine() {
    // Runs while currentEngine is still set, because component destructors unregister through
    // CurrentOrNull.
    impl_->TearDown();
    // Extensions go after every object, newest first.
    // An extension's destructor may reach for another one (even make a fresh one), so each is
    // taken out of the list before it goes.
    while (!impl_->extensions.empty()) {
        std::shared_ptr<void> last = std::move(impl_->extensions.back().second);
        impl_->extensions.pop_back();
        last.reset();
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine)
        throw std::logic_error("no engine::Engine is alive");
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() {
    return currentEngine;
}

const EngineSettings& Engine::settings() const {
    return impl_->settings;
}
SceneRegistry& Engine::sceneRegistry() {
    return impl_->registry;
}
bool Engine::started() const {
    return impl_->started;
}

void Engine::Start() {
    if (impl_->started)
        throw std::logic_error("Engine::Start called twice");
    impl_->started = true;
    if (impl_->settings.runRegisteredStartHooks) {
        for (auto& hook : StaticStartHooks())
            detail::InvokeGuarded("a before-scene-load hook", hook);
    }
    impl_->RunHooks(impl_->beforeFirstSceneHooks);
    // Without a scene registered at index 0 nothing is loaded here, and the engine can still be
    // stepped.
    if (impl_->registry.Find(0))
        SceneManager::LoadScene(0, LoadSceneMode::Single);
}

void Engine::Step() {
    Impl& m = *impl_;
    if (m.stepping)
        throw std::logic_error("Engine::Step called from inside a frame");
    m.stepping = true;
    // Clears the flag on every way out, exceptions included; otherwise each later Step would
    // throw.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m.stepping};

    ++m.tick;
    auto& t = m.time;
    double frame = m.settings.frameTime;
    if (m.settings.realTime) {
        const auto now = std::chrono::steady_clock::now();
        // The first real-time frame has no predecessor, so value_or(now) gives it a length of 0.
        frame = std::chrono::duration<double>(now - m.lastRealTimeFrame.value_or(now)).count();
        m.lastRealTimeFrame = now;
    }
    t.unscaledDeltaTime = frame;
    t.unscaledTime += frame;
    t.realtime += frame;
    // The cap applies before the scale, and only to game time. A 0.5 s frame with a cap of 0.25
    // and timeScale 2 gives deltaTime 0.5, while a timeScale of 0 freezes game time and the
    // unscaled clocks run on.
    t.deltaTime = std::min(frame, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    m.RunHooks(m.stageHooks[static_cast<int>(FrameStage::EarlyUpdate)]);
    // Comes before pendingStart is taken, so a component queued for Start by this call starts in
    // the same frame.
    m.ProcessSceneOperations();

    // Start of every component enabled since the last frame, in the order they were enabled.
    auto starting = std::move(m.pendingStart);
    // The batch is detached from the member, so a component queued by another one's Start waits
    // for the next frame.
    m.pendingStart.clear();
    for (auto& ref : starting) {
        Component* c = ref.Get();
        if (!c || ComponentAccess::started(*c))
            continue;
        // Cleared even when the component turns out inactive, so that enabling it later can queue
        // it again.
        ComponentAccess::startQueued(*c) = false;
        if (!c->isActiveAndEnabled())
            continue;  // queued again when enabled
        // Set before the call, so a Start that throws is not repeated and the component still gets
        // its updates.
        ComponentAccess::started(*c) = true;
        detail::InvokeHook(*c, "Start", [c] { c->Start(); });
    }

    // Fixed steps catch the fixed clock up with the game clock.
    constexpr double kTolerance = 1e-9;
    // With steps of 0.02, a fixedTime of 0 and a time of 0.05, this runs at 0.02 and 0.04 and
    // leaves 0.01 for later frames. A short frame may run no step at all. The tolerance keeps
    // rounding in the sums from delaying a step that is just due.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + kTolerance) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        ForEachActiveComponent(m, "FixedUpdate", [](Component& c) {
            if (ComponentAccess::started(c))
                c.FixedUpdate();
        });
        m.RunHooks(m.fixedHooks);
        ++m.fixedSerial;
        m.ResumeRoutines(detail::WaitKind::FixedStep);
        t.inFixedStep = false;
    }

    ForEachActiveComponent(m, "Update", [](Component& c) {
        // A component enabled after this frame's start pass is active but not started, so it is
        // skipped until its Start has run.
        if (ComponentAccess::started(c))
            c.Update();
    });
    m.ResumeRoutines(detail::WaitKind::NextFrame);
    m.RunHooks(m.stageHooks[static_cast<int>(FrameStage::PreLateUpdate)]);
    ForEachActiveComponent(m, "LateUpdate", [](Component& c) {
        if (ComponentAccess::started(c))
            c.LateUpdate();
    });
    // Sits between LateUpdate and Render, so a camera moved here sees where this frame's updates
    // left its target and is in place before drawing.
    m.RunHooks(m.stageHooks[static_cast<int>(FrameStage::PostLateUpdate)]);
    m.RunHooks(m.stageHooks[static_cast<int>(FrameStage::Render)]);
    ++m.endOfFramePass;
    m.ResumeRoutines(detail::WaitKind::EndOfFrame);
    m.RunHooks(m.stageHooks[static_cast<int>(FrameStage::PostRender)]);

    // The order matters: destroying fills the dead lists, flushing them runs destructors that may
    // null component slots, and compacting then removes those slots. Compaction shifts indexes, so
    // it must stay outside any component pass.
    m.ProcessDeferredDestroys(false);
    m.FlushGraveyard();
    m.CompactComponents();
    m.CompactRoutines();
    ++t.frameCount;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

// The condition is tested before each step, so one that already holds costs no frame. The test
// after the loop counts the last step's effect, and with maxFrames 0 it is the only one.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        Step();
    }
    return done();
}

// Tokens come from one counter shared by all hook lists, which lets RemoveHook search every list
// by token alone.
HookToken Engine::AddFixedStepHook(std::function<void()> hook, int order) {
    return InsertHook(impl_->fixedHooks, ++impl_->lastHookToken, order, std::move(hook));
}

HookToken Engine::AddFrameHook(FrameStage stage, std::function<void()> hook, int order) {
    return InsertHook(impl_->stageHooks[static_cast<int>(stage)], ++impl_->lastHookToken, order,
                      std::move(hook));
}

Subscription Engine::ConnectFrameHook(FrameStage stage, std::function<void()> hook, int order) {
    if (!impl_->hookList)
        impl_->hookList = std::make_shared<HookList>(*this);
    return Subscription(impl_->hookList, AddFrameHook(stage, std::move(hook), order));
}

HookToken Engine::AddBeforeFirstSceneLoadHook(std::function<void()> hook) {
    return InsertHook(impl_->beforeFirstSceneHooks, ++impl_->lastHookToken, 0, std::move(hook));
}

void Engine::RemoveHook(HookToken token) {
    auto drop = [&](std::vector<detail::HookEntry>& hooks) {
        for (auto& h : hooks) {
            if (h.token == token)
                h.alive = false;
        }
        // During a RunHooks pass the entry is only marked dead. RunHooks skips it, and the
        // outermost pass erases dead entries from its own list; those in other lists stay marked
        // until a later cleanup.
        if (impl_->hookDepth == 0)
            std::erase_if(hooks, [](auto& h) { return !h.alive; });
    };
    drop(impl_->fixedHooks);
    for (auto& stage : impl_->stageHooks) drop(stage);
    drop(impl_->beforeFirstSceneHooks);
}

void Engine::SimulatePause(bool paused) {
    impl_->paused = paused;
    ForEachActiveComponent(*impl_, "OnApplicationPause",
                           [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SimulateFocus(bool focused) {
    impl_->focused = focused;
    ForEachActiveComponent(*impl_, "OnApplicationFocus",
                           [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (impl_->quitRequested)
        return;
    // Set before the broadcast, so a component that calls Quit from OnApplicationQuit does not
    // start it again. Step does not look at this flag; the code driving the frames has to ask
    // QuitRequested.
    impl_->quitRequested = true;
    ForEachActiveComponent(*impl_, "OnApplicationQuit",
                           [](Component& c) { c.OnApplicationQuit(); });
}

bool Engine::QuitRequested() const {
    return impl_->quitRequested;
}
bool Engine::isPaused() const {
    return impl_->paused;
}
bool Engine::isFocused() const {
    return impl_->focused;
}
int Engine::targetFrameRate() const {
    return impl_->targetFrameRate;
}
void Engine::SetTargetFrameRate(int fps) {
    impl_->targetFrameRate = fps;
}

void* Engine::FindExtensionOf(std::type_index type) const {
    for (auto& [t, ext] : impl_->extensions) {
        if (t == type)
            return ext.get();
    }
    return nullptr;
}

void Engine::AddExtension(std::type_index type, std::shared_ptr<void> extension) {
    impl_->extensions.emplace_back(type, std::move(extension));
}

void Engine::Impl::RunHooks(std::vector<detail::HookEntry>& hooks) {
    ++hookDepth;
    // Index loop: hooks added while running are appended or inserted; a snapshot of tokens
    // keeps each hook called at most once per pass.
    std::vector<HookToken> tokens;
    tokens.reserve(hooks.size());
    for (auto& h : hooks) tokens.push_back(h.token);
    for (HookToken token : tokens) {
        auto it =
            std::find_if(hooks.begin(), hooks.end(), [token](auto& h) { return h.token == token; });
        // Looked up again for each token: if hook A removes hook C during the pass, C is found
        // dead here and is not called.
        if (it == hooks.end() || !it->alive)
            continue;
        auto call = it->call;  // the vector may change while the hook runs
        detail::InvokeGuarded("an engine hook", call);
    }
    // Hooks can run hooks, so only the pass that brings the depth back to 0 may erase.
    if (--hookDepth == 0)
        std::erase_if(hooks, [](auto& h) { return !h.alive; });
}

void Engine::Impl::RegisterComponent(Component& c) {
    ComponentAccess::slot(c) = components.size();
    components.push_back(&c);
}

void Engine::Impl::UnregisterComponent(Component& c) {
    std::size_t slot = ComponentAccess::slot(c);
    // The pointer comparison makes a second call harmless. The component's destructor unregisters
    // again, and by then its old slot may be null, past the end or held by another component.
    if (slot < components.size() && components[slot] == &c) {
        // Nulled, not erased, because a component pass may be walking this list by index.
        components[slot] = nullptr;
        componentsDirty = true;
    }
}

void Engine::Impl::CompactComponents() {
    if (!componentsDirty)
        return;
    componentsDirty = false;
    std::erase(components, nullptr);
    // Erasing keeps the order but moves entries: in A, null, B the last one goes from index 2 to
    // 1. With a stale slot UnregisterComponent would miss B and leave a dangling pointer.
    for (std::size_t i = 0; i < components.size(); ++i) ComponentAccess::slot(*components[i]) = i;
}

void Engine::Impl::FlushGraveyard() {
    // Destructors of game components may destroy more; loop until nothing is left.
    while (!deadObjects.empty() || !deadComponents.empty() || !deadScenes.empty()) {
        // The dead are moved into locals and destroyed at the end of each round, scenes first,
        // then components, then objects, as locals go in reverse order. Anything their destructors
        // add lands in the emptied members and is picked up by the next round.
        auto objects = std::move(deadObjects);
        auto comps = std::move(deadComponents);
        auto dead = std::move(deadScenes);
        deadObjects.clear();
        deadComponents.clear();
        deadScenes.clear();
    }
}

// Destroys the entries whose time has come, or all of them on request. The limit of 16 passes
// stops a chain in which each OnDestroy queues another destroy from holding up the frame forever;
// what is left waits for the next call.
void Engine::Impl::ProcessDeferredDestroys(bool all) {
    // Each pass may queue more (OnDestroy calling Destroy); those due now run in this frame.
    for (int pass = 0; pass < 16 && !deferred.empty(); ++pass) {
        std::vector<detail::DeferredDestroy> due;
        std::vector<detail::DeferredDestroy> later;
        for (auto& d : deferred) {
            (all || d.dueTime <= time.time + detail::kTimeTolerance ? due : later)
                .push_back(std::move(d));
        }
        // Stored back before anything is destroyed, so requests made by OnDestroy join this list
        // and are not overwritten.
        deferred = std::move(later);
        if (due.empty())
            break;
        for (auto& d : due) {
            // An entry whose target has already gone, perhaps through an earlier entry of this
            // pass, yields null and is skipped.
            if (GameObject* o = d.object.Get())
                detail::DestroyNow(*o);
            if (Component* c = d.component.Get())
                detail::DestroyNow(*c);
        }
    }
}

void Engine::Impl::TearDown() {
    tearingDown = true;
    // Unfinished coroutine frames go first, so their locals are destroyed while the scenes and
    // objects still exist.
    for (auto& s : routines) {
        if (!s->finished) {
            s->stopped = true;
            s->finished = true;
            s->DestroyFrames();
        }
    }
    routines.clear();
    pendingLoads.clear();
    pendingUnloads.clear();
    deferred.clear();
    // Loaded scenes newest first, then DontDestroyOnLoad; OnDestroy may create more.
    for (int guard = 0; guard < 16; ++guard) {
        std::vector<Ref<Scene>> loaded;
        // Refs are collected because unloading changes the scenes list, and an OnDestroy may take
        // another scene with it.
        for (auto& s : scenes) loaded.emplace_back(s.get());
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
            if (Scene* s = it->Get())
                UnloadNow(*s);
        }
        if (dontDestroyOnLoad)
            UnloadNow(*dontDestroyOnLoad);
        FlushGraveyard();
        // Another round follows if OnDestroy made a new scene or left root objects in the
        // persistent one, up to 16 rounds.
        const bool ddolEmpty = !dontDestroyOnLoad || SceneAccess::roots(*dontDestroyOnLoad).empty();
        if (scenes.empty() && ddolEmpty)
            break;
    }
    if (dontDestroyOnLoad) {
        SceneAccess::MarkDead(*dontDestroyOnLoad);
        deadScenes.push_back(std::move(dontDestroyOnLoad));
    }
    // Cleared after the unload rounds, so listeners stay connected throughout them.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    FlushGraveyard();
}

BeforeFirstSceneLoadRegistration::BeforeFirstSceneLoadRegistration(std::function<void()> hook) {
    StaticStartHooks().push_back(std::move(hook));
}

EngineModuleRegistration::EngineModuleRegistration(std::function<void(Engine&)> install) {
    // Only stored here; an Engine installs the modules known when it is constructed, so one
    // registered later reaches only later engines.
    StaticModules().push_back(std::move(install));
}

}  // namespace engine
