#pragma once
// The keys that move a selected power-up, coin, coin set or coin curve, run from its per-frame
// step. Each key is a separate write of the record's position, in this order:
//   W / S held: z + / - 8 per second; A held: x - 4 per second; D held without Control or
//   Command: x + 4 per second; R / F held: y + / - 2 per second;
//   D pressed with Control or Command: the owner's duplicate;
//   "[" pressed: x to 0 from the right, else one lane left (-1.5);
//   "]" pressed: x to 0 from the left, else one lane right (1.5).
// Keys the interface has taken (a field being typed into) move nothing. Control or Command holds
// back only D, and the lane keys go by the sign of x: from anywhere right of the middle "[" goes
// to it, from anywhere else to the left lane. The obstacle has keys of its own (re_pose_keys.h).

#include "engine/core/math.h"

#include <functional>

namespace eng {
class Input;
}

namespace fq {

struct REContentKeys {
    std::function<eng::Vec3()> position;        // the record's position, read afresh per key
    std::function<void(eng::Vec3)> setPosition; // the record's setter
    std::function<void()> duplicate;            // may be empty

    // This frame's keys from the live editor's input (none without an editor).
    void Apply(float frameTime) const;
    void Apply(const eng::Input& input, float frameTime) const;
};

} // namespace fq
