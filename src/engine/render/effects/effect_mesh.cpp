/*
 * Keeps one renderer mesh alive across an effect's draws and appends a draw item for it. Submit
 * creates or rewrites the mesh as needed, and Release must run while the renderer that made it
 * still exists.
 */
#include "engine/render/effects/effect_mesh.h"

#include <algorithm>

namespace eng {

void FitBounds(MeshData& data) {
    if (data.vertices.empty()) {
        data.bounds = {};
        return;
    }
    data.bounds.min = data.bounds.max = data.vertices[0].position;
    for (const Vertex& v : data.vertices) {
        data.bounds.min = glm::min(data.bounds.min, v.position);
        data.bounds.max = glm::max(data.bounds.max, v.position);
    }
}

void EffectMesh::Submit(Renderer& renderer, const MeshData& data, const MaterialParams& material, int layer,
                        const CameraView& view, std::vector<DrawItem>& items) {
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined.
    if (data.indices.empty() || layer < 0 || layer > 31 || !(view.layerMask & (1u << layer)))
        return;
    // An id means something only to its own renderer, so a change of renderer starts afresh.
    if (renderer_ != &renderer)
        Release();
    if (id_ == 0) {
        renderer_ = &renderer;
        id_ = renderer.CreateMesh(data);
    } else {
        renderer.UpdateMesh(id_, data);
    }
    if (id_ == 0)
        return;
    DrawItem item;
    item.mesh = id_;
    item.material = material;
    item.layer = layer;
    items.push_back(item);
}

void EffectMesh::Release() {
    if (renderer_ && id_ != 0)
        renderer_->DestroyMesh(id_);
    // Clearing both fields makes a second Release harmless.
    renderer_ = nullptr;
    id_ = 0;
}

} // namespace eng
