/*
 * Turns the keys of one frame into writes of a position through the callbacks the owner supplies.
 * The record stays the only holder of the position: each step reads it, changes it and writes it
 * back.
 */
#include "editor/instances/re_content_keys.h"

#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace fq {

namespace {

bool CommandControl(const eng::Input& input) {
    return REUtility::CommandControlHeld() || input.Key("left ctrl") || input.Key("right ctrl") ||
           input.Key("left gui") || input.Key("right gui");
}

} // namespace

void REContentKeys::Apply(float frameTime) const {
    if (REMain* editor = REMain::Instance)
        Apply(editor->GetEngine().GetInput(), frameTime);
}

void REContentKeys::Apply(const eng::Input& input, float frameTime) const {
    if (!position || !setPosition)
        return;
    // Reading the position again for each key makes keys held together add up. With W and A held
    // for 0.02 seconds, z gains 0.16 and x loses 0.08; a value read once would lose the first
    // move.
    const auto move = [&](eng::Vec3 by) { setPosition(position() + by); };
    if (input.Key("w"))
        move({0.0f, 0.0f, RESettings::ObjectMoveSpeedZ * frameTime});
    if (input.Key("s"))
        move({0.0f, 0.0f, -RESettings::ObjectMoveSpeedZ * frameTime});
    if (input.Key("a"))
        move({-RESettings::ObjectMoveSpeedX * frameTime, 0.0f, 0.0f});
    const bool commandControl = CommandControl(input);
    if (input.Key("d") && !commandControl)
        move({RESettings::ObjectMoveSpeedX * frameTime, 0.0f, 0.0f});
    if (input.Key("r"))
        move({0.0f, RESettings::ObjectMoveSpeedY * frameTime, 0.0f});
    if (input.Key("f"))
        move({0.0f, -RESettings::ObjectMoveSpeedY * frameTime, 0.0f});
    if (input.KeyPressed("d") && commandControl && duplicate)
        duplicate();
    if (input.KeyPressed("[")) {
        eng::Vec3 p = position();
        // From x = 0.4 the first press gives 0 and the second -1.5; further presses stay at -1.5.
        p.x = p.x > 0.0f ? 0.0f : -RESettings::LaneWidth;
        setPosition(p);
    }
    if (input.KeyPressed("]")) {
        eng::Vec3 p = position();
        // The mirror case: -0.4 goes to 0, then to 1.5, and stays there.
        p.x = p.x < 0.0f ? 0.0f : RESettings::LaneWidth;
        setPosition(p);
    }
}

} // namespace fq
