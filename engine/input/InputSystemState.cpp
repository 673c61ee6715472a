#include "engine/input/InputSystemStateInternal.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"

namespace engine::detail {

void InputActionRegistry::Add(InputAction& action) {
    if (std::find(actions_.begin(), actions_.end(), &action) == actions_.end())
        actions_.push_back(&action);
}

void InputActionRegistry::Remove(InputAction& action) {
    std::erase(actions_, &action);
}

void InputActionRegistry::DeliverEdge(std::string_view control, bool pressed, std::int64_t frame) {
    // A callback may enable, disable or destroy actions: walk a copy and skip the ones that
    // left the list meanwhile.
    const std::vector<InputAction*> snapshot = actions_;
    for (InputAction* action : snapshot) {
        if (std::find(actions_.begin(), actions_.end(), action) != actions_.end())
            action->OnControlEdge(control, pressed, frame);
    }
}

// Input is read before anything else of the frame looks at it.
constexpr int kInputHookOrder = -100;

InputSystemState::InputSystemState(Engine& engine) {
    engine.AddFrameHook(
        FrameStage::EarlyUpdate, [this] { Process(); }, kInputHookOrder);
}

InputSystemState& InputSystemState::Current() {
    return Engine::Current().Extension<InputSystemState>();
}

void InputSystemState::Queue(std::string_view control, bool press) {
    QueuedInput input;
    input.event = InputEventRecord{0, press, std::string(control), std::nullopt};
    queue_.push_back(std::move(input));
}

const InputSystemState::ControlState* InputSystemState::Find(std::string_view control) const {
    auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : &it->second;
}

void InputSystemState::Process() {
    const std::int64_t frame = Time::frameCount();
    registry_->processedFrame = frame;
    std::vector<QueuedInput> events;
    while (replayNext < replay.size() && replay[replayNext].frame <= frame) {
        const InputEventRecord& e = replay[replayNext++];
        if (e.frame < frame) {
            Log::Warning("Input> replay event of frame " + std::to_string(e.frame) +
                         " dropped: frame " + std::to_string(frame) + " already running");
            continue;
        }
        QueuedInput input;
        input.event = e;
        if (e.control == InputControlPaths::kPointerPosition)
            input.kind = QueuedInput::Kind::Motion;
        events.push_back(std::move(input));
    }
    for (auto& e : queue_) events.push_back(std::move(e));
    queue_.clear();
    for (auto& e : events) Handle(e, frame);
}

void InputSystemState::Handle(QueuedInput& input, std::int64_t frame) {
    switch (input.kind) {
        case QueuedInput::Kind::Motion:
            pointerOnScreen = input.event.position.has_value();
            if (!input.event.position)
                return;
            pointer = *input.event.position;
            // Moves while the pointer is held are drags: recorded, so a drag replays.
            if (recording && IsPointerHeld())
                recorded.push_back({frame, true, input.event.control, pointer});
            return;
        case QueuedInput::Kind::Text:
            DeliverText(input.text);
            return;
        case QueuedInput::Kind::Control:
            break;
    }
    InputEventRecord& e = input.event;
    e.frame = frame;
    if (e.position)
        pointer = *e.position;
    if (recording && !input.derived)
        recorded.push_back(e);
    if (e.control == InputControlPaths::kPointerPress)
        ApplyPointer(e.press, frame);
    else
        Apply(e.control, e.press, frame);
}

bool InputSystemState::IsPointerHeld() const {
    const ControlState* pointerPress = Find(InputControlPaths::kPointerPress);
    return pointerPress && pointerPress->holders > 0;
}

void InputSystemState::ApplyPointer(bool press, std::int64_t frame) {
    static const std::string kPointer(InputControlPaths::kPointerPress);
    if (!press) {
        Apply(kPointer, false, frame);
        if (routedPointerPresses == 0)
            return;
        --routedPointerPresses;
        if (!pointerRoute.empty())
            Apply(pointerRoute, false, frame);
        return;
    }
    // Decided against the UI as it stands before the press reaches it.
    const bool routed = !pointerRoute.empty() && (!pointerFilter || pointerFilter(pointer));
    const std::string route = pointerRoute;
    pointerOnScreen = true;
    Apply(kPointer, true, frame);
    // A press callback that changed the route meanwhile takes this press off the old one.
    if (!routed || pointerRoute != route)
        return;
    ++routedPointerPresses;
    Apply(route, true, frame);
}

void InputSystemState::DeliverText(const std::string& text) {
    textTyped.Emit(text);
}

void InputSystemState::Apply(const std::string& control, bool press, std::int64_t frame) {
    ControlState& state = controls_[control];
    if (press) {
        if (++state.holders != 1)
            return;
        state.pressFrame = frame;
    } else {
        if (state.holders == 0)
            return;
        if (--state.holders != 0)
            return;
        state.releaseFrame = frame;
    }
    registry_->DeliverEdge(control, press, frame);
}

}  // namespace engine::detail
