#pragma once
// The keys that move and turn the selected content object of a tile, read once a frame. Nothing
// moves while the interface has the keyboard (a text field being typed into) or while Control or
// Command is held (Control with D duplicates).

#include "engine/core/math.h"

namespace eng {
class Input;
}

namespace fq {

struct REKeyboardMove {
    eng::Vec3 offset{0.0f}; // metres: W/S along z, A/D along x, R/F along y
    float turn = 0.0f;      // degrees about the vertical axis: Q/E held, Comma/Period per press
    int laneStep = 0;       // "[" one lane left, "]" one lane right
    bool duplicate = false; // Control or Command with D, pressed this frame
    bool shift = false;     // Shift held (an obstacle duplicates with Shift as well)

    bool Moves() const { return offset != eng::Vec3(0.0f) || turn != 0.0f || laneStep != 0; }
};

// This frame's move after `frameTime` seconds, at the editor's speeds.
REKeyboardMove ReadKeyboardMove(const eng::Input& input, float frameTime);
// The lane (-1.5, 0 or 1.5) one step from `x` in the direction of `step`; `x` itself when it
// cannot move further.
float SnapToLane(float x, int step);

} // namespace fq
