/*
 * Draws a mesh whose shape follows a set of weights. Changing a weight only marks the shape as
 * dirty; the blend is computed once, when Collect or CurrentShape next needs it. While all weights
 * are 0 the shared mesh is drawn, and a mesh of its own is made at the first rebuild with a weight
 * that isn't.
 */
#include "engine/render/blend_shape_renderer.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace eng {
namespace {
[[maybe_unused]] const bool kCopyable = (Scene::RegisterCopyable<BlendShapeRenderer>(), true);
} // namespace

BlendShapeRenderer::BlendShapeRenderer(MeshHandle shared, std::shared_ptr<const MeshData> base,
                                       std::shared_ptr<const std::vector<BlendShape>> shapes,
                                       MaterialParams material)
    : MeshRenderer(shared, material), shared_(std::move(shared)), base_(std::move(base)),
      shapes_(std::move(shapes)), weights_(BlendShapeCount(), 0.0f) {}

// own_ is not copied: two renderers updating one mesh would overwrite each other's shape. The copy
// starts from the shared mesh, and the dirty flag makes it build its own if its weights call for
// one.
BlendShapeRenderer::BlendShapeRenderer(const BlendShapeRenderer& other)
    : MeshRenderer(other), shared_(other.shared_), base_(other.base_), shapes_(other.shapes_),
      weights_(other.weights_), dirty_(true) {
    SetMesh(shared_);
}

int BlendShapeRenderer::BlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < BlendShapeCount(); ++i)
        if ((*shapes_)[i].name == name)
            return static_cast<int>(i);
    return -1;
}

float BlendShapeRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights_.size())
        return 0.0f;
    return weights_[static_cast<size_t>(index)];
}

void BlendShapeRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || static_cast<size_t>(index) >= weights_.size())
        return;
    float& w = weights_[static_cast<size_t>(index)];
    // Setting the same weight again costs no rebuild.
    if (w != weight) {
        w = weight;
        dirty_ = true;
    }
}

const MeshData& BlendShapeRenderer::CurrentShape() {
    if (dirty_ || blended_.vertices.empty())
        Rebuild();
    return blended_;
}

void BlendShapeRenderer::Rebuild() {
    dirty_ = false;
    if (!base_)
        return;
    ApplyBlendShapes(*base_, shapes_ ? *shapes_ : std::vector<BlendShape>{}, weights_, blended_);
    // Tested after blending, so CurrentShape has vertices to return even when the shared mesh is
    // the one drawn.
    const bool flat = std::all_of(weights_.begin(), weights_.end(), [](float w) { return w == 0.0f; });
    if (flat) {
        SetMesh(shared_);
        return;
    }
    if (!own_) {
        Renderer* renderer = GetEngine().GetRenderer();
        own_ = MakeMesh(*renderer, blended_, shared_ ? shared_->Name() : std::string());
    } else {
        // The handle stays the same while the vertices behind it change, so the bounds have to be
        // dropped by hand.
        own_->Update(blended_);
        ForgetBounds();
    }
    SetMesh(own_);
}

int BlendShapeRenderer::Collect(const Frustum& frustum, SceneView& view) {
    // Rebuilding first lets the base class collect the mesh that matches the current weights.
    if (dirty_)
        Rebuild();
    return MeshRenderer::Collect(frustum, view);
}

} // namespace eng
