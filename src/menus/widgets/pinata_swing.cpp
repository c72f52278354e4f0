/*
 * While enabled, a routine sets the z angle each frame straight from game time, so no error builds
 * up.
 */
#include "menus/widgets/pinata_swing.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

#include <cmath>

namespace fq {

float PinataSwing::AngleAt(float t) const {
    // At speed 2 and 4 degrees, t = 0 gives -4, t = 0.25 gives 0 and t = 0.5 gives +4.
    const float p = 1.0f - std::abs(eng::Repeat(t * swingSpeed, 2.0f) - 1.0f); // 0 up to 1 and back
    const float h = p * p * (3.0f - 2.0f * p);
    return 2.0f * maxSwingAngle * h - maxSwingAngle;
}

void PinataSwing::OnEnable() {
    StartRoutine(Swing());
}

void PinataSwing::OnDisable() {
    StopAllRoutines();
}

eng::Routine PinataSwing::Swing() {
    const eng::Vec3 start = GetObject().LocalEulerAngles();
    while (GetObject().ActiveInHierarchy()) {
        GetObject().SetLocalEulerAngles({start.x, start.y, AngleAt(Time().time)});
        co_await eng::NextFrame{};
    }
}

} // namespace fq
