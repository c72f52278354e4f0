#pragma once
// Draws many copies of one mesh in one call (coins): each copy has its own matrix relative to
// the object. Copies outside the camera's view are left out of the call.

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh_resource.h"

namespace eng {

class InstancedRenderer : public Drawable {
public:
    InstancedRenderer() = default;
    explicit InstancedRenderer(MeshHandle mesh, MaterialParams material = {});
    InstancedRenderer(const InstancedRenderer& other); // for Instantiate

    const MeshHandle& Mesh() const { return mesh_; }
    void SetMesh(MeshHandle mesh) { mesh_ = std::move(mesh); }
    MaterialParams& Material() { return material_; }
    const MaterialParams& Material() const { return material_; }

    // Local matrices of the copies; edit freely between frames.
    std::vector<Mat4>& Instances() { return instances_; }
    const std::vector<Mat4>& Instances() const { return instances_; }

    int Collect(const Frustum& frustum, SceneView& view) override;

private:
    MeshHandle mesh_;
    MaterialParams material_;
    std::vector<Mat4> instances_;
};

} // namespace eng
