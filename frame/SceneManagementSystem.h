#pragma once
// SceneManagementSystem: scene loads and unloads requested by the framework. Each request
// hands a routine to EagerAsyncOperationSystem (so nothing happens without a registered
// AsyncOperationSystem). A load ends at once when the scene is loaded already; an unload
// happens only when the scene is loaded. A name or index that no scene of the build has is
// ignored (with a warning).

#include <string>
#include <string_view>

namespace tovrin {

class SceneManagementSystem {
  public:
    static void LoadSceneAsync(int sceneIndex);
    static void LoadSceneAsync(std::string_view sceneName);
    static void LoadSceneAdditiveAsync(int sceneIndex);
    static void LoadSceneAdditiveAsync(std::string_view sceneName);
    static void UnloadScene(std::string_view sceneName);

    /// Whether a scene with this build index (or name) is loaded; false when the engine
    /// refuses the query (an index or name the build does not have).
    static bool IsSceneLoaded(int sceneIndex);
    static bool IsSceneLoaded(std::string_view sceneName);
};

}  // namespace tovrin
