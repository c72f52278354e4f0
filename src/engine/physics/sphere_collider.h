#pragma once
// A sphere: a center in the object's local space and a radius scaled by the largest component of
// the object's world scale.

#include "engine/physics/collider.h"

namespace eng {

class SphereCollider final : public Collider {
public:
    SphereCollider();
    explicit SphereCollider(float radius, Vec3 center = Vec3(0.0f));
    SphereCollider(const SphereCollider& other);

    Vec3 Center() const { return center_; }
    float Radius() const { return radius_; }
    void SetCenter(Vec3 center);
    void SetRadius(float radius);

    void Describe(ColliderVolume& out) const override;

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
};

} // namespace eng
