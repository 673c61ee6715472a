#pragma once
// Internal: the per-Engine state behind the InputSystem front (an Engine extension) and the
// list of enabled actions, which actions hold weakly so they may outlive the Engine.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"

namespace engine {

class Engine;
class InputAction;

namespace detail {

class InputActionRegistry {
  public:
    void Add(InputAction& action);
    void Remove(InputAction& action);
    /// Hands an edge to every enabled action, in the order they were enabled.
    void DeliverEdge(std::string_view control, bool pressed, std::int64_t frame);

    /// The frame of the latest input pass: "this frame" for the WasPressed queries, which
    /// so hold from the pass until the next one (also between two Engine steps).
    std::int64_t processedFrame = -1;

  private:
    std::vector<InputAction*> actions_;
};

/// An event waiting for the next input pass.
struct QueuedInput {
    enum class Kind { Control, Motion, Text };
    Kind kind = Kind::Control;
    /// Control: the press or release (with its position for a pointer event). Motion: the new
    /// position in `event.position` (none: the pointer left the screen).
    InputEventRecord event;
    /// Made by the input system itself (the releases of a dropped route): not recorded.
    bool derived = false;
    std::string text;
};

class InputSystemState {
  public:
    explicit InputSystemState(Engine& engine);
    InputSystemState(const InputSystemState&) = delete;
    InputSystemState& operator=(const InputSystemState&) = delete;

    static InputSystemState& Current();

    std::shared_ptr<InputActionRegistry> registry() const { return registry_; }

    void Queue(std::string_view control, bool press);
    void Queue(QueuedInput input) { queue_.push_back(std::move(input)); }
    /// The EarlyUpdate step: replay events of this frame, then the queue, in order.
    void Process();

    struct ControlState {
        int holders = 0;
        std::int64_t pressFrame = -1;
        std::int64_t releaseFrame = -1;
    };
    const ControlState* Find(std::string_view control) const;
    bool IsPointerHeld() const;

    std::string pointerRoute{InputControlPaths::kSpace};
    std::function<bool(Vector2)> pointerFilter;
    int routedPointerPresses = 0;  ///< pointer presses whose release must be routed too
    Vector2 pointer{};
    bool pointerOnScreen = false;

    bool textCapture = false;
    std::set<std::int32_t> typingKeys;  ///< keys whose press typed text: their release is too
    Signal<std::string_view> textTyped;

    bool recording = false;
    std::vector<InputEventRecord> recorded;

    std::vector<InputEventRecord> replay;
    std::size_t replayNext = 0;

  private:
    void Handle(QueuedInput& input, std::int64_t frame);
    void ApplyPointer(bool press, std::int64_t frame);
    void Apply(const std::string& control, bool press, std::int64_t frame);
    void DeliverText(const std::string& text);

    std::shared_ptr<InputActionRegistry> registry_ = std::make_shared<InputActionRegistry>();
    std::map<std::string, ControlState, std::less<>> controls_;
    std::vector<QueuedInput> queue_;
};

}  // namespace detail
}  // namespace engine
