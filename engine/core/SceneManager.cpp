/*
 * Keeps the engine's list of scenes and carries out loads, unloads and active-scene changes on it.
 * The static methods look up registry entries, then either queue work on the current engine or,
 * for a blocking load, go straight to ActivateScene. ProcessSceneOperations drains both queues, so
 * queued and blocking loads share one build path, and UnloadNow serves both queued unloads and the
 * clearing step of a single-mode load. Builders, component callbacks and listeners run in the
 * middle of these steps and may call back in, so flags, pointers and lists are updated in a
 * deliberate order around them.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/EngineInternal.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";
// A load below this value is still counting frames; one that has reached it waits only for its
// turn and for permission to activate.
constexpr float kHeldProgress = 0.9f;

const SceneEntry& RequireEntry(const SceneEntry* entry, const std::string& what) {
    if (!entry)
        throw SceneError("scene " + what + " is not in the scene registry");
    return *entry;
}

// Built by appending: GCC 12 at -O3 gives a false -Wrestrict on "'" + std::string(...).
std::string Quoted(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '\'';
    quoted += name;
    quoted += '\'';
    return quoted;
}

}  // namespace

// ---- Engine::Impl: the scene state ----

Scene& Engine::Impl::CreateScene(std::string name, int buildIndex) {
    // Appending keeps the list in load order, which the "first loaded scene" lookups rely on. The
    // list holds pointers, so the returned reference survives later growth. The scene is not
    // marked loaded here; that is left to the caller.
    scenes.emplace_back(SceneAccess::Make(std::move(name), buildIndex));
    return *scenes.back();
}

Scene& Engine::Impl::EnsureActiveScene() {
    if (!activeScene) {
        Scene& untitled = CreateScene("Untitled", -1);
        SceneAccess::loaded(untitled) = true;
        SetActive(&untitled);
    }
    return *activeScene;
}

// Stores the new pointer before emitting, so a listener that asks for the active scene already
// gets the new one. Clearing to null, setting the same scene again and engine teardown send no
// event.
void Engine::Impl::SetActive(Scene* scene) {
    Scene* previous = activeScene;
    activeScene = scene;
    if (scene && previous != scene && !tearingDown) {
        detail::InvokeGuarded("an activeSceneChanged listener",
                              [&] { activeSceneChanged.Emit(previous, *scene); });
    }
}

// Unlike loadedScenes, this does not filter on the loaded flag, so a scene still being built is
// included.
std::vector<Scene*> Engine::Impl::AllScenes() const {
    std::vector<Scene*> all;
    for (auto& s : scenes) all.push_back(s.get());
    if (dontDestroyOnLoad)
        all.push_back(dontDestroyOnLoad.get());
    return all;
}

void Engine::Impl::UnloadNow(Scene& scene) {
    // Cleared before any object is destroyed, so OnDestroy code can no longer find this scene by
    // name, make it active or queue another unload of it.
    SceneAccess::loaded(scene) = false;
    // OnDestroy may create objects in this scene; repeat until it stays empty.
    for (int guard = 0; guard < 16 && !SceneAccess::roots(scene).empty(); ++guard) {
        // Destroying one root can remove others and changes the root list, so the pass walks a
        // snapshot of Refs and skips those already gone. The limit of 16 passes stops an OnDestroy
        // that keeps creating objects from looping forever.
        std::vector<Ref<GameObject>> roots;
        for (auto& r : SceneAccess::roots(scene)) roots.emplace_back(r.get());
        for (auto& ref : roots) {
            if (GameObject* o = ref.Get())
                detail::DestroyNow(*o);
        }
    }
    if (&scene == dontDestroyOnLoad.get())
        return;  // it stays for the engine's life
    auto it =
        std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes.end())
        return;
    // Ownership is taken out of the list before the erase, so the scene outlives its removal and
    // the listeners below still receive a valid object.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (activeScene == &scene) {
        // Nulled first so that listeners get a null previous scene instead of the one being
        // unloaded. If no scene is left, it stays null until the next load or EnsureActiveScene.
        activeScene = nullptr;
        if (!scenes.empty())
            SetActive(scenes.front().get());
    }
    if (!tearingDown) {
        detail::InvokeGuarded("a sceneUnloaded listener", [&] { sceneUnloaded.Emit(scene); });
    }
    // Marked dead only after sceneUnloaded, then parked in deadScenes rather than freed, because
    // callers up the stack may still hold a reference to it.
    SceneAccess::MarkDead(scene);
    deadScenes.push_back(std::move(owned));
}

Scene& Engine::Impl::ActivateScene(const SceneEntry& entry, LoadSceneMode mode,
                                   AsyncOperation* op) {
    if (buildTarget)
        throw std::logic_error("a scene load cannot complete inside a scene build");
    if (mode == LoadSceneMode::Single) {
        // UnloadNow erases from the scene list, so the loop needs its own copy. With A active and
        // B also loaded, unloading A makes B active for a moment, then B goes too, and the new
        // scene is activated below.
        std::vector<Ref<Scene>> old;
        for (auto& s : scenes) old.emplace_back(s.get());
        for (auto& ref : old) {
            if (Scene* s = ref.Get())
                UnloadNow(*s);
        }
    }
    Scene& scene = CreateScene(entry.name, entry.buildIndex);
    // Listeners run below and may unload the new scene. This Ref then yields null, so sceneLoaded
    // is skipped and the operation gets a null scene.
    Ref<Scene> alive(scene);
    // The target stays on this scene until the batch has woken its components, so objects
    // their Awake creates land here too. Restored (not cleared) for loads nested in a build.
    Scene* outerTarget = std::exchange(buildTarget, &scene);
    {
        ActivationBatch batch;
        try {
            if (entry.builder)
                entry.builder(scene);
        } catch (const std::exception& e) {
            // A failing builder does not cancel the load: the scene keeps what was built so far
            // and is still marked loaded and announced.
            Log::Error("Exception while building scene '" + entry.name + "': " + e.what());
        } catch (...) {
            Log::Error("Exception while building scene '" + entry.name + "': unknown exception");
        }
    }
    buildTarget = outerTarget;
    SceneAccess::loaded(scene) = true;
    if (mode == LoadSceneMode::Single || !activeScene)
        SetActive(&scene);
    detail::InvokeGuarded("a sceneLoaded listener", [&] {
        if (alive)
            sceneLoaded.Emit(scene, mode);
    });
    if (op) {
        // The scene is set before completion, so code that reacts to completion can already read
        // it.
        op->SetScene(alive.Get());
        op->Complete();
    }
    return scene;
}

void Engine::Impl::ProcessSceneOperations() {
    const int frames = std::max(1, settings.sceneLoadFrames);
    for (auto& load : pendingLoads) {
        if (load.op->progress() < kHeldProgress) {
            // With sceneLoadFrames at 3, progress goes 0.3, 0.6, 0.9; a setting of zero or less
            // counts as one frame.
            ++load.framesDone;
            // Exactly 0.9 on the last frame: callers compare against 0.9f.
            load.op->SetProgress(load.framesDone >= frames
                                     ? kHeldProgress
                                     : kHeldProgress * static_cast<float>(load.framesDone) /
                                           static_cast<float>(frames));
        }
    }
    // Activation in request order: a held load holds the ones behind it.
    while (!pendingLoads.empty()) {
        detail::PendingLoad& head = pendingLoads.front();
        if (head.op->progress() < kHeldProgress || !head.op->allowSceneActivation())
            break;
        // Moved out and erased before activation, because code run by the load may queue more
        // loads and reallocate the vector, which would leave head dangling.
        detail::PendingLoad load = std::move(head);
        pendingLoads.erase(pendingLoads.begin());
        ActivateScene(load.entry, load.mode, load.op.get());
    }
    // Requests made while these unloads run go into the emptied member list, not the one being
    // iterated.
    auto unloads = std::move(pendingUnloads);
    pendingUnloads.clear();
    for (auto& u : unloads) {
        // A request made in tick 7 is put back while tick is still 7 and runs once it is 8.
        if (u.requestTick >= tick) {
            pendingUnloads.push_back(std::move(u));
            continue;
        }
        // The scene may already be gone, through a single-mode load above or a duplicate request.
        // The operation completes either way, so nobody waits on it forever.
        if (Scene* s = u.scene.Get(); s && s->isLoaded())
            UnloadNow(*s);
        u.op->Complete();
    }
}

// ---- SceneManager: the static front ----

namespace {

std::shared_ptr<AsyncOperation> QueueLoad(const SceneEntry& entry, LoadSceneMode mode) {
    Engine::Impl& impl = CurrentImpl();
    auto op = std::make_shared<AsyncOperation>();
    // The queue shares ownership of the operation, so dropping the returned pointer does not
    // cancel the load.
    impl.pendingLoads.push_back({op, entry, mode, 0});
    return op;
}

}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& impl = CurrentImpl();
    return QueueLoad(RequireEntry(impl.registry.Find(buildIndex),
                                  "with build index " + std::to_string(buildIndex)),
                     mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    auto& impl = CurrentImpl();
    return QueueLoad(RequireEntry(impl.registry.Find(name), Quoted(name)), mode);
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& impl = CurrentImpl();
    // Copied, not referenced, since the load runs builder and listener code that could change the
    // registry.
    SceneEntry entry = RequireEntry(impl.registry.Find(buildIndex),
                                    "with build index " + std::to_string(buildIndex));
    return impl.ActivateScene(entry, mode, nullptr);
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto& impl = CurrentImpl();
    SceneEntry entry = RequireEntry(impl.registry.Find(name), Quoted(name));
    return impl.ActivateScene(entry, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // The scene stays marked loaded until the unload runs, so two requests for the same name in
    // one frame both pick the same copy, even if a second copy is loaded.
    Scene* scene = GetSceneByName(name);
    if (!scene)
        throw SceneError("scene " + Quoted(name) + " is not loaded");
    return UnloadSceneAsync(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto& impl = CurrentImpl();
    if (!scene.IsAlive() || !scene.isLoaded() || &scene == impl.dontDestroyOnLoad.get()) {
        throw SceneError("scene " + Quoted(scene.name()) + " is not loaded");
    }
    auto op = std::make_shared<AsyncOperation>();
    impl.pendingUnloads.push_back({op, Ref<Scene>(scene), impl.tick});
    return op;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : CurrentImpl().scenes) {
        if (s->isLoaded() && s->name() == name)
            return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    auto& impl = CurrentImpl();
    if (!impl.registry.Find(buildIndex)) {
        throw std::out_of_range("scene build index " + std::to_string(buildIndex) +
                                " is not in the scene registry");
    }
    for (auto& s : impl.scenes) {
        if (s->isLoaded() && s->buildIndex() == buildIndex)
            return s.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : CurrentImpl().scenes) {
        if (s->isLoaded())
            out.push_back(s.get());
    }
    return out;
}

Scene& SceneManager::GetActiveScene() {
    return CurrentImpl().EnsureActiveScene();
}

bool SceneManager::SetActiveScene(Scene& scene) {
    auto& impl = CurrentImpl();
    if (!scene.IsAlive() || !scene.isLoaded() || &scene == impl.dontDestroyOnLoad.get()) {
        return false;
    }
    // Choosing the scene that is already active still returns true, but sends no event.
    impl.SetActive(&scene);
    return true;
}

Scene& SceneManager::targetScene() {
    auto& impl = CurrentImpl();
    return impl.buildTarget ? *impl.buildTarget : impl.EnsureActiveScene();
}

Scene& SceneManager::dontDestroyOnLoadScene() {
    auto& impl = CurrentImpl();
    if (!impl.dontDestroyOnLoad) {
        // Made without CreateScene, so it never enters the scene list; single-mode loads and the
        // lookups by name or index therefore pass it by. No build will mark it loaded, so that is
        // done here.
        impl.dontDestroyOnLoad.reset(SceneAccess::Make(kDontDestroyOnLoadName, -1));
        SceneAccess::loaded(*impl.dontDestroyOnLoad) = true;
    }
    return *impl.dontDestroyOnLoad;
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (!object.IsAlive() || !scene.IsAlive())
        return;
    if (object.transform().parent()) {
        Log::Error("MoveGameObjectToScene: '" + object.name() + "' is not a root object");
        return;
    }
    if (&object.scene() == &scene)
        return;
    // Between the detach and the push below, this local is the object's only owner. The scene
    // pointers of the whole tree are updated last, once the new scene owns the root.
    std::unique_ptr<GameObject> owned = detail::DetachFromOwner(object);
    if (!owned)
        return;
    SceneAccess::roots(scene).push_back(std::move(owned));
    detail::SetSceneOfTree(object, &scene);
}

// Listeners are guarded one by one, so a throwing listener does not silence the others.
Subscription SceneManager::ConnectSceneLoaded(SceneLoadedCallback callback) {
    return CurrentImpl().sceneLoaded.Connect([cb = std::move(callback)](Scene& s, LoadSceneMode m) {
        detail::InvokeGuarded("a sceneLoaded listener", [&] { cb(s, m); });
    });
}
Subscription SceneManager::ConnectSceneUnloaded(SceneUnloadedCallback callback) {
    return CurrentImpl().sceneUnloaded.Connect([cb = std::move(callback)](Scene& s) {
        detail::InvokeGuarded("a sceneUnloaded listener", [&] { cb(s); });
    });
}
// The previous scene is null when none was active, which includes the switch UnloadNow makes after
// the active scene is unloaded.
Subscription SceneManager::ConnectActiveSceneChanged(ActiveSceneChangedCallback callback) {
    return CurrentImpl().activeSceneChanged.Connect([cb = std::move(callback)](Scene* p, Scene& n) {
        detail::InvokeGuarded("an activeSceneChanged listener", [&] { cb(p, n); });
    });
}

}  // namespace engine
