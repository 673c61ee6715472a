/*
 * Hands the scene's settings to the shared store when Awake runs.
 */
#include "progress/SaveGameSystem.h"

namespace tovrin {

void SaveGameSystem::Awake() {
    SaveGameInternal::Init(Encode_, Password_, SerializationTechnique_);
}

}  // namespace tovrin
