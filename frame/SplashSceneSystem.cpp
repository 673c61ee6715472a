/*
 * Queues the framework load and the game scene load on its own processor, starts it, and disposes
 * of it from the completion callback.
 */
#include "frame/SplashSceneSystem.h"

#include <memory>

#include "frame/LoadInternalFrameworksCommand.h"
#include "frame/LoadSceneCommand.h"
#include "frame/SceneNames.h"

namespace tovrin {

void SplashSceneSystem::Start() {
    // Must precede Process(), because a single-mode load would otherwise destroy the canvas.
    if (!AutoDestroy_ && SplashCanvas_)
        engine::DontDestroyOnLoad(*SplashCanvas_);
    processor_.Add(std::make_shared<LoadInternalFrameworksCommand>())
        .Add(std::make_shared<LoadSceneCommand>(SceneBuildIndex::GAME, false))
        .SetCompleteCallback({this, &SplashSceneSystem::OnSplashCommandsComplete})
        .Process();
}

void SplashSceneSystem::DestroySelf() {
    if (SplashCanvas_)
        engine::Destroy(*SplashCanvas_);
}

}  // namespace tovrin
