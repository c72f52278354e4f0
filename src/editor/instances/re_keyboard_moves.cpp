/*
 * Turns the keys of one frame into a move value, and steps an x coordinate from lane to lane.
 * Neither function keeps state or touches an object: the caller applies the result.
 */
#include "editor/instances/re_keyboard_moves.h"

#include "editor/core/re_settings.h"
#include "engine/input/input.h"

#include <array>

namespace fq {

namespace {

constexpr float kTurnStep = 90.0f; // degrees per press of Comma or Period

// Both keys held cancel out to 0.
float Axis(const eng::Input& input, const char* plus, const char* minus) {
    return (input.Key(plus) ? 1.0f : 0.0f) - (input.Key(minus) ? 1.0f : 0.0f);
}

} // namespace

REKeyboardMove ReadKeyboardMove(const eng::Input& input, float frameTime) {
    REKeyboardMove move;
    // Input::Key reads nothing while the interface has claimed the keys.
    const bool command =
        input.Key("left ctrl") || input.Key("right ctrl") || input.Key("left gui") || input.Key("right gui");
    move.shift = input.Key("left shift") || input.Key("right shift");
    // Returning early leaves offset, turn and laneStep at zero, so Control with D can't also slide
    // the object along x.
    if (command) {
        move.duplicate = input.KeyPressed("d");
        return move;
    }
    move.offset.z = Axis(input, "w", "s") * RESettings::ObjectMoveSpeedZ * frameTime;
    move.offset.x = Axis(input, "d", "a") * RESettings::ObjectMoveSpeedX * frameTime;
    move.offset.y = Axis(input, "r", "f") * RESettings::ObjectMoveSpeedY * frameTime;
    move.turn = Axis(input, "e", "q") * RESettings::ObjectMoveSpeedRot * frameTime;
    if (input.KeyPressed("."))
        move.turn += kTurnStep;
    if (input.KeyPressed(","))
        move.turn -= kTurnStep;
    if (input.KeyPressed("]"))
        ++move.laneStep;
    if (input.KeyPressed("["))
        --move.laneStep;
    return move;
}

float SnapToLane(float x, int step) {
    constexpr std::array<float, 3> kLanes = {-RESettings::LaneWidth, 0.0f, RESettings::LaneWidth};
    // From x = 0.4 a step right gives 1.5 and a step left gives 0. The tolerance makes 1.49995
    // count as standing on 1.5, so a rounding error doesn't use up a step.
    if (step > 0) {
        for (float lane : kLanes)
            if (lane > x + 1e-4f)
                return lane;
    } else if (step < 0) {
        for (auto it = kLanes.rbegin(); it != kLanes.rend(); ++it)
            if (*it < x - 1e-4f)
                return *it;
    }
    return x;
}

} // namespace fq
