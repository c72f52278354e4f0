#pragma once
// The keys with which a selected obstacle or switch is moved and turned, read once a frame, and
// the lane steps of the bracket keys. Unlike the other contents' keys, Shift and Control or
// Command only tell which node moves (an obstacle's end or middle); they stop no move. Nothing is
// read while the interface has the keyboard.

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
};

// The lane the left bracket steps to from `x`: the middle from the right of it, else the left.
float LaneStepLeft(float x);
// The lane the right bracket steps to from `x`: the middle from the left of it, else the right.
float LaneStepRight(float x);

} // namespace fq
