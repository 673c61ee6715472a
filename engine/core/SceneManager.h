#pragma once
// SceneManager: loads and unloads scenes of the current Engine (static front, like Time).
//
// Loads are asynchronous: the returned AsyncOperation advances each frame (at the start of
// the frame, after the EarlyUpdate stage) up to 0.9 over EngineSettings::sceneLoadFrames
// frames; when activation is allowed the scene is then built in the same stage:
//   Single:   every loaded scene except DontDestroyOnLoad is unloaded first (OnDisable and
//             OnDestroy of its objects, sceneUnloaded), then the new scene is built, becomes
//             the active scene and sceneLoaded is sent.
//   Additive: the new scene is built next to the others; the active scene stays.
// Operations activate in request order; a held activation also holds the loads behind it.
// New objects of components' Awake/OnEnable during a build go into the scene being built.
// Unloads complete on the next frame. Must be called with an Engine alive.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Signal.h"

namespace engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

/// Raised for a scene name or build index that the registry does not have, or an unload of a
/// scene that is not loaded.
class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SceneManager {
  public:
    /// Starts loading a registered scene. Throws SceneError for an unknown index or name
    /// (nothing is queued then). Loading a scene that is already loaded loads a second copy.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads at once, inside this call (same rules as an async load that completes now).
    /// Throws SceneError like LoadSceneAsync.
    static Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    /// Unloads the first loaded scene with this name (or this scene) on the next frame.
    /// Throws SceneError when no such scene is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    /// The first loaded scene with this name, or nullptr (also for names not in the registry).
    static Scene* GetSceneByName(std::string_view name);
    /// The first loaded scene with this build index, or nullptr when it is not loaded.
    /// Throws std::out_of_range for an index the registry does not have.
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static bool IsLoaded(std::string_view name) { return GetSceneByName(name) != nullptr; }
    /// Throws std::out_of_range like GetSceneByBuildIndex.
    static bool IsLoaded(int buildIndex) { return GetSceneByBuildIndex(buildIndex) != nullptr; }

    /// The loaded scenes in load order, without the DontDestroyOnLoad scene.
    static std::vector<Scene*> loadedScenes();
    static int sceneCount() { return static_cast<int>(loadedScenes().size()); }
    /// The scene new objects go into. Before the first load it is an untitled scene
    /// (build index -1) that the first single-mode load unloads.
    static Scene& GetActiveScene();
    /// Makes a loaded scene active; false for an unloaded scene or DontDestroyOnLoad.
    static bool SetActiveScene(Scene& scene);
    /// Where GameObject::Create puts root objects: the scene being built, else the active one.
    static Scene& targetScene();
    /// The scene of DontDestroyOnLoad objects (created on first use).
    static Scene& dontDestroyOnLoadScene();
    /// Moves a root object into another loaded scene.
    static void MoveGameObjectToScene(GameObject& object, Scene& scene);

    using SceneLoadedCallback = std::function<void(Scene& scene, LoadSceneMode mode)>;
    using SceneUnloadedCallback = std::function<void(Scene& scene)>;
    using ActiveSceneChangedCallback = std::function<void(Scene* previous, Scene& next)>;
    /// Notifications of the current engine, for as long as the subscription holds them (it
    /// may be dropped inside the callback, and after the engine is gone).
    [[nodiscard]] static Subscription ConnectSceneLoaded(SceneLoadedCallback callback);
    [[nodiscard]] static Subscription ConnectSceneUnloaded(SceneUnloadedCallback callback);
    [[nodiscard]] static Subscription ConnectActiveSceneChanged(
        ActiveSceneChangedCallback callback);
};

}  // namespace engine
