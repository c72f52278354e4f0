#pragma once
// The keys with which a selected obstacle or switch is moved and turned, read once a frame, and
// the lane steps of the bracket keys. Unlike the other contents' keys, Shift and Control or
// Command only tell which node moves (an obstacle's end or middle); they stop no move. Nothing is
// read while the interface has the keyboard.

#include "engine/core/math.h"

namespace fq {

struct REPoseKeys {
    // Held this frame.
    bool w = false, s = false, a = false, d = false, r = false, f = false, q = false, e = false;
    // Went down this frame.
    bool comma = false, period = false, leftBracket = false, rightBracket = false, dPressed = false;
    // Either Shift; either Control or Command.
    bool shift = false, command = false;

    // From the live editor's input; all false without one.
    static REPoseKeys Read();

    // The move of the held W/S/A/D/R/F keys over `frameTime` seconds at the editor's rates
    // (units per second); D moves only when `dMoves` (held back where it duplicates).
    eng::Vec3 Move(float frameTime, bool dMoves) const;
    // The turn about y of the held Q/E keys over `frameTime` seconds (degrees per second).
    eng::Vec3 Turn(float frameTime) const;
};

// The lane the left bracket steps to from `x`: the middle from the right of it, else the left.
float LaneStepLeft(float x);
// The lane the right bracket steps to from `x`: the middle from the left of it, else the right.
float LaneStepRight(float x);

} // namespace fq
