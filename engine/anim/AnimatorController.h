#pragma once
// AnimatorControllerDef: the definition of an animator's state machine: its parameters, its
// states and the transitions between them. Built in code (scene data) and shared between the
// animators that use it.
//
//   auto fx = std::make_shared<AnimatorControllerDef>(AnimatorControllerDef{
//       .parameters = {{.name = "Normal", .type = AnimatorParameterType::Trigger}},
//       .states = {{.name = "Idle", .loop = true}, {.name = "Land", .length = 0.5f}},
//       .transitions = {{.to = "Land", .conditions = {{.parameter = "Normal"}}},
//                       {.from = "Land", .to = "Idle", .hasExitTime = true}},
//   });

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameterDef {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    /// Starting value (a bool or trigger starts set when non-zero).
    float defaultValue = 0.0f;
};

struct AnimatorStateDef {
    std::string name{};
    /// Seconds of one play-through at speed 1.
    float length = 1.0f;
    /// A looping state plays on; otherwise it stops at its end (normalised time keeps counting).
    bool loop = false;
    float speed = 1.0f;
    /// What the renderer plays in this state (a sprite animation's name); free text.
    std::string clip{};
};

enum class AnimatorConditionMode {
    If = 1,     ///< the bool is true, or the trigger is set
    IfNot = 2,  ///< the bool is false
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7,
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    /// The state it leaves; empty: any state (checked before the current state's own).
    std::string from{};
    std::string to{};
    /// All must hold. Triggers they use are consumed when the transition is taken.
    std::vector<AnimatorCondition> conditions{};
    /// Also wait until the state's normalised time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// For any-state transitions: whether it may restart the state it leads to.
    bool canTransitionToSelf = true;
};

struct AnimatorControllerDef {
    std::string name{};
    std::vector<AnimatorParameterDef> parameters{};
    std::vector<AnimatorStateDef> states{};
    /// Empty: the first state.
    std::string defaultState{};
    std::vector<AnimatorTransitionDef> transitions{};
};

using AnimatorController = std::shared_ptr<const AnimatorControllerDef>;

}  // namespace engine
