/*
 * Throws a piece along a falling path in a routine that runs until ResetPosition sets IsActive
 * again and puts the piece back.
 */
#include "run/obstacles/zr_breakable_object.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace fq {

eng::Vec3 ZRBreakableObject::Position() const {
    return GetObject().Position();
}

void ZRBreakableObject::ResetPosition() {
    eng::Object& piece = GetObject();
    // The first call must come before the piece first breaks, or a pose in flight would be kept as
    // the rest pose.
    if (!recorded_) {
        recorded_ = true;
        m_InitialPosition = piece.LocalPosition();
        m_InitialRotation = piece.LocalEulerAngles();
    }
    piece.SetLocalPosition(m_InitialPosition);
    piece.SetLocalEulerAngles(m_InitialRotation);
    IsActive = true;
}

void ZRBreakableObject::BreakWithVelocity(eng::Vec3 velocity, eng::Vec3 angularVelocity) {
    IsActive = false;
    StartRoutine(Break(velocity, angularVelocity));
}

eng::Routine ZRBreakableObject::Break(eng::Vec3 velocity, eng::Vec3 angularVelocity) {
    while (!IsActive) {
        co_await eng::EndOfFrame{};
        // A reset during the wait must not be followed by one more move.
        if (IsActive)
            break;
        const float dt = Time().deltaTime;
        GetObject().Translate(velocity * dt, true);
        GetObject().Rotate(angularVelocity * dt, false);
        velocity.y -= kGravity * dt;
    }
}

} // namespace fq
