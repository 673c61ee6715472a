#pragma once
// Routines: C++20 coroutines run by the frame loop on a host component.
//
//   Routine Blink(Ref<SpriteRenderer> sprite) {
//       for (int i = 0; i < 3; ++i) {
//           co_await WaitForSeconds{0.1f};
//           if (sprite) sprite->SetEnabled(!sprite->enabled());
//       }
//   }
//   handle = StartRoutine(Blink(sprite));      // on a component: runs to its first wait now
//
// A routine is resumed once per frame at most, after Update (or at end of frame / after the
// fixed step for those waits). It stops when its host is disabled or destroyed, or when its
// handle is stopped; its frame (locals, nested routines) is then destroyed at once.
// An exception escaping a routine is logged with the host's name and type and ends that routine.
//
// Lifetime rule: coroutine *lambdas* must not capture (captures die with the lambda object);
// write routines as member functions or free functions taking their inputs by value.
// Only the awaitables below (and types whose operator co_await returns one of them, such as
// AsyncOperation and asset handles) may be awaited inside a Routine.
//
// Compiler caveat (GCC 12, the default compiler here): inside a `co_await` expression, a
// temporary lambda that captures something with a destructor (a shared_ptr, a string, a Ref)
// or a temporary brace-initialised aggregate is destroyed twice (heap corruption). Name such
// a lambda first:   auto ready = [flag] { return *flag; };  co_await WaitUntil{ready};
// WaitUntil/WaitWhile refuse such temporaries at compile time; the awaitables here have
// constructors, so `co_await WaitForSeconds{0.5f}` is safe. Clang has no such fault.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class Routine;

namespace detail {

enum class WaitKind {
    Running,
    NextFrame,
    GameSeconds,
    RealSeconds,
    Condition,
    EndOfFrame,
    FixedStep
};

struct RoutinePromise;

/// Scheduler-side state of one started routine (the root coroutine and its nested ones).
struct RoutineState {
    std::coroutine_handle<RoutinePromise> root;
    std::coroutine_handle<RoutinePromise> leaf;  ///< innermost coroutine, resumed next
    Component* host = nullptr;                   ///< valid while the routine runs
    WaitKind kind = WaitKind::Running;
    double until = 0.0;               ///< for the seconds waits
    std::function<bool()> condition;  ///< for Condition: resume when true
    std::uint64_t yieldSerial = 0;    ///< clock serial when the wait began
    bool executing = false;
    bool finished = false;
    bool stopped = false;

    ~RoutineState();
    /// Destroys the coroutine frames now (not while executing).
    void DestroyFrames();
};

struct RoutinePromise {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  ///< the routine awaiting this one, if nested
    std::exception_ptr exception;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

/// Records the wait on the routine's state; implemented beside the scheduler.
void BeginWait(std::coroutine_handle<RoutinePromise> h, WaitKind kind, double seconds,
               std::function<bool()> condition);

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

/// True for condition arguments that are safe inside a co_await expression under GCC 12:
/// named objects, std::function values, and temporaries without a destructor.
template <class F>
constexpr bool kSafeAwaitCondition =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
    IsStdFunction<std::remove_cvref_t<F>>::value;

}  // namespace detail

/// The return type of a routine coroutine. Move-only; owns the coroutine frame until it is
/// started (StartRoutine) or awaited from another routine (then it runs nested, to completion).
class Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    /// Releases the frame to the caller (the scheduler).
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

    /// `co_await childRoutine` runs the child now, inside this routine, until it completes;
    /// its exception propagates to the awaiting routine.
    struct NestedAwaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume() const;
    };
    NestedAwaiter operator co_await() const& noexcept { return {handle_}; }
    NestedAwaiter operator co_await() const&& noexcept { return {handle_}; }

  private:
    std::coroutine_handle<promise_type> handle_;
};

/// Resumes on the next frame (after Update).
struct NextFrame {
    constexpr NextFrame() noexcept {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
        detail::BeginWait(h, detail::WaitKind::NextFrame, 0.0, {});
    }
    void await_resume() const noexcept {}
};

/// Resumes on the first frame at which `seconds` of game time (scaled by Time::timeScale)
/// have passed; always at least one frame later.
struct WaitForSeconds {
    explicit constexpr WaitForSeconds(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
        detail::BeginWait(h, detail::WaitKind::GameSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

/// Like WaitForSeconds but in unscaled real time (Time::realtimeSinceStartup).
struct WaitForSecondsRealtime {
    explicit constexpr WaitForSecondsRealtime(float s) noexcept : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
        detail::BeginWait(h, detail::WaitKind::RealSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

/// Continues at once if the condition already holds, else checks it once per frame (after
/// Update) and resumes when it is true. An exception from the condition ends the routine.
struct WaitUntil {
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<bool, F&>>>
    explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
        static_assert(detail::kSafeAwaitCondition<F&&>,
                      "name this lambda before awaiting it (GCC 12 destroys temporary "
                      "capturing lambdas in a co_await expression twice; see Routine.h)");
    }
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
        detail::BeginWait(h, detail::WaitKind::Condition, 0.0, condition);
    }
    void await_resume() const noexcept {}
};

/// Waits while the condition holds (the negation of WaitUntil).
struct WaitWhile {
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<bool, F&>>>
    explicit WaitWhile(F&& c) : condition(std::forward<F>(c)) {
        static_assert(detail::kSafeAwaitCondition<F&&>,
                      "name this lambda before awaiting it (GCC 12 destroys temporary "
                      "capturing lambdas in a co_await expression twice; see Routine.h)");
    }
    std::function<bool()> condition;
    bool await_ready() const { return !condition || !condition(); }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
        auto c = condition;
        auto negated = [c] { return !c(); };
        detail::BeginWait(h, detail::WaitKind::Condition, 0.0, negated);
    }
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after rendering (PostRender stage runs after).
/// Awaited during the end-of-frame pass itself, it resumes at the end of the next frame.
struct WaitForEndOfFrame {
    constexpr WaitForEndOfFrame() noexcept {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
        detail::BeginWait(h, detail::WaitKind::EndOfFrame, 0.0, {});
    }
    void await_resume() const noexcept {}
};

/// Resumes right after the next fixed step (FixedUpdate and the physics step).
struct WaitForFixedUpdate {
    constexpr WaitForFixedUpdate() noexcept {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
        detail::BeginWait(h, detail::WaitKind::FixedStep, 0.0, {});
    }
    void await_resume() const noexcept {}
};

/// Refers to a started routine. Copyable; an empty handle is not running.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    /// Stops the routine (its frame is destroyed now, or right after it suspends when the
    /// routine stops itself). Safe on empty or finished handles.
    void Stop();
    bool valid() const { return !state_.expired(); }

    /// `co_await handle` in another routine waits until this routine is no longer running.
    WaitUntil operator co_await() const {
        auto s = state_;
        auto finished = [s] { return !RoutineHandle(s).IsRunning(); };
        return WaitUntil(finished);
    }

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
