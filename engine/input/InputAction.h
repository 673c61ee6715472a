#pragma once
// InputAction: a named action bound to one or more controls ("<Keyboard>/space"), with the
// started / performed / cancelled callbacks of a button.
//
// A button action reacts to the edges of its bound controls, which the input system delivers
// in the EarlyUpdate stage of the frame (see InputSystem):
//   press   (the first bound control goes down): started, then performed, in that order
//   release (the last held bound control goes up): cancelled
// A disabled action gets no callbacks. Disabling an action that is in progress (pressed and
// not yet released) cancels it first, so a listener always sees a cancelled after a start.
// A control already held when the action is enabled is ignored until it is released and
// pressed again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class InputAction;

namespace detail {
class InputActionRegistry;
}

enum class InputActionType { Button = 0 };

enum class InputActionPhase { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };

/// What a callback is told about the event that triggered it.
class InputActionCallbackContext {
  public:
    InputActionCallbackContext(InputAction& action, InputActionPhase phase,
                               std::string_view control)
        : action_(&action), phase_(phase), control_(control) {}

    InputAction& action() const { return *action_; }
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }
    /// Path of the control whose edge triggered the callback (empty for a cancel by Disable).
    std::string_view control() const { return control_; }
    /// The button's value: true while pressed (started, performed), false when cancelled.
    bool ReadValueAsButton() const { return phase_ != InputActionPhase::Canceled; }

  private:
    InputAction* action_;
    InputActionPhase phase_;
    std::string_view control_;
};

/// The listeners of one phase. An exception from a listener is logged and the others still run.
class InputActionEvent {
  public:
    using Callback = std::function<void(const InputActionCallbackContext&)>;

    /// Adds a listener for as long as the action lives.
    void Subscribe(Callback callback) { signal_.Subscribe(Guarded(std::move(callback))); }
    /// Adds a listener for as long as the returned subscription holds it.
    [[nodiscard]] Subscription Connect(Callback callback) {
        return signal_.Connect(Guarded(std::move(callback)));
    }
    std::size_t size() const { return signal_.size(); }

  private:
    friend class InputAction;
    static Callback Guarded(Callback callback);
    void Emit(const InputActionCallbackContext& context) { signal_.Emit(context); }

    Signal<const InputActionCallbackContext&> signal_;
};

class InputAction {
  public:
    /// `bindings` are control paths such as "<Keyboard>/space".
    InputAction(std::string name, InputActionType type, std::vector<std::string> bindings);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    const std::vector<std::string>& bindings() const { return bindings_; }
    void AddBinding(std::string controlPath);

    /// Starts listening to the current Engine's input system (a no-op when enabled already).
    /// Without an Engine the action is marked enabled but receives nothing.
    void Enable();
    /// Stops listening; cancels first when in progress. A no-op when disabled already.
    void Disable();
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return phase_; }

    /// A bound control is held (since this action was enabled).
    bool IsPressed() const { return heldControls_ > 0; }
    /// Pressed / released in the current frame's input pass (both can be true for a quick
    /// tap). A disabled action reports neither.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    /// Performed during the current frame.
    bool triggered() const { return WasPressedThisFrame(); }

    InputActionEvent started;
    InputActionEvent performed;
    InputActionEvent cancelled;

  private:
    friend class detail::InputActionRegistry;
    /// Called by the input system for each processed edge of any control.
    void OnControlEdge(std::string_view control, bool pressed, std::int64_t frame);
    bool IsBoundTo(std::string_view control) const;
    void Cancel(std::string_view control);

    std::string name_;
    InputActionType type_;
    std::vector<std::string> bindings_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    int heldControls_ = 0;
    std::int64_t pressFrame_ = -1;
    std::int64_t releaseFrame_ = -1;
    std::weak_ptr<detail::InputActionRegistry> registry_;
};

}  // namespace engine
