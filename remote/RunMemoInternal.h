#pragma once
// RememberedInRun: a device answer worked out once per run. The answers depend on the run's
// environment (editor or device, which OS), so they are kept in the live Engine's extension
// `Memo` and a second Engine works them out again; with no Engine alive nothing is kept.

#include <optional>

#include "engine/core/Engine.h"

namespace tovrin {

/// `slot` of the live Engine's `Memo`, set from `workOut()` on its first use in that run.
template <class Memo, class T, class WorkOut>
T RememberedInRun(std::optional<T> Memo::*slot, WorkOut workOut) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine)
        return workOut();
    std::optional<T>& value = engine->Extension<Memo>().*slot;
    if (!value)
        value = workOut();
    return *value;
}

}  // namespace tovrin
