/*
 * Each Evaluate recovers the node's rotation without its own earlier turn, works out the limited
 * turn towards the target in that frame, and writes the two combined by a weight. Remembering the
 * last written rotation keeps turns from piling up frame after frame. An object target and a point
 * exclude each other: setting one clears the other.
 */
#include "engine/animation/look_at.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

const bool kCopyRegistered = [] {
    Scene::RegisterCopyable<LookAt>();
    return true;
}();

} // namespace

Quat LimitedLookTurn(Vec3 d, float maxYawDegrees, float maxPitchDegrees) {
    (void)kCopyRegistered;
    if (glm::dot(d, d) <= 1e-12f)
        return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Yaw +90 turns +z to +x; a positive pitch looks down (rotation about +x).
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kRadToDeg;
    // With limits 70 and 40, a direction of (1, 0, 0) gives yaw 90, clamped to 70, and (0, 1, 1)
    // gives pitch -45, clamped to -40.
    return EulerDegrees(std::clamp(pitch, -maxPitchDegrees, maxPitchDegrees),
                        std::clamp(yaw, -maxYawDegrees, maxYawDegrees), 0.0f);
}

void LookAt::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    point_.reset();
}

void LookAt::SetTargetPoint(Vec3 worldPoint) {
    target_.Reset();
    point_ = worldPoint;
}

void LookAt::ClearTarget() {
    target_.Reset();
    point_.reset();
}

bool LookAt::HasTarget() const {
    return TargetPoint().has_value();
}

std::optional<Vec3> LookAt::TargetPoint() const {
    if (Object* t = target_.Get())
        return t->Position();
    return point_;
}

void LookAt::Evaluate(float seconds) {
    Object& node = GetObject();
    const Quat now = node.LocalRotation();
    // The dot is the cosine of half the angle between the two, so a difference under about 0.16
    // degrees still counts as its own write.
    if (!written_ || glm::dot(*written_, now) < 0.999999f)
        base_ = now; // the node was turned by someone else (an animation) since our write
    const std::optional<Vec3> point = TargetPoint();
    weight_ = MoveTowards(weight_, point ? 1.0f : 0.0f, settings_.blendSpeed * std::max(seconds, 0.0f));
    Quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    if (point) {
        const Object* parent = node.Parent();
        const Quat parentWorld = parent ? parent->Rotation() : Quat(1.0f, 0.0f, 0.0f, 0.0f);
        // Measured from base_ rather than the current rotation, which may still hold the turn
        // written last time.
        const Vec3 local = glm::inverse(parentWorld * base_) * (*point - node.Position());
        turn = LimitedLookTurn(local, settings_.maxYaw, settings_.maxPitch);
    }
    const Quat result = glm::normalize(base_ * glm::slerp(Quat(1.0f, 0.0f, 0.0f, 0.0f), turn, weight_));
    node.SetLocalRotation(result);
    written_ = result;
}

void LookAt::LateUpdate() {
    Evaluate(Time().deltaTime);
}

} // namespace eng
