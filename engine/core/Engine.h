#pragma once
// Engine: the frame loop and owner of everything in play (scenes, objects, routines, the
// clocks, hooks of the other engine modules). One per process at a time; Engine::Current()
// reaches it for the static fronts (SceneManager, Time, ...). Tests make a fresh Engine per
// test. Destroying the Engine disables and destroys every object (OnDisable, OnDestroy),
// then its extensions.
//
// One Step() is one frame:
//   1. clocks advance
//   2. EarlyUpdate hooks (input poll, web request poll, asset delivery)
//   3. scene loads and unloads progress or complete
//   4. Start of components enabled since the last frame
//   5. fixed steps due: FixedUpdate of every component, then the fixed-step hooks (physics step
//      and contact callbacks), then routines waiting for the fixed update
//   6. Update; 7. routines resumed; 8. PreLateUpdate hooks (tweens, animators)
//   9. LateUpdate; 10. PostLateUpdate hooks (cameras); 11. Render hooks
//  12. end-of-frame routines; 13. PostRender hooks (screenshots)
//  14. deferred destroys; 15. frameCount + 1.
// Exceptions from hooks and component callbacks are logged and the frame goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Signal.h"

namespace engine {

struct EngineSettings {
    /// Seconds per frame in headless (deterministic) runs.
    double frameTime = 1.0 / 60.0;
    /// Seconds per physics step.
    double fixedDeltaTime = 0.02;
    /// Longest game delta per frame (limits the fixed steps of a slow frame).
    double maximumDeltaTime = 1.0 / 3.0;
    /// Measure frame time with the steady clock (a windowed run) instead of frameTime.
    bool realTime = false;
    /// Seed for the engine's random numbers (read by the random module).
    std::uint64_t seed = 1;
    /// Frames a scene load takes to reach 0.9.
    int sceneLoadFrames = 3;
    /// Copy SceneRegistry::Global() into this engine's registry.
    bool useRegisteredScenes = true;
    /// Run the static BeforeFirstSceneLoadRegistration hooks in Start().
    bool runRegisteredStartHooks = true;
    /// Run the static EngineModuleRegistration hooks at construction.
    bool runRegisteredModules = true;
};

/// Points of the frame where other engine modules run their work (see Engine's frame order).
enum class FrameStage { EarlyUpdate, PreLateUpdate, PostLateUpdate, Render, PostRender };

/// Identifies a hook for RemoveHook; 0 is never valid.
using HookToken = std::uint64_t;

class Engine {
  public:
    /// Throws std::logic_error if another Engine is alive.
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live Engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    const EngineSettings& settings() const;
    /// This engine's scenes (a copy of the global registry unless turned off); register
    /// before the scenes are loaded.
    SceneRegistry& sceneRegistry();

    /// Runs the before-first-scene-load hooks (static ones first, then those added here), then
    /// loads build index 0 at once if the registry has it. Call once, before the first Step.
    void Start();
    bool started() const;
    /// Runs one frame.
    void Step();
    void RunFrames(int count);
    /// Steps until `done()` is true (checked before each frame) or `maxFrames` frames ran;
    /// returns whether it became true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // Hooks of other engine modules; run in ascending `order`, then in the order added.
    /// Runs after FixedUpdate in every fixed step (physics step and contact dispatch).
    HookToken AddFixedStepHook(std::function<void()> hook, int order = 0);
    HookToken AddFrameHook(FrameStage stage, std::function<void()> hook, int order = 0);
    /// As AddFrameHook, for as long as the returned subscription holds the hook (for hooks of
    /// objects that may go before the engine).
    [[nodiscard]] Subscription ConnectFrameHook(FrameStage stage, std::function<void()> hook,
                                                int order = 0);
    /// Runs in Start() before the first scene loads.
    HookToken AddBeforeFirstSceneLoadHook(std::function<void()> hook);
    /// Removes any kind of hook; unknown tokens are ignored. Legal inside a hook.
    void RemoveHook(HookToken token);

    // Application notifications, delivered to every active and enabled component now.
    void SimulatePause(bool paused);
    void SimulateFocus(bool focused);
    /// Delivers OnApplicationQuit and sets QuitRequested(); the host loop then stops stepping.
    void Quit();
    bool QuitRequested() const;
    bool isPaused() const;
    bool isFocused() const;

    /// Target frames per second for a windowed loop (-1: platform default). Stored only.
    int targetFrameRate() const;
    void SetTargetFrameRate(int fps);

    /// Per-engine state of another module (a physics world, the asset catalogue's queue, a
    /// game service's records, ...), created on first use with `T(Engine&)` (or `T()` when T
    /// has no such constructor) and destroyed with the Engine after every object is gone (in
    /// reverse order of creation). This is where run state lives instead of a static, so a
    /// second Engine starts clean.
    template <class T>
    T& Extension() {
        if (void* found = FindExtensionOf(typeid(T)))
            return *static_cast<T*>(found);
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        T& result = *made;
        AddExtension(typeid(T), std::move(made));
        return result;
    }
    /// The extension T when it has been made, else nullptr (never makes one).
    template <class T>
    T* FindExtension() const {
        return static_cast<T*>(FindExtensionOf(typeid(T)));
    }

    struct Impl;
    /// Engine internals, for the core's own sources.
    Impl& impl() { return *impl_; }

  private:
    void* FindExtensionOf(std::type_index type) const;
    void AddExtension(std::type_index type, std::shared_ptr<void> extension);

    std::unique_ptr<Impl> impl_;
};

/// The live Engine's extension T (see Engine::Extension); throws std::logic_error when no
/// Engine is alive. The usual way a module's static front reaches its per-engine state.
template <class T>
T& CurrentExtension() {
    return Engine::Current().Extension<T>();
}

/// The live Engine's extension T when an Engine is alive and has made one, else nullptr (never
/// makes one): how a reader that has a default for "nothing installed" looks.
template <class T>
T* FindCurrentExtension() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindExtension<T>() : nullptr;
}

/// A static "before the first scene loads" hook (runs in every Engine::Start):
///   static engine::BeforeFirstSceneLoadRegistration hook{&GlobalContext::OnBeforeSceneLoad};
/// The order among static hooks is unspecified. Same linker caveat as SceneRegistration.
struct BeforeFirstSceneLoadRegistration {
    explicit BeforeFirstSceneLoadRegistration(std::function<void()> hook);
};

/// A static hook run in every Engine constructor (an engine module installing its hooks).
struct EngineModuleRegistration {
    explicit EngineModuleRegistration(std::function<void(Engine&)> install);
};

}  // namespace engine
