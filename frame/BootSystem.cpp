/*
 * Queues the splash load, setting the callback before Process because a command may complete
 * inside that call.
 */
#include "frame/BootSystem.h"

#include <memory>

#include "frame/LoadSceneCommand.h"
#include "frame/SceneNames.h"

namespace tovrin {

void BootSystem::Start() {
    processor_.Add(std::make_shared<LoadSceneCommand>(SceneBuildIndex::SPLASH, false))
        .SetCompleteCallback({this, &BootSystem::OnBootCommandsComplete})
        .Process();
}

}  // namespace tovrin
