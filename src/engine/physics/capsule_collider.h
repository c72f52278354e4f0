#pragma once
// A capsule along one local axis: a center, a radius and a total height (caps included), in the
// object's local space. The height scales with the world scale along the axis, the radius with
// the larger of the other two; a height below twice the radius makes a sphere.

#include "engine/physics/collider.h"

namespace eng {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider();
    CapsuleCollider(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y, Vec3 center = Vec3(0.0f));
    CapsuleCollider(const CapsuleCollider& other);

    Vec3 Center() const { return center_; }
    float Radius() const { return radius_; }
    float Height() const { return height_; }
    CapsuleAxis Axis() const { return axis_; }
    void SetCenter(Vec3 center);
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetAxis(CapsuleAxis axis);

    void Describe(ColliderVolume& out) const override;

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

} // namespace eng
