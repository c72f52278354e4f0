/*
 * Turns vertex and index arrays into a fixed triangle mesh that Bullet can test. Create filters
 * the triangles, measures those it keeps and then builds a Bullet tree over the mesh's own arrays,
 * so both arrays must be final before Bullet is given their addresses. When no triangle survives,
 * the mesh still exists but has no Bullet shape.
 */
#include "engine/physics/collision_mesh.h"

#include "engine/core/log.h"
#include "engine/physics/bullet_include.h"

#include <cmath>

namespace eng {

// Bullet reads the triangles in place from the mesh's own arrays, which never change.
struct CollisionMesh::Bullet {
    btTriangleIndexVertexArray triangles;
    // Points into the triangles above, so it is declared after them and destroyed first.
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<CollisionMesh> CollisionMesh::Create(std::vector<Vec3> vertices,
                                                     std::vector<uint32_t> indices) {
    std::shared_ptr<CollisionMesh> mesh(new CollisionMesh());
    mesh->vertices_ = std::move(vertices);
    if (indices.size() % 3 != 0)
        Log::Warning("CollisionMesh:: {} indices is not a whole number of triangles; the last {} are dropped",
                     indices.size(), indices.size() % 3);
    size_t dropped = 0;
    const size_t count = mesh->vertices_.size();
    mesh->indices_.reserve(indices.size() - indices.size() % 3);
    // Seven indices give triangles at 0 and 3; index 6 is left over and never read.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        bool keep = a < count && b < count && c < count;
        if (keep) {
            const Vec3 n =
                glm::cross(mesh->vertices_[b] - mesh->vertices_[a], mesh->vertices_[c] - mesh->vertices_[a]);
            // The cross product is zero when corners repeat or lie on one line: (0,0,0), (1,0,0),
            // (2,0,0) is dropped. A NaN fails the first comparison.
            keep = glm::dot(n, n) > 0.0f && std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z);
        }
        if (!keep) {
            ++dropped;
            continue;
        }
        mesh->indices_.insert(mesh->indices_.end(), {a, b, c});
    }
    if (dropped > 0)
        Log::Warning("CollisionMesh:: dropped {} triangles that name a missing vertex or have no area",
                     dropped);
    if (mesh->indices_.empty())
        return mesh;

    // Just the vertices that kept triangles use count, so a stray vertex does not widen the
    // bounds.
    Vec3 lo(std::numeric_limits<float>::max());
    Vec3 hi(-std::numeric_limits<float>::max());
    for (uint32_t i : mesh->indices_) {
        lo = glm::min(lo, mesh->vertices_[i]);
        hi = glm::max(hi, mesh->vertices_[i]);
    }
    mesh->bounds_ = {lo, hi};

    mesh->bullet_ = std::make_unique<Bullet>();
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices_.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices_.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    mesh->bullet_->triangles.addIndexedMesh(part, PHY_INTEGER);
    // The constructor builds its tree from the triangles at once, so the part has to be added
    // before this.
    mesh->bullet_->shape = std::make_unique<btBvhTriangleMeshShape>(&mesh->bullet_->triangles, true);
    mesh->bullet_->shape->setMargin(0.0f);
    return mesh;
}

// Defined here because Bullet is an incomplete type in the header.
CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape* CollisionMesh::BulletShape() const {
    return bullet_ ? bullet_->shape.get() : nullptr;
}

} // namespace eng
