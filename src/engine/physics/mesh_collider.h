#pragma once
// Triangles in the object's local space, shared: every copy of a tile points to the same
// CollisionMesh. Rays meet the front faces only (see collision_mesh.h), so a ray that starts
// inside a closed mesh meets none of it. Volume queries and triggers meet its surface, not what
// it encloses, and two meshes never meet each other.

#include "engine/physics/collider.h"

#include <memory>

namespace eng {

class CollisionMesh;

class MeshCollider final : public Collider {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh);
    MeshCollider(const MeshCollider& other);

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

    void Describe(ColliderVolume& out) const override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

} // namespace eng
