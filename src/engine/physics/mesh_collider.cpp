/*
 * Places a shared triangle mesh at its object's transform and decides whether it can be tested.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/collision_mesh.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace eng {

MeshCollider::MeshCollider() : Collider(ColliderKind::Mesh) {}
MeshCollider::MeshCollider(std::shared_ptr<const CollisionMesh> mesh)
    : Collider(ColliderKind::Mesh), mesh_(std::move(mesh)) {}
MeshCollider::MeshCollider(const MeshCollider& other) : Collider(other), mesh_(other.mesh_) {}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    // The physics world notices the new mesh at its next sync, and its record keeps the old one
    // alive until then.
    MarkShapeChanged();
}

void MeshCollider::Describe(ColliderVolume& out) const {
    const Object& o = GetObject();
    out.kind = ColliderKind::Mesh;
    out.toWorld = o.LocalToWorld();
    out.center = o.Position();
    out.rotation = o.Rotation();
    out.scale = o.LossyScale();
    out.mesh = mesh_;
    // The determinant is the volume scale: (1, 0, 1) gives 0 and is refused, while a uniform 0.001
    // gives 1e-9 and passes.
    const float det = glm::determinant(glm::mat3(out.toWorld));
    out.valid = mesh_ && mesh_->BulletShape() && std::isfinite(det) && std::abs(det) > 1e-12f &&
                IsFinite(out.center) && IsFinite(out.rotation) && IsFinite(out.scale);
}

} // namespace eng
