/*
 * Sets the flag before emitting, so a listener that calls DoneInitialization() again returns
 * early.
 */
#include "gameplay/environment/GameplaySystem.h"

namespace tovrin {

void GameplaySystem::DoneInitialization() {
    if (IsInitialized_)
        return;
    IsInitialized_ = true;
    Initialized.Emit(*this);
}

}  // namespace tovrin
