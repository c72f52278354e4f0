/*
 * Hands out one collision mesh per live render mesh. It holds both weakly, so a mesh is built
 * again once its last user has let go.
 */
#include "engine/physics/collision_mesh_cache.h"

namespace eng {

std::shared_ptr<const CollisionMesh> CollisionMeshCache::Get(const std::shared_ptr<const MeshData>& data) {
    if (!data)
        return nullptr;
    // Dropping expired sources keeps the map from growing with dead entries.
    std::erase_if(entries_, [](const auto& e) { return e.second.data.expired(); });
    Entry& entry = entries_[data.get()];
    if (auto mesh = entry.mesh.lock(); mesh && entry.data.lock() == data)
        return mesh;
    std::vector<Vec3> vertices;
    vertices.reserve(data->vertices.size());
    for (const Vertex& v : data->vertices)
        vertices.push_back(v.position);
    std::shared_ptr<const CollisionMesh> mesh = CollisionMesh::Create(std::move(vertices), data->indices);
    entry = {data, mesh};
    return mesh;
}

} // namespace eng
