#pragma once
// AsyncOperationSystem: the component that hosts framework routines (scene loads, timed
// commands, catalogue loads), registered in the singleton map; EagerAsyncOperationSystem is
// its static front. Without a registered system, or with its scene object inactive, a routine
// handed to the front is dropped silently.

#include <optional>

#include "engine/core/Routine.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class AsyncOperationSystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.AsyncOperationSystem";

    /// Starts `routine` on this component when it is active (and enabled); nothing otherwise.
    std::optional<engine::RoutineHandle> PerformAsync(engine::Routine routine);
    /// The same; false when the routine was dropped.
    bool PerformAsync(engine::Routine routine, engine::RoutineHandle& handle);
};

class EagerAsyncOperationSystem {
  public:
    /// Hands `routine` to the registered AsyncOperationSystem; dropped when there is none.
    static void PerformAsync(engine::Routine routine);
    /// The same; false (and an empty handle) when the routine was dropped.
    static bool PerformAsync(engine::Routine routine, engine::RoutineHandle& handle);
};

}  // namespace tovrin
