#pragma once
// LevelLoadedEvent: raised by the level manager when a level has been loaded for play, with
// the level's definition (it belongs to the raiser and is valid while observers run). The
// gameplay manager is its main observer.

#include "content/LevelDefinition.h"
#include "frame/ObservingSystem.h"

namespace tovrin {

namespace flow_detail {
template <class Event>
void NotifyWithLevel(LevelDefinition& levelData) {
    Event event;
    event.LevelData = &levelData;
    Event::NotifyAndDispose(event);
}
}  // namespace flow_detail

class LevelLoadedEvent : public ObservableBase<LevelLoadedEvent> {
  public:
    LevelDefinition* LevelData = nullptr;

    void Dispose() override { LevelData = nullptr; }
    using ObservableBase<LevelLoadedEvent>::NotifyObservers;
    /// Notifies every observer with `levelData`, then disposes the event (also when an
    /// observer fails; the failure then propagates).
    static void NotifyObservers(LevelDefinition& levelData) {
        flow_detail::NotifyWithLevel<LevelLoadedEvent>(levelData);
    }
};

}  // namespace tovrin
