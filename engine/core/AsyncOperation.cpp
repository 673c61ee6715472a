/*
 * Runs an operation's one-way completion: callbacks queue until Complete, and later ones run at
 * once.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/EngineInternal.h"
#include "engine/core/Scene.h"

namespace engine {

void AsyncOperation::SetScene(Scene* scene) {
    scene_ = Ref<Scene>(scene);
}

void AsyncOperation::OnCompleted(Callback callback) {
    if (!callback)
        return;
    if (isDone_) {
        detail::InvokeGuarded("an AsyncOperation completion callback", [&] { callback(*this); });
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    if (isDone_)
        return;
    progress_ = 1.0f;
    isDone_ = true;
    // Taken out of the member first, so callbacks_ is empty while the loop runs.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    // Keeps this object alive if a callback drops its last other owner.
    auto keepAlive = weak_from_this().lock();
    for (auto& cb : callbacks) {
        detail::InvokeGuarded("an AsyncOperation completion callback", [&] { cb(*this); });
    }
}

}  // namespace engine
