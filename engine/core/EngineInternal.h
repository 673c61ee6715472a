#pragma once
// Internal to engine/core: the Engine's state and the access paths the core's sources use
// to reach private members of objects. Not for use outside engine/core.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Signal.h"

namespace engine {

struct ComponentAccess {
    static GameObject*& owner(Component& c) { return c.gameObject_; }
    static std::size_t& slot(Component& c) { return c.registrySlot_; }
    static int& routineCount(Component& c) { return c.routineCount_; }
    static bool& awoken(Component& c) { return c.awoken_; }
    static bool& started(Component& c) { return c.started_; }
    static bool& startQueued(Component& c) { return c.startQueued_; }
    static bool& notifiedEnabled(Component& c) { return c.notifiedEnabled_; }
    static bool& destroyed(Component& c) { return c.destroyed_; }
    static bool& batched(Component& c) { return c.batched_; }
    static bool enabled(const Component& c) { return c.enabled_; }
    static void MarkDead(Component& c) { c.MarkDead(); }
    static void MarkDestroyPending(Component& c) { c.MarkDestroyPending(); }
};

struct GameObjectAccess {
    static GameObject* Make(const GameObjectDef& def) { return new GameObject(def); }
    static bool& destroyed(GameObject& o) { return o.destroyed_; }
    static bool& activeInHierarchy(GameObject& o) { return o.activeInHierarchy_; }
    static Scene*& scene(GameObject& o) { return o.scene_; }
    static GameObject*& parent(GameObject& o) { return o.parent_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject& o) {
        return o.components_;
    }
    static std::vector<std::unique_ptr<GameObject>>& children(GameObject& o) { return o.children_; }
    static void MarkDead(GameObject& o) { o.MarkDead(); }
    static void MarkDestroyPending(GameObject& o) { o.MarkDestroyPending(); }
};

struct SceneAccess {
    static Scene* Make(std::string name, int buildIndex) {
        return new Scene(std::move(name), buildIndex);
    }
    static bool& loaded(Scene& s) { return s.isLoaded_; }
    static std::vector<std::unique_ptr<GameObject>>& roots(Scene& s) { return s.roots_; }
    static void MarkDead(Scene& s) { s.MarkDead(); }
};

namespace detail {

/// Slack when comparing clocks with due times: delays arrive as floats (0.1f is a little more
/// than 0.1), and a due time must not slip to the next frame because of that.
constexpr double kTimeTolerance = 1e-5;

/// Runs a component callback, logging an exception with the object's name, the component's
/// type and the hook instead of letting it escape.
template <class F>
void InvokeHook(Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + c.typeName() + "." + hook + " on '" + c.name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error("Exception in " + c.typeName() + "." + hook + " on '" + c.name() +
                   "': unknown exception");
    }
}

/// Runs an engine-side callback (hook, notification listener), logging an exception.
void InvokeGuarded(std::string_view what, const std::function<void()>& call);

/// Brings a component's awake/enabled state in line with its object and flags (Awake,
/// OnEnable, OnDisable as needed). Idempotent; safe to call again from inside its hooks.
void RefreshComponent(Component& c);
/// Recomputes activeInHierarchy for an object and its subtree, refreshing components.
void RefreshHierarchy(GameObject& o);
/// The logical destruction of an object tree or a component (see DestroyImmediate).
void DestroyNow(GameObject& o);
void DestroyNow(Component& c);
/// Takes an object out of its parent's children or its scene's roots.
std::unique_ptr<GameObject> DetachFromOwner(GameObject& o);
/// Sets the scene of an object and its subtree.
void SetSceneOfTree(GameObject& o, Scene* scene);

struct HookEntry {
    HookToken token = 0;
    int order = 0;
    std::function<void()> call;
    bool alive = true;
};

struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    double maximumDeltaTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    SceneEntry entry;
    LoadSceneMode mode;
    int framesDone = 0;
};

struct PendingUnload {
    std::shared_ptr<AsyncOperation> op;
    Ref<Scene> scene;
    std::uint64_t requestTick = 0;
};

struct DeferredDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double dueTime = 0.0;
};

}  // namespace detail

struct Engine::Impl {
    explicit Impl(Engine& e, EngineSettings s) : engine(e), settings(std::move(s)) {}

    Engine& engine;
    EngineSettings settings;
    SceneRegistry registry;
    detail::TimeState time;
    bool started = false;
    bool stepping = false;
    bool tearingDown = false;

    // Components in creation order; destroyed ones leave a null slot until compaction.
    std::vector<Component*> components;
    bool componentsDirty = false;
    std::vector<Ref<Component>> pendingStart;

    // Routines and the serials their waits compare against.
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
    std::uint64_t tick = 0;            ///< frames begun
    std::uint64_t endOfFramePass = 0;  ///< end-of-frame passes begun
    std::uint64_t fixedSerial = 0;     ///< fixed steps done

    // Destruction.
    std::vector<detail::DeferredDestroy> deferred;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Scene>> deadScenes;

    // Activation batches.
    int batchDepth = 0;
    std::vector<Ref<Component>> batchQueue;

    // Scenes.
    std::vector<std::unique_ptr<Scene>> scenes;  ///< loaded (and loading) scenes, load order
    std::unique_ptr<Scene> dontDestroyOnLoad;
    Scene* activeScene = nullptr;
    Scene* buildTarget = nullptr;
    std::vector<detail::PendingLoad> pendingLoads;
    std::vector<detail::PendingUnload> pendingUnloads;
    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<Scene&> sceneUnloaded;
    Signal<Scene*, Scene&> activeSceneChanged;

    // Hooks.
    HookToken lastHookToken = 0;
    std::vector<detail::HookEntry> fixedHooks;
    std::vector<detail::HookEntry> stageHooks[5];
    std::vector<detail::HookEntry> beforeFirstSceneHooks;
    int hookDepth = 0;
    /// What subscriptions to hooks reach back to (made on first use); declared after the
    /// hooks, so it goes before them.
    std::shared_ptr<detail::ListenerList> hookList;

    // Application.
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    int targetFrameRate = -1;
    /// When the last real-time frame began (empty before the first one).
    std::optional<std::chrono::steady_clock::time_point> lastRealTimeFrame;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> extensions;

    // Engine.cpp
    void RegisterComponent(Component& c);
    void UnregisterComponent(Component& c);
    void RunHooks(std::vector<detail::HookEntry>& hooks);
    void FlushGraveyard();
    void CompactComponents();
    void ProcessDeferredDestroys(bool all);
    void TearDown();

    // Routine.cpp
    void ResumeRoutines(detail::WaitKind stage);
    void ResumeRoutine(detail::RoutineState& state);
    void FinishRoutine(detail::RoutineState& state);
    void StopRoutinesOf(Component& host);
    void CompactRoutines();

    // SceneManager.cpp
    Scene& EnsureActiveScene();
    Scene& CreateScene(std::string name, int buildIndex);
    void ProcessSceneOperations();
    Scene& ActivateScene(const SceneEntry& entry, LoadSceneMode mode, AsyncOperation* op);
    void UnloadNow(Scene& scene);
    void SetActive(Scene* scene);
    /// Visits the roots of the loaded scenes and of DontDestroyOnLoad.
    std::vector<Scene*> AllScenes() const;
};

/// The current Engine's internals; throws std::logic_error without an Engine.
Engine::Impl& CurrentImpl();

}  // namespace engine
