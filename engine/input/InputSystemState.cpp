#include "engine/input/InputSystemState.h"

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
    queue_.push_back(InputEventRecord{0, press, std::string(control)});
}

const InputSystemState::ControlState* InputSystemState::Find(std::string_view control) const {
    auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : &it->second;
}

void InputSystemState::Process() {
    const std::int64_t frame = Time::frameCount();
    registry_->processedFrame = frame;
    std::vector<InputEventRecord> events;
    while (replayNext < replay.size() && replay[replayNext].frame <= frame) {
        const InputEventRecord& e = replay[replayNext++];
        if (e.frame < frame) {
            Log::Warning("Input> replay event of frame " + std::to_string(e.frame) +
                         " dropped: frame " + std::to_string(frame) + " already running");
            continue;
        }
        events.push_back(e);
    }
    for (auto& e : queue_) events.push_back(std::move(e));
    queue_.clear();
    for (auto& e : events) {
        e.frame = frame;
        if (recording)
            recorded.push_back(e);
        Apply(e.control, e.press, frame);
    }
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
