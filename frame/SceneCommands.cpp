/*
 * Runs the scene commands by forwarding to SceneManagementSystem and completing right after the
 * request.
 */
#include "frame/LoadSceneCommand.h"
#include "frame/SceneManagementSystem.h"
#include "frame/UnloadSceneCommand.h"

namespace tovrin {

void LoadSceneCommand::ExecuteImpl() {
    if (IsAdditive_) {
        // An empty name selects the build index, so a command built with an empty name asks for
        // index -1.
        ShouldUseIndex() ? SceneManagementSystem::LoadSceneAdditiveAsync(SceneIndex_)
                         : SceneManagementSystem::LoadSceneAdditiveAsync(SceneName_);
    } else {
        ShouldUseIndex() ? SceneManagementSystem::LoadSceneAsync(SceneIndex_)
                         : SceneManagementSystem::LoadSceneAsync(SceneName_);
    }
    Complete();
}

void UnloadSceneCommand::ExecuteImpl() {
    SceneManagementSystem::UnloadScene(SceneName_);
    Complete();
}

}  // namespace tovrin
