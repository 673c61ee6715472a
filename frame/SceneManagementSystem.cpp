/*
 * Turns each public load or unload call into a coroutine and passes it to
 * EagerAsyncOperationSystem::PerformAsync. The load overloads pack their argument into a SceneKey
 * and go through RequestLoad to LoadRoutine, which checks IsSceneLoaded, starts the engine load
 * and awaits it. UnloadScene takes the matching path through UnloadRoutine. Nothing is cached
 * here: the engine is asked each time whether a scene is loaded.
 */
#include "frame/SceneManagementSystem.h"

#include "engine/core/SceneManager.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

constexpr const char* TAG = "SceneManagement";

/// A scene named by build index or by name (name when not empty).
struct SceneKey {
    // The name overloads leave this at -1, and it is read only when the name is empty, so a
    // request with an empty name acts as build index -1.
    int index = -1;
    std::string name;

    bool IsLoaded() const {
        return name.empty() ? SceneManagementSystem::IsSceneLoaded(index)
                            : SceneManagementSystem::IsSceneLoaded(name);
    }
    std::string Describe() const {
        return name.empty() ? "build index " + std::to_string(index) : "\"" + name + "\"";
    }
};

std::shared_ptr<engine::AsyncOperation> StartEngineLoad(const SceneKey& key,
                                                        engine::LoadSceneMode mode) {
    try {
        return key.name.empty() ? engine::SceneManager::LoadSceneAsync(key.index, mode)
                                : engine::SceneManager::LoadSceneAsync(key.name, mode);
    } catch (const engine::SceneError&) {
        // Only a SceneError becomes a warning and a null result; any other exception passes on
        // into LoadRoutine.
        QoDebug::LogWarning(TAG, "no scene " + key.Describe() + " in the build; load ignored");
        return nullptr;
    }
}

// The key is taken by value so that the coroutine keeps its own name after the caller's
// string_view has gone.
engine::Routine LoadRoutine(SceneKey key, engine::LoadSceneMode mode) {
    // This holds for Single mode too: asking for a loaded scene neither reloads it nor removes the
    // others.
    if (key.IsLoaded())
        co_return;
    std::shared_ptr<engine::AsyncOperation> operation = StartEngineLoad(key, mode);
    if (!operation)
        co_return;
    co_await operation;
}

engine::Routine UnloadRoutine(std::string sceneName) {
    if (!SceneManagementSystem::IsSceneLoaded(sceneName))
        co_return;
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::UnloadSceneAsync(sceneName);
    co_await operation;
}

void RequestLoad(SceneKey key, engine::LoadSceneMode mode) {
    EagerAsyncOperationSystem::PerformAsync(LoadRoutine(std::move(key), mode));
}

}  // namespace

void SceneManagementSystem::LoadSceneAsync(int sceneIndex) {
    RequestLoad({sceneIndex, {}}, engine::LoadSceneMode::Single);
}

void SceneManagementSystem::LoadSceneAsync(std::string_view sceneName) {
    RequestLoad({-1, std::string(sceneName)}, engine::LoadSceneMode::Single);
}

void SceneManagementSystem::LoadSceneAdditiveAsync(int sceneIndex) {
    RequestLoad({sceneIndex, {}}, engine::LoadSceneMode::Additive);
}

void SceneManagementSystem::LoadSceneAdditiveAsync(std::string_view sceneName) {
    RequestLoad({-1, std::string(sceneName)}, engine::LoadSceneMode::Additive);
}

void SceneManagementSystem::UnloadScene(std::string_view sceneName) {
    EagerAsyncOperationSystem::PerformAsync(UnloadRoutine(std::string(sceneName)));
}

bool SceneManagementSystem::IsSceneLoaded(int sceneIndex) {
    try {
        return engine::SceneManager::IsLoaded(sceneIndex);
    } catch (...) {
        // A failed query counts as not loaded, so LoadRoutine goes on to StartEngineLoad while
        // UnloadRoutine ends quietly.
        return false;
    }
}

bool SceneManagementSystem::IsSceneLoaded(std::string_view sceneName) {
    try {
        return engine::SceneManager::IsLoaded(sceneName);
    } catch (...) {
        return false;
    }
}

}  // namespace tovrin
