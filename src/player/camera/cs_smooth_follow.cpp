/*
 * Eases a yaw and a distance towards their goals once per late frame, then derives the camera's
 * place from both. The yaw is read back from the object and the distance from its field, so each
 * step continues from the last. Without a live target the camera stays where it is.
 */
#include "player/camera/cs_smooth_follow.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace fq {

void csSmoothFollow::Start() {
    distance = targetDistance;
}

void csSmoothFollow::LateUpdate() {
    Follow(Time().deltaTime);
}

void csSmoothFollow::SetNewTarget(eng::Object* newTarget) {
    target = newTarget ? eng::Ref<eng::Object>(newTarget) : eng::Ref<eng::Object>();
}

void csSmoothFollow::ForceToPosition(eng::Vec3 /*position*/) {
    distance = targetDistance;
}

void csSmoothFollow::Follow(float deltaTime) {
    eng::Object* followed = target.Get();
    if (!followed)
        return;
    eng::Object& self = GetObject();
    wantedRotationAngle = followed->EulerAngles().y;
    currentRotationAngle = self.EulerAngles().y;
    currentRotationAngle += eng::DeltaAngle(currentRotationAngle, wantedRotationAngle) *
                            eng::Clamp01(rotationDamping * deltaTime); // the shorter way round
    // Clamping the fraction stops a long frame from overshooting: at rate 10, 0.05 s closes half
    // the gap and 0.1 s or more closes it all.
    distance += (targetDistance - distance) * eng::Clamp01(distanceDamping * deltaTime);
    distance = std::min(distance, maxDistance);
    currentRotation = eng::EulerDegrees(0.0f, currentRotationAngle, 0.0f);
    const eng::Vec3 aim = followed->Position();
    tempPosition = aim - currentRotation * eng::kForward * distance + eng::Vec3{0.0f, height, 0.0f};
    self.SetPosition(tempPosition);
    self.LookAt(aim);
}

} // namespace fq
