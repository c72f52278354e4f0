#pragma once
// The description an Animator runs: a table of states, parameters and transitions. Plain data,
// written by content code (or read from a file by it) and shared by every animator that uses it.
//
// Rules (see animator_state_machine.h for the timing):
// - The animator starts in `defaultState` (the first state when that is empty).
// - Each update, the transitions are tried in table order, those from any state ("*") first,
//   then those from the current state; the first whose conditions all hold (and whose exit time
//   has come, when it has one) is taken. One transition at most per update.
// - A transition with an exit time waits for the current state's normalised time to reach it:
//   in a looping state with an exit time below 1 on every pass, otherwise once it is reached.
//   A transition needs an exit time or at least one condition; one with neither is ignored.
// - Triggers stay set until a transition that tests them is taken (which clears them) or until
//   ResetTrigger.
// - Taking a transition cross-fades to its destination over `duration` seconds, starting the
//   destination `offset` of the way through its clip (normalised).

#include <optional>
#include <string>
#include <vector>

namespace eng {

inline constexpr const char* kAnyState = "*";

enum class ParameterType : uint8_t { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0.0f; // bools: non-zero is true; ints are rounded
};

enum class ConditionMode : uint8_t {
    If,       // trigger set, bool true
    IfNot,    // bool false
    Greater,  // int or float above threshold
    Less,     // int or float below threshold
    Equals,   // int equal to threshold
    NotEqual, // int not equal to threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string clip; // clip name; empty, or a clip the animator lacks, plays nothing for 1 s
    float speed = 1.0f;
    bool loop = true;
};

struct AnimatorTransition {
    std::string from = kAnyState; // a state's name, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;   // normalised time of the current state
    float duration = 0.1f;           // seconds of cross-fade
    float offset = 0.0f;             // normalised start time in the destination
    bool canTransitionToSelf = true; // from any state: also when already in `to`
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
};

} // namespace eng
