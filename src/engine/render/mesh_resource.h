#pragma once
// A mesh handed to the renderer and shared by whoever draws it: many renderers and the asset
// store hold the same MeshHandle, and the renderer's mesh is released when the last one lets
// go (or never, if the renderer has gone first).

#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace eng {

class MeshResource {
public:
    MeshResource(Renderer& renderer, const MeshData& data, std::string name = {});
    ~MeshResource();
    MeshResource(const MeshResource&) = delete;
    MeshResource& operator=(const MeshResource&) = delete;

    // Replaces the vertices and triangles; every holder sees the change.
    void Update(const MeshData& data);

    MeshId Id() const { return id_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int TriangleCount() const { return triangles_; }
    const std::string& Name() const { return name_; }

private:
    Renderer* renderer_;
    std::weak_ptr<void> rendererAlive_;
    MeshId id_ = 0;
    Bounds bounds_;
    int triangles_ = 0;
    std::string name_;
};

using MeshHandle = std::shared_ptr<MeshResource>;

inline MeshHandle MakeMesh(Renderer& renderer, const MeshData& data, std::string name = {}) {
    return std::make_shared<MeshResource>(renderer, data, std::move(name));
}

// Box around the vertices (zero for none).
Bounds MeasureBounds(const MeshData& data);

} // namespace eng
