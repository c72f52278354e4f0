/*
 * Offers a single mesh to a camera's view as one draw item, or two when it has an outline, after
 * testing its world box against the frustum and, if asked to, against the camera's line of sight.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_rules.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {
[[maybe_unused]] const bool kCopyable = (Scene::RegisterCopyable<MeshRenderer>(), true);
} // namespace

MeshRenderer::MeshRenderer(MeshHandle mesh, MaterialParams material)
    : mesh_(std::move(mesh)), material_(material) {}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Drawable(other), mesh_(other.mesh_), material_(other.material_), outline_(other.outline_),
      fadesInSight_(other.fadesInSight_), hiddenInSight_(other.hiddenInSight_) {}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_)
        return {};
    const Object& object = GetObject();
    const uint64_t version = object.TransformVersion();
    // A change of vertices through the same handle alters neither the transform version nor the
    // mesh pointer, so the cached box would stay; ForgetBounds clears the pointer to force a new
    // measurement.
    if (version != boundsVersion_ || boundsMesh_ != mesh_.get()) {
        worldBounds_ = TransformBounds(mesh_->LocalBounds(), object.LocalToWorld());
        boundsVersion_ = version;
        boundsMesh_ = mesh_.get();
    }
    return worldBounds_;
}

int MeshRenderer::Collect(const Frustum& frustum, SceneView& view) {
    if (!mesh_)
        return 0;
    const Bounds box = WorldBounds();
    if (!frustum.Intersects(box))
        return 1;
    const Object& object = GetObject();
    // The sight test is only paid for by renderers with one of the two flags. Hiding wins when
    // both are set, and counts as culled.
    const bool inWay = (fadesInSight_ || hiddenInSight_) && BlocksSight(view.camera, box);
    if (inWay && hiddenInSight_)
        return 1;
    const bool faded = inWay;
    // A see-through renderer in the way keeps no outline to block the sight it was faded for.
    const bool outlined = outline_ && !faded;
    view.items.push_back({mesh_->Id(), object.LocalToWorld(), faded ? FadedForSight(material_) : material_,
                          object.Layer(), 0.0f, outlined});
    // The outline reuses the same mesh and matrix, so an outlined renderer adds two to the drawn
    // count.
    if (outlined)
        view.items.push_back({mesh_->Id(), object.LocalToWorld(), *outline_, object.Layer(), 0.0f});
    return 0;
}

} // namespace eng
