#pragma once
// PlatformLandedEvent: raised when the bird lands on a platform of index 1 or more (the start
// platform raises none), with the landing judgement. The gameplay manager is its observer.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/PlatformType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/ObservingSystem.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class PlatformLandedEvent : public ObservableBase<PlatformLandedEvent> {
  public:
    PlatformLandedState State = PlatformLandedState::Success;
    /// The platform's scene object (or, from the goal action, the bird's).
    engine::Ref<engine::GameObject> Sender;
    std::int32_t Index = 0;
    bool IsGoal = false;
    std::string SizeMark;
    PlatformType Type = PlatformType::Static;

    void Dispose() override { Sender.Reset(); }

    using ObservableBase<PlatformLandedEvent>::NotifyObservers;
    /// Builds the event, notifies every observer and disposes it, also when an observer
    /// fails (the failure then propagates).
    static void NotifyObservers(engine::GameObject* sender, PlatformLandedState state,
                                std::string_view sizeMark, std::int32_t index, PlatformType type) {
        PlatformLandedEvent event;
        event.State = state;
        event.Sender = sender;
        event.Index = index;
        event.IsGoal = type == PlatformType::Goal;
        event.SizeMark = sizeMark;
        event.Type = type;
        NotifyAndDispose(event);
    }
};

}  // namespace tovrin
