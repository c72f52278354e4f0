#pragma once
// An animation controller as a JSON document, so that controllers are content files:
//   {"name": "...", "defaultState": "Idle",
//    "parameters": [{"name": "HasGun", "type": "bool", "default": 0}],
//    "states": [{"name": "Run", "clip": "Run", "speed": 1, "loop": true}],
//    "transitions": [{"from": "*", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}],
//                     "exitTime": 0.9, "duration": 0.1, "offset": 0, "canTransitionToSelf": true}]}
// Parameter types: trigger, bool, int, float. Condition modes: if, ifNot, greater, less, equals,
// notEqual. Missing fields take the defaults of animator_controller.h.

#include "engine/animation/animator_controller.h"

#include <optional>
#include <string>

namespace eng {

std::string WriteAnimatorController(const AnimatorController& controller);
// Nothing, and the reason in `error`, for text that is not such a document.
std::optional<AnimatorController> ReadAnimatorController(const std::string& text,
                                                         std::string* error = nullptr);

} // namespace eng
