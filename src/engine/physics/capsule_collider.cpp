#include "engine/physics/capsule_collider.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace eng {

CapsuleCollider::CapsuleCollider() : Collider(ColliderKind::Capsule) {}
CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleAxis axis, Vec3 center)
    : Collider(ColliderKind::Capsule), center_(center), radius_(std::abs(radius)), height_(std::abs(height)),
      axis_(axis) {}
CapsuleCollider::CapsuleCollider(const CapsuleCollider& other)
    : Collider(other), center_(other.center_), radius_(other.radius_), height_(other.height_),
      axis_(other.axis_) {}

void CapsuleCollider::SetCenter(Vec3 center) {
    center_ = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::abs(height);
    MarkShapeChanged();
}

void CapsuleCollider::SetAxis(CapsuleAxis axis) {
    axis_ = axis;
    MarkShapeChanged();
}

void CapsuleCollider::Describe(ColliderVolume& out) const {
    const Object& o = GetObject();
    const Vec3 scale = glm::abs(o.LossyScale());
    const int a = static_cast<int>(axis_);
    const float radiusScale = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    out.kind = ColliderKind::Capsule;
    out.axis = a;
    out.center = o.TransformPoint(center_);
    out.rotation = o.Rotation();
    out.radius = radius_ * radiusScale;
    const float height = std::max(height_ * scale[a], 2.0f * out.radius);
    out.halfSegment = height * 0.5f - out.radius;
    out.valid = IsFinite(out.center) && IsFinite(out.rotation) && std::isfinite(out.radius) &&
                std::isfinite(out.halfSegment);
}

} // namespace eng
