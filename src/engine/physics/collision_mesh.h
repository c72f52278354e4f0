#pragma once
// Triangles for mesh colliders, made once and shared by every collider that uses them (hold it
// by shared_ptr). The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points
// to; rays meet front faces only.

#include "engine/core/math.h"
#include "engine/physics/aabb.h"

#include <cstdint>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;

namespace eng {

class CollisionMesh {
public:
    // `indices` holds three vertex numbers per triangle. Triangles that name a missing vertex, or
    // that have no area, are dropped with a warning.
    static std::shared_ptr<CollisionMesh> Create(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;
    ~CollisionMesh();

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    size_t TriangleCount() const { return indices_.size() / 3; }
    // Mesh space; zero for a mesh without triangles.
    const Aabb& LocalBounds() const { return bounds_; }

    // The physics world's view of it; nullptr for a mesh without triangles.
    btBvhTriangleMeshShape* BulletShape() const;

private:
    CollisionMesh() = default;

    struct Bullet;
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    Aabb bounds_;
    std::unique_ptr<Bullet> bullet_;
};

} // namespace eng
