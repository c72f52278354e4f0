#pragma once
// Draws a mesh that carries blend shapes. While every weight is 0 it draws the shared mesh as
// it stands; once a weight is set it draws its own copy, rebuilt on the frame after a change.

#include "engine/render/blend_shape.h"
#include "engine/render/mesh_renderer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class BlendShapeRenderer final : public MeshRenderer {
public:
    BlendShapeRenderer(MeshHandle shared, std::shared_ptr<const MeshData> base,
                       std::shared_ptr<const std::vector<BlendShape>> shapes, MaterialParams material = {});
    // A copy has the same weights and makes its own mesh when it needs one.
    BlendShapeRenderer(const BlendShapeRenderer& other);

    size_t BlendShapeCount() const { return shapes_ ? shapes_->size() : 0; }
    // Index of the shape of that name, or -1.
    int BlendShapeIndex(std::string_view name) const;
    // Weights are in hundredths of the shape; an index out of range reads 0 and is not set.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The vertices as they are drawn now (the weights applied).
    const MeshData& CurrentShape();

    int Collect(const Frustum& frustum, SceneView& view) override;

private:
    void Rebuild();

    MeshHandle shared_; // the file's mesh, drawn while all weights are 0
    MeshHandle own_;    // this renderer's blended copy, made on the first weight
    std::shared_ptr<const MeshData> base_;
    std::shared_ptr<const std::vector<BlendShape>> shapes_;
    std::vector<float> weights_;
    MeshData blended_;
    bool dirty_ = false;
};

} // namespace eng
