#pragma once
// Animator: plays the state machine of an AnimatorControllerDef on its object. Parameters are
// addressed by name or by StringToHash(name). Animators advance once a frame in the
// PreLateUpdate stage (after the tweens), in game time scaled by `speed`; each update takes at
// most one transition. A disabled animator keeps its state and parameters but neither
// advances nor changes state (Play still sets the state it will continue from).
//
// For tests and tools every animator keeps a record of the triggers set on it and of the
// states it entered, with the frame numbers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

struct AnimatorRecord {
    std::string name;
    int hash = 0;
    std::int64_t frame = 0;
    bool operator==(const AnimatorRecord&) const = default;
};

class Animator final : public Component {
  public:
    /// The id of a parameter or state name (32-bit FNV-1a). Stable across runs and builds.
    static int StringToHash(std::string_view name);

    explicit Animator(AnimatorController controller = nullptr);

    /// Replaces the state machine: parameters take their defaults, the default state starts.
    void SetController(AnimatorController controller);
    const AnimatorControllerDef* controller() const { return controller_.get(); }

    // Parameters. Unknown names and type mismatches log a warning and change nothing.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    /// A trigger reads as a bool: set and not yet consumed.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    /// Whether the controller has a parameter whose name hashes to `hash`.
    bool HasParameter(int hash) const;
    const std::vector<AnimatorParameterDef>& parameters() const;

    /// Starts a state from `normalizedTime` (0: the start) now. Unknown names log a warning.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void Play(int stateHash, float normalizedTime = 0.0f);
    /// The current state's name, or empty without a controller.
    const std::string& currentStateName() const;
    int currentStateHash() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    /// Play-throughs of the current state so far (0.5: halfway through the first).
    float normalizedTime() const { return normalizedTime_; }
    /// A non-looping state that reached its end.
    bool IsStateFinished() const;
    const AnimatorStateDef* currentState() const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    /// Advances by `deltaTime` seconds and takes at most one transition (the frame hook calls
    /// this with the frame's game time; tests may call it directly).
    void Advance(float deltaTime);

    const std::vector<AnimatorRecord>& firedTriggers() const { return firedTriggers_; }
    const std::vector<AnimatorRecord>& enteredStates() const { return enteredStates_; }
    void ClearRecords();
    /// Raised with the new state's definition whenever a state is entered.
    Signal<const AnimatorStateDef&> stateEntered;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Value {
        int hash;
        AnimatorParameterType type;
        float number;  ///< float, int, bool (0/1) and trigger (0/1) values
    };

    Value* Find(int hash, AnimatorParameterType type, const char* operation);
    const Value* FindAny(int hash) const;
    bool ConditionHolds(const AnimatorCondition& condition) const;
    bool TransitionReady(const AnimatorTransitionDef& transition) const;
    void Take(const AnimatorTransitionDef& transition);
    void Enter(int stateIndex, float normalizedTime);
    int StateIndex(int hash) const;

    AnimatorController controller_;
    std::vector<Value> values_;
    int state_ = -1;
    float normalizedTime_ = 0.0f;
    float speed_ = 1.0f;
    std::vector<AnimatorRecord> firedTriggers_;
    std::vector<AnimatorRecord> enteredStates_;
    bool registered_ = false;
};

}  // namespace engine
