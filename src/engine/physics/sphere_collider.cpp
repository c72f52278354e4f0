/*
 * Keeps a sphere's local center and radius, and turns them into a world-space volume when Describe
 * is called. The setters store the value first and then mark the shape as changed.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace eng {

SphereCollider::SphereCollider() : Collider(ColliderKind::Sphere) {}
SphereCollider::SphereCollider(float radius, Vec3 center)
    : Collider(ColliderKind::Sphere), center_(center), radius_(std::abs(radius)) {}
SphereCollider::SphereCollider(const SphereCollider& other)
    : Collider(other), center_(other.center_), radius_(other.radius_) {}

void SphereCollider::SetCenter(Vec3 center) {
    center_ = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    MarkShapeChanged();
}

void SphereCollider::Describe(ColliderVolume& out) const {
    const Object& o = GetObject();
    const Vec3 scale = glm::abs(o.LossyScale());
    out.kind = ColliderKind::Sphere;
    out.center = o.TransformPoint(center_);
    out.rotation = o.Rotation();
    // A sphere can't become an ellipsoid, so the largest scale wins: radius 0.5 under scale (1,
    // -3, 2) gives 1.5.
    out.radius = radius_ * std::max({scale.x, scale.y, scale.z});
    // RayShape and Simulate both skip a volume that isn't valid.
    out.valid = IsFinite(out.center) && IsFinite(out.rotation) && std::isfinite(out.radius);
}

} // namespace eng
