/*
 * Ties a mesh in the renderer to the lifetime of a C++ object and keeps its box and triangle count
 * in step with the data last uploaded.
 */
#include "engine/render/mesh_resource.h"

#include <limits>

namespace eng {

Bounds MeasureBounds(const MeshData& data) {
    if (data.vertices.empty())
        return {};
    // Starting from the opposite extremes lets the first vertex replace both corners; lowest() is
    // needed because min() is a small positive float.
    Vec3 lo{std::numeric_limits<float>::max()};
    Vec3 hi{std::numeric_limits<float>::lowest()};
    for (const Vertex& v : data.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return {lo, hi};
}

MeshResource::MeshResource(Renderer& renderer, const MeshData& data, std::string name)
    : renderer_(&renderer), rendererAlive_(renderer.Lifetime()), id_(renderer.CreateMesh(data)),
      bounds_(MeasureBounds(data)), triangles_(static_cast<int>(data.indices.size() / 3)), name_(std::move(name)) {}

MeshResource::~MeshResource() {
    // The raw pointer may only be followed while the lifetime token lives.
    if (!rendererAlive_.expired())
        renderer_->DestroyMesh(id_);
}

void MeshResource::Update(const MeshData& data) {
    if (rendererAlive_.expired())
        return;
    renderer_->UpdateMesh(id_, data);
    bounds_ = MeasureBounds(data);
    triangles_ = static_cast<int>(data.indices.size() / 3);
}

} // namespace eng
