/*
 * Runs the phase cycle of a button action: Waiting, Started, Performed, Canceled and back to
 * Waiting, driven by OnControlEdge. Enable puts the action into the engine's registry and Disable
 * takes it out; the weak pointer to that registry lets an action outlive the engine. Listeners run
 * in the middle of a transition and may disable the action, so the phase is checked again after an
 * emit before it moves on.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystemStateInternal.h"

namespace engine {

InputActionEvent::Callback InputActionEvent::Guarded(Callback callback) {
    return [callback = std::move(callback)](const InputActionCallbackContext& context) {
        try {
            callback(context);
        } catch (const std::exception& e) {
            Log::Error("Input> callback of action '" + context.action().name() +
                       "' failed: " + e.what());
        } catch (...) {
            Log::Error("Input> callback of action '" + context.action().name() + "' failed");
        }
    };
}

InputAction::InputAction(std::string name, InputActionType type, std::vector<std::string> bindings)
    : name_(std::move(name)), type_(type), bindings_(std::move(bindings)) {}

// Leaves the registry without emitting cancelled, even when the action is in progress.
InputAction::~InputAction() {
    if (auto registry = registry_.lock())
        registry->Remove(*this);
}

void InputAction::AddBinding(std::string controlPath) {
    bindings_.push_back(std::move(controlPath));
}

void InputAction::Enable() {
    if (enabled())
        return;
    phase_ = InputActionPhase::Waiting;
    heldControls_ = 0;
    // An action enabled without an Engine counts as enabled, so a second Enable does nothing; it
    // has to be disabled first to join an engine created later.
    if (Engine::CurrentOrNull()) {
        auto registry = detail::InputSystemState::Current().registry();
        registry->Add(*this);
        registry_ = registry;
    }
}

void InputAction::Disable() {
    if (!enabled())
        return;
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed)
        Cancel({});
    if (auto registry = registry_.lock())
        registry->Remove(*this);
    registry_.reset();
    heldControls_ = 0;
    phase_ = InputActionPhase::Disabled;
}

bool InputAction::WasPressedThisFrame() const {
    auto registry = registry_.lock();
    // -1 stands for never pressed. Disable drops the registry, which makes this false at once.
    return registry && pressFrame_ >= 0 && pressFrame_ == registry->processedFrame;
}

bool InputAction::WasReleasedThisFrame() const {
    auto registry = registry_.lock();
    return registry && releaseFrame_ >= 0 && releaseFrame_ == registry->processedFrame;
}

// Compares whole paths exactly, with no wildcards and no case folding.
bool InputAction::IsBoundTo(std::string_view control) const {
    return std::find(bindings_.begin(), bindings_.end(), control) != bindings_.end();
}

void InputAction::Cancel(std::string_view control) {
    phase_ = InputActionPhase::Canceled;
    cancelled.Emit(InputActionCallbackContext(*this, InputActionPhase::Canceled, control));
    // A listener may have disabled the action meanwhile.
    if (phase_ == InputActionPhase::Canceled)
        phase_ = InputActionPhase::Waiting;
}

void InputAction::OnControlEdge(std::string_view control, bool pressed, std::int64_t frame) {
    if (!enabled() || !IsBoundTo(control))
        return;
    if (pressed) {
        // Only the step from 0 to 1 held controls starts the action. With two bound keys down, the
        // second press raises the count to 2 and emits nothing, and the release that brings it
        // back to 0 cancels.
        if (++heldControls_ != 1 || phase_ != InputActionPhase::Waiting)
            return;
        pressFrame_ = frame;
        phase_ = InputActionPhase::Started;
        started.Emit(InputActionCallbackContext(*this, InputActionPhase::Started, control));
        if (phase_ != InputActionPhase::Started)
            return;  // disabled by a listener (which also cancelled it)
        phase_ = InputActionPhase::Performed;
        performed.Emit(InputActionCallbackContext(*this, InputActionPhase::Performed, control));
        return;
    }
    if (heldControls_ == 0)
        return;  // held from before the action was enabled
    if (--heldControls_ != 0)
        return;
    releaseFrame_ = frame;
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed)
        Cancel(control);
}

}  // namespace engine
