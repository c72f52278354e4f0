#include "engine/physics/box_collider.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace eng {

BoxCollider::BoxCollider() : Collider(ColliderKind::Box) {}
BoxCollider::BoxCollider(Vec3 size, Vec3 center)
    : Collider(ColliderKind::Box), center_(center), size_(glm::abs(size)) {}
BoxCollider::BoxCollider(const BoxCollider& other)
    : Collider(other), center_(other.center_), size_(other.size_) {}

void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = glm::abs(size);
    MarkShapeChanged();
}

void BoxCollider::Describe(ColliderVolume& out) const {
    const Object& o = GetObject();
    out.kind = ColliderKind::Box;
    out.center = o.TransformPoint(center_);
    out.rotation = o.Rotation();
    out.halfExtents = glm::abs(size_ * o.LossyScale()) * 0.5f;
    out.valid = IsFinite(out.center) && IsFinite(out.rotation) && IsFinite(out.halfExtents);
}

} // namespace eng
