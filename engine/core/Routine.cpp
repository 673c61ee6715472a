// The routine scheduler. A started routine is a RoutineState holding the root coroutine; a
// nested routine (co_await child) runs inside the same state, with `leaf` pointing at the
// innermost coroutine, and hands control back to its parent from its final suspend. Every
// wait records itself on the state (BeginWait), and the frame loop resumes the leaf when the
// wait is over. Stopping destroys the root frame, which destroys the nested frames with it
// (they are owned by Routine temporaries inside the parent's frame).

#include "engine/core/Routine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineInternal.h"

namespace engine {
namespace detail {

RoutineState::~RoutineState() {
    DestroyFrames();
}

void RoutineState::DestroyFrames() {
    if (root) {
        auto h = std::exchange(root, {});
        leaf = {};
        h.destroy();
    }
    condition = nullptr;
}

void BeginWait(std::coroutine_handle<RoutinePromise> h, WaitKind kind, double seconds,
               std::function<bool()> condition) {
    RoutineState* s = h.promise().state;
    if (!s)
        throw std::logic_error("a routine awaited outside of a started routine");
    Engine::Impl& impl = CurrentImpl();
    s->leaf = h;
    s->kind = kind;
    s->condition = std::move(condition);
    switch (kind) {
        case WaitKind::EndOfFrame:
            s->yieldSerial = impl.endOfFramePass;
            break;
        case WaitKind::FixedStep:
            s->yieldSerial = impl.fixedSerial;
            break;
        default:
            s->yieldSerial = impl.tick;
            break;
    }
    if (kind == WaitKind::GameSeconds)
        s->until = impl.time.time + seconds;
    if (kind == WaitKind::RealSeconds)
        s->until = impl.time.realtime + seconds;
}

}  // namespace detail

Routine detail::RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(
    std::coroutine_handle<promise_type> parent) noexcept {
    auto& p = child.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state)
        p.state->leaf = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().exception)
        std::rethrow_exception(child.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

void RoutineHandle::Stop() {
    auto s = state_.lock();
    if (!s || s->finished || s->stopped)
        return;
    s->stopped = true;
    if (!s->executing) {
        if (Engine* e = Engine::CurrentOrNull())
            e->impl().FinishRoutine(*s);
    }
}

namespace {

/// Whether a routine's wait is over at this point of the frame. May throw (a condition).
bool IsDue(const Engine::Impl& impl, detail::RoutineState& s, detail::WaitKind stage) {
    using detail::WaitKind;
    if (stage == WaitKind::EndOfFrame) {
        return s.kind == WaitKind::EndOfFrame && impl.endOfFramePass > s.yieldSerial;
    }
    if (stage == WaitKind::FixedStep) {
        return s.kind == WaitKind::FixedStep && impl.fixedSerial > s.yieldSerial;
    }
    if (impl.tick <= s.yieldSerial)
        return false;  // never twice in the frame it waited
    switch (s.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return impl.time.time + detail::kTimeTolerance >= s.until;
        case WaitKind::RealSeconds:
            return impl.time.realtime + detail::kTimeTolerance >= s.until;
        case WaitKind::Condition:
            return !s.condition || s.condition();
        default:
            return false;
    }
}

void LogRoutineError(const detail::RoutineState& s, const std::string& what) {
    Component* host = s.host;
    Log::Error("Exception in routine on '" + (host ? host->name() : std::string("?")) + "' (" +
               (host ? host->typeName() : std::string("?")) + "): " + what);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Engine::Impl::ResumeRoutines(detail::WaitKind stage) {
    const std::size_t n = routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::RoutineState> s = routines[i];  // keeps it alive meanwhile
        if (s->finished || s->stopped || s->executing)
            continue;
        bool due = false;
        try {
            due = IsDue(*this, *s, stage);
        } catch (...) {
            LogRoutineError(*s, Describe(std::current_exception()));
            FinishRoutine(*s);
            continue;
        }
        if (due)
            ResumeRoutine(*s);
    }
}

void Engine::Impl::ResumeRoutine(detail::RoutineState& s) {
    s.executing = true;
    s.kind = detail::WaitKind::Running;
    s.leaf.resume();
    s.executing = false;
    if (s.stopped) {
        FinishRoutine(s);
    } else if (s.root.done()) {
        if (auto error = s.root.promise().exception)
            LogRoutineError(s, Describe(error));
        FinishRoutine(s);
    }
}

void Engine::Impl::FinishRoutine(detail::RoutineState& s) {
    if (s.finished)
        return;
    s.finished = true;
    s.DestroyFrames();
    if (s.host)
        --ComponentAccess::routineCount(*s.host);
    s.host = nullptr;
}

void Engine::Impl::StopRoutinesOf(Component& host) {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        std::shared_ptr<detail::RoutineState> s = routines[i];
        if (s->host != &host || s->finished || s->stopped)
            continue;
        s->stopped = true;
        if (!s->executing)
            FinishRoutine(*s);
    }
}

void Engine::Impl::CompactRoutines() {
    std::erase_if(routines, [](const auto& s) { return s->finished; });
}

}  // namespace engine
