/*
 * Forwards a component's identity questions to its GameObject and hosts its routines. Enabling and
 * routine work go through the live Engine, whose lists hold the component and its routine states.
 */
#include "engine/core/Component.h"

#include "engine/core/EngineInternal.h"
#include "engine/core/TypeName.h"

namespace engine {

Component::~Component() {
    // Normally unregistered by its destruction already; this covers teardown paths.
    if (Engine* e = Engine::CurrentOrNull())
        e->impl().UnregisterComponent(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}
std::string Component::typeName() const {
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    detail::RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid())
        return {};
    if (destroyed_ || !enabled_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Routine not started on '" + name() + "' (" + typeName() +
                     "): the object is inactive or the component disabled or destroyed");
        // An empty handle is the only sign of refusal; routine still owns its coroutine and drops
        // it on return.
        return {};
    }
    Engine::Impl& impl = CurrentImpl();
    auto state = std::make_shared<detail::RoutineState>();
    state->root = routine.Release();
    state->leaf = state->root;
    // A raw back pointer; the shared state is kept by impl.routines and the returned handle.
    state->root.promise().state = state.get();
    state->host = this;
    impl.routines.push_back(state);
    // Counted before the first resume, since the routine may call StopAllRoutines in that stretch
    // and a zero count would return early.
    ++routineCount_;
    impl.ResumeRoutine(*state);
    return RoutineHandle(state);
}

void Component::StopAllRoutines() {
    if (routineCount_ == 0)
        return;
    if (Engine* e = Engine::CurrentOrNull())
        e->impl().StopRoutinesOf(*this);
}

}  // namespace engine
