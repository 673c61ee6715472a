#pragma once
// LevelCompleteEvent: raised by the level-win command when the goal is reached, with the
// level's definition (it belongs to the raiser and is valid while observers run).

#include "gameplay/flow/LevelLoadedEvent.h"

namespace tovrin {

class LevelCompleteEvent : public ObservableBase<LevelCompleteEvent> {
  public:
    LevelDefinition* LevelData = nullptr;

    void Dispose() override { LevelData = nullptr; }
    using ObservableBase<LevelCompleteEvent>::NotifyObservers;
    /// As LevelLoadedEvent::NotifyObservers.
    static void NotifyObservers(LevelDefinition& levelData) {
        flow_detail::NotifyWithLevel<LevelCompleteEvent>(levelData);
    }
};

}  // namespace tovrin
