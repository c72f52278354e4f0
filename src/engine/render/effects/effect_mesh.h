#pragma once
// The one renderer mesh of an effect: made on its first draw, rewritten on each later one.

#include "engine/render/renderer.h"

#include <vector>

namespace eng {

// Sets data.bounds around its vertices.
void FitBounds(MeshData& data);

class EffectMesh {
public:
    EffectMesh() = default;
    // A copied effect (Instantiate) makes a mesh of its own.
    EffectMesh(const EffectMesh&) {}
    EffectMesh& operator=(const EffectMesh&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    // Uploads `data` and appends its draw (in world space). Nothing for empty data or a layer
    // that the camera does not see.
    void Submit(Renderer& renderer, const MeshData& data, const MaterialParams& material, int layer,
                const CameraView& view, std::vector<DrawItem>& items);
    // Gives the mesh back to the renderer that made it.
    void Release();
    MeshId Id() const { return id_; }

private:
    Renderer* renderer_ = nullptr;
    MeshId id_ = 0;
};

} // namespace eng
