#pragma once
// AsyncOperation: the progress of a scene load or unload that completes over later frames.
// Always held by shared_ptr (the engine keeps one until it completes). Awaitable inside a
// routine: `co_await *op` or `co_await op`.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Scene;

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
  public:
    using Callback = std::function<void(AsyncOperation&)>;

    /// 0..1. A scene load advances over several frames up to 0.9, stays there while
    /// activation is held, and becomes 1 when the scene is loaded.
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    /// When false, a scene load stops at 0.9 until it is set to true again. Default true.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    /// The loaded scene (after a load completes), else null.
    Scene* scene() const { return scene_.Get(); }

    /// Called once when the operation completes; at once if it has completed already.
    /// Exceptions from the callback are logged.
    void OnCompleted(Callback callback);

    // Driven by the engine modules that own the operation.
    void SetProgress(float progress) { progress_ = progress; }
    void SetScene(Scene* scene);
    /// Sets progress to 1, isDone, and calls the completion callbacks.
    void Complete();

  private:
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
    Ref<Scene> scene_;
    std::vector<Callback> callbacks_;
};

/// Awaits the operation's completion inside a routine (continues at once if done).
inline WaitUntil operator co_await(const std::shared_ptr<AsyncOperation>& op) {
    auto done = [op] { return !op || op->isDone(); };
    return WaitUntil(done);
}
inline WaitUntil operator co_await(AsyncOperation& op) {
    return operator co_await(op.shared_from_this());
}

}  // namespace engine
