#pragma once
// Raised when the progress record has been loaded at the start of the gameplay scene.

#include "frame/ObservingSystem.h"

namespace tovrin {

class LevelProgressLoadCompleteEvent : public ObservableBase<LevelProgressLoadCompleteEvent> {
  public:
    bool DidFinished = true;
};

}  // namespace tovrin
