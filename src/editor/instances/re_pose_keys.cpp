/*
 * Samples the keyboard into a plain set of flags and turns them into offsets for one frame. Read
 * fills the flags, and Move and Turn scale the held ones by the frame time. The two lane functions
 * are separate: they take an x and return the x to go to, not an offset.
 */
#include "editor/instances/re_pose_keys.h"

#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace fq {

REPoseKeys REPoseKeys::Read() {
    REPoseKeys keys;
    REMain* editor = REMain::Instance;
    if (!editor)
        return keys;
    const eng::Input& input = editor->GetEngine().GetInput();
    // The interface claims the keys while a field has the focus; then Key reads as up.
    if (input.KeysClaimed())
        return keys;
    keys.w = input.Key("w");
    keys.s = input.Key("s");
    keys.a = input.Key("a");
    keys.d = input.Key("d");
    keys.r = input.Key("r");
    keys.f = input.Key("f");
    keys.q = input.Key("q");
    keys.e = input.Key("e");
    // KeyPressed reports only the press, so holding one of these keys acts once, not on every
    // frame.
    keys.comma = input.KeyPressed(",");
    keys.period = input.KeyPressed(".");
    keys.leftBracket = input.KeyPressed("[");
    keys.rightBracket = input.KeyPressed("]");
    keys.dPressed = input.KeyPressed("d");
    keys.shift = REUtility::ShiftHeld();
    keys.command = REUtility::CommandControlHeld();
    return keys;
}

// Each key adds its own share, so W and S held together cancel out. W held for 0.5 seconds gives
// half of ObjectMoveSpeedZ.
eng::Vec3 REPoseKeys::Move(float frameTime, bool dMoves) const {
    eng::Vec3 p(0.0f);
    if (w)
        p.z += RESettings::ObjectMoveSpeedZ * frameTime;
    if (s)
        p.z -= RESettings::ObjectMoveSpeedZ * frameTime;
    if (a)
        p.x -= RESettings::ObjectMoveSpeedX * frameTime;
    if (d && dMoves)
        p.x += RESettings::ObjectMoveSpeedX * frameTime;
    if (r)
        p.y += RESettings::ObjectMoveSpeedY * frameTime;
    if (f)
        p.y -= RESettings::ObjectMoveSpeedY * frameTime;
    return p;
}

eng::Vec3 REPoseKeys::Turn(float frameTime) const {
    eng::Vec3 turn(0.0f);
    if (q)
        turn.y -= RESettings::ObjectMoveSpeedRot * frameTime;
    if (e)
        turn.y += RESettings::ObjectMoveSpeedRot * frameTime;
    return turn;
}

// From x = 0.1 this gives 0; from 0 or anything left of it, -LaneWidth, so repeated presses stop
// at the left lane.
float LaneStepLeft(float x) {
    return x > 0.0f ? 0.0f : -RESettings::LaneWidth;
}

float LaneStepRight(float x) {
    return x < 0.0f ? 0.0f : RESettings::LaneWidth;
}

} // namespace fq
