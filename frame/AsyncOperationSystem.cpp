/*
 * Starts routines on a component, either directly or through a static front that looks the
 * component up in the singleton map on each call. The overloads with a handle report a dropped
 * routine as false, while the front's plain overload discards that result.
 */
#include "frame/AsyncOperationSystem.h"

#include "frame/Singleton.h"

namespace tovrin {

std::optional<engine::RoutineHandle> AsyncOperationSystem::PerformAsync(engine::Routine routine) {
    if (!isActiveAndEnabled())
        return std::nullopt;
    return StartRoutine(std::move(routine));
}

bool AsyncOperationSystem::PerformAsync(engine::Routine routine, engine::RoutineHandle& handle) {
    std::optional<engine::RoutineHandle> started = PerformAsync(std::move(routine));
    // A dropped routine overwrites the caller's handle with an empty one.
    handle = started.value_or(engine::RoutineHandle());
    return started.has_value();
}

void EagerAsyncOperationSystem::PerformAsync(engine::Routine routine) {
    engine::RoutineHandle ignored;
    PerformAsync(std::move(routine), ignored);
}

bool EagerAsyncOperationSystem::PerformAsync(engine::Routine routine,
                                             engine::RoutineHandle& handle) {
    // Cleared first, so the early return below leaves no earlier routine in it.
    handle = engine::RoutineHandle();
    AsyncOperationSystem* system = Singleton::GetInstance<AsyncOperationSystem>();
    if (!system)
        return false;
    return system->PerformAsync(std::move(routine), handle);
}

}  // namespace tovrin
