/*
 * Runs a controller's state machine over a table of parameter values. Setters write into that
 * table by hash; Advance moves the normalised time forward, tests the transitions against the
 * table and hands the first ready one to Take. SetController, Play and Take change state through
 * Enter, which sets the time, records the entry and raises the signal. OnEnable and OnDisable join
 * and leave the shared animator system.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/anim/AnimatorSystemInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// These outlive the calls, so accessors that return references have an empty object to refer to
// when there is no state or controller.
const std::string kNoState;
const std::vector<AnimatorParameterDef> kNoParameters;

std::int64_t FrameNow() {
    // Time is read only when an engine exists; without one, records carry frame 0.
    return Engine::CurrentOrNull() ? Time::frameCount() : 0;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps values above 127 from being sign-extended into the hash. The
    // XOR must stay before the multiplication, and the unsigned wrap-around is part of the result:
    // changing either would break stored hashes.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The result can be negative, so a negative hash is not a sign of a missing name.
    return static_cast<int>(hash);
}

Animator::Animator(AnimatorController controller) {
    SetController(std::move(controller));
}

void Animator::SetController(AnimatorController controller) {
    controller_ = std::move(controller);
    // Old values and the state index belong to the previous controller and are dropped before the
    // null check, so a null controller leaves no current state. The speed and the records are
    // kept.
    values_.clear();
    state_ = -1;
    normalizedTime_ = 0.0f;
    if (!controller_)
        return;
    for (const auto& p : controller_->parameters) {
        float start = p.defaultValue;
        // Defaults are brought to the form the setters store: a bool default of 5 becomes 1, an
        // int default of 2.7 becomes 2.
        if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger)
            start = start != 0.0f ? 1.0f : 0.0f;
        else if (p.type == AnimatorParameterType::Int)
            start = std::trunc(start);
        values_.push_back({StringToHash(p.name), p.type, start});
    }
    if (controller_->states.empty())
        return;
    int start =
        controller_->defaultState.empty() ? 0 : StateIndex(StringToHash(controller_->defaultState));
    // A default state name that matches nothing gives -1 and falls back to the first state.
    Enter(start >= 0 ? start : 0, 0.0f);
}

const std::vector<AnimatorParameterDef>& Animator::parameters() const {
    return controller_ ? controller_->parameters : kNoParameters;
}

bool Animator::HasParameter(int hash) const {
    return FindAny(hash) != nullptr;
}

const Animator::Value* Animator::FindAny(int hash) const {
    for (const auto& v : values_) {
        if (v.hash == hash)
            return &v;
    }
    return nullptr;
}

// Lookup for the setters. Unlike FindAny it also demands the right type, so SetInteger on a float
// parameter logs a warning and writes nothing.
Animator::Value* Animator::Find(int hash, AnimatorParameterType type, const char* operation) {
    for (auto& v : values_) {
        if (v.hash != hash)
            continue;
        if (v.type == type)
            return &v;
        Log::Warning(std::string("Animator> ") + operation + " on " + name() + ": parameter " +
                     std::to_string(hash) + " is a " + TypeName(v.type));
        return nullptr;
    }
    Log::Warning(std::string("Animator> ") + operation + " on " + name() + ": no parameter " +
                 std::to_string(hash));
    return nullptr;
}

void Animator::SetTrigger(int hash) {
    Value* v = Find(hash, AnimatorParameterType::Trigger, "SetTrigger");
    if (!v)
        return;
    v->number = 1.0f;
    // The caller passes only a hash, so the readable name for the record is looked up in the
    // definitions. Setting a trigger that is already set still adds a record.
    std::string label;
    for (const auto& p : parameters()) {
        if (StringToHash(p.name) == hash)
            label = p.name;
    }
    firedTriggers_.push_back({label, hash, FrameNow()});
}

void Animator::ResetTrigger(int hash) {
    if (Value* v = Find(hash, AnimatorParameterType::Trigger, "ResetTrigger"))
        v->number = 0.0f;
}

void Animator::SetBool(int hash, bool value) {
    if (Value* v = Find(hash, AnimatorParameterType::Bool, "SetBool"))
        v->number = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(int hash, float value) {
    if (Value* v = Find(hash, AnimatorParameterType::Float, "SetFloat"))
        v->number = value;
}

void Animator::SetInteger(int hash, int value) {
    if (Value* v = Find(hash, AnimatorParameterType::Int, "SetInteger"))
        v->number = static_cast<float>(value);
}

bool Animator::GetBool(int hash) const {
    const Value* v = FindAny(hash);
    // Reads ignore the parameter type and log nothing: a float of 0.3 reads as true, an unknown
    // hash as false.
    return v && v->number != 0.0f;
}

float Animator::GetFloat(int hash) const {
    const Value* v = FindAny(hash);
    return v ? v->number : 0.0f;
}

int Animator::GetInteger(int hash) const {
    const Value* v = FindAny(hash);
    return v ? static_cast<int>(v->number) : 0;
}

int Animator::StateIndex(int hash) const {
    if (!controller_)
        return -1;
    for (std::size_t i = 0; i < controller_->states.size(); ++i) {
        if (StringToHash(controller_->states[i].name) == hash)
            return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    int index = StateIndex(StringToHash(stateName));
    if (index < 0) {
        Log::Warning("Animator> Play on " + name() + ": no state '" + std::string(stateName) + "'");
        return;
    }
    Enter(index, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
    int index = StateIndex(stateHash);
    if (index < 0) {
        Log::Warning("Animator> Play on " + name() + ": no state " + std::to_string(stateHash));
        return;
    }
    Enter(index, normalizedTime);
}

const AnimatorStateDef* Animator::currentState() const {
    // state_ is either -1 or an index into the current controller's states; SetController resets
    // it whenever the controller changes.
    return state_ >= 0 ? &controller_->states[static_cast<std::size_t>(state_)] : nullptr;
}

const std::string& Animator::currentStateName() const {
    const AnimatorStateDef* s = currentState();
    return s ? s->name : kNoState;
}

int Animator::currentStateHash() const {
    const AnimatorStateDef* s = currentState();
    return s ? StringToHash(s->name) : 0;
}

bool Animator::IsStateFinished() const {
    const AnimatorStateDef* s = currentState();
    return s && !s->loop && normalizedTime_ >= 1.0f;
}

// Needs a valid index, which callers get from StateIndex or from a non-empty state list. Entering
// the current state again restarts it and adds another record.
void Animator::Enter(int stateIndex, float normalizedTime) {
    state_ = stateIndex;
    normalizedTime_ = normalizedTime;
    const AnimatorStateDef& s = *currentState();
    enteredStates_.push_back({s.name, StringToHash(s.name), FrameNow()});
    // Raised last, so a listener that queries the animator already sees the new state and time.
    stateEntered.Emit(s);
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const Value* v = FindAny(StringToHash(c.parameter));
    // A missing parameter fails every mode, IfNot included.
    if (!v)
        return false;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v->number != 0.0f;
        case AnimatorConditionMode::IfNot:
            return v->number == 0.0f;
        case AnimatorConditionMode::Greater:
            return v->number > c.threshold;
        case AnimatorConditionMode::Less:
            return v->number < c.threshold;
        case AnimatorConditionMode::Equals:
            return v->number == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v->number != c.threshold;
    }
    return false;
}

bool Animator::TransitionReady(const AnimatorTransitionDef& t) const {
    // Normalised time keeps counting past 1 in looping states. With an exit time of 0.75 the gate
    // opens at 0.75 and stays open at 1.2, until a state is entered again.
    if (t.hasExitTime && normalizedTime_ < t.exitTime)
        return false;
    for (const auto& c : t.conditions) {
        if (!ConditionHolds(c))
            return false;
    }
    // Without conditions, only an exit time can make a transition fire.
    return t.hasExitTime || !t.conditions.empty();
}

void Animator::Take(const AnimatorTransitionDef& t) {
    int target = StateIndex(StringToHash(t.to));
    // Checked before any trigger is cleared, so a transition to an unknown state leaves its
    // triggers set.
    if (target < 0) {
        Log::Warning("Animator> transition of " + name() + " to unknown state '" + t.to + "'");
        return;
    }
    for (const auto& c : t.conditions) {
        int hash = StringToHash(c.parameter);
        for (auto& v : values_) {
            // Only triggers named in this transition's conditions are consumed; others stay set
            // for later updates.
            if (v.hash == hash && v.type == AnimatorParameterType::Trigger)
                v.number = 0.0f;
        }
    }
    Enter(target, 0.0f);
}

void Animator::Advance(float deltaTime) {
    const AnimatorStateDef* s = currentState();
    if (!s)
        return;
    // Avoids dividing by zero. A state without length gets a tiny one, so a step of 0.02 s at
    // normal speeds adds 20000 and passes ordinary exit times at once.
    float length = s->length > 0.0f ? s->length : 1e-6f;
    // For example, 0.1 s at animator speed 2 and state speed 1 in a state 0.5 s long adds 0.4.
    normalizedTime_ += deltaTime * speed_ * s->speed / length;
    const std::string current = s->name;
    // Transitions with an empty source apply from any state and are tried first, so they win over
    // the state's own transitions wherever they stand in the list. Within each pass, list order
    // decides.
    for (const auto& t : controller_->transitions) {
        if (!t.from.empty())
            continue;
        if (!t.canTransitionToSelf && t.to == current)
            continue;
        if (TransitionReady(t)) {
            Take(t);
            return;
        }
    }
    for (const auto& t : controller_->transitions) {
        if (t.from == current && TransitionReady(t)) {
            Take(t);
            return;
        }
    }
}

void Animator::ClearRecords() {
    firedTriggers_.clear();
    enteredStates_.clear();
}

void Animator::OnEnable() {
    if (auto* system = detail::AnimatorSystem::Current()) {
        system->Add(*this);
        // Set only after a real registration, so OnDisable never removes an animator that was not
        // added.
        registered_ = true;
    }
}

void Animator::OnDisable() {
    if (!registered_)
        return;
    // Clearing the flag makes a second call do nothing, which lets OnDestroy call OnDisable
    // whether or not it has already run.
    registered_ = false;
    if (auto* system = detail::AnimatorSystem::Current())
        system->Remove(*this);
}

void Animator::OnDestroy() {
    OnDisable();
}

}  // namespace engine
