#pragma once
// The follow camera: a behaviour on the main camera that, every late frame, places the camera a
// distance behind its target and a height above it, turning with the target's yaw at a damped
// rate, and looks at the target.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

class csSmoothFollow final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> target;
    float targetDistance = 0.6f; // the wanted distance behind the target
    float distance = 0.6f;       // the current one
    float height = 5;            // above the target
    float rotationDamping = 3;   // yaw-follow rate, per second
    float distanceDamping = 10;  // distance-follow rate, per second
    float maxDistance = 3;
    float heightDamping = 2; // kept for the scene's settings; the follow rule does not use it
    float wantedRotationAngle = 0, currentRotationAngle = 0; // degrees
    eng::Quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::Vec3 tempPosition{0.0f};

    void Start() override;
    void LateUpdate() override;

    void SetNewTarget(eng::Object* newTarget);
    // Jumps back to the wanted distance.
    void ForceToPosition(eng::Vec3 position);
    // One follow step of `deltaTime` seconds (LateUpdate takes the frame time).
    void Follow(float deltaTime);
};

} // namespace fq
