#pragma once
// A box: a center and a size in the object's local space, scaled by its world scale and turned
// with it.

#include "engine/physics/collider.h"

namespace eng {

class BoxCollider final : public Collider {
public:
    BoxCollider();
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0.0f));
    BoxCollider(const BoxCollider& other);

    Vec3 Center() const { return center_; }
    Vec3 Size() const { return size_; }
    void SetCenter(Vec3 center);
    // Negative components count as their magnitude.
    void SetSize(Vec3 size);

    void Describe(ColliderVolume& out) const override;

private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

} // namespace eng
