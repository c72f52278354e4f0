/*
 * Turns one mesh and a list of local matrices into at most one instanced draw per Collect call,
 * testing each copy against the frustum on its own and handing on the world matrices of those that
 * pass.
 */
#include "engine/render/instanced_renderer.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {
[[maybe_unused]] const bool kCopyable = (Scene::RegisterCopyable<InstancedRenderer>(), true);
} // namespace

InstancedRenderer::InstancedRenderer(MeshHandle mesh, MaterialParams material)
    : mesh_(std::move(mesh)), material_(material) {}

InstancedRenderer::InstancedRenderer(const InstancedRenderer& other)
    : Drawable(other), mesh_(other.mesh_), material_(other.material_), instances_(other.instances_) {}

int InstancedRenderer::Collect(const Frustum& frustum, SceneView& view) {
    if (!mesh_ || instances_.empty())
        return 0;
    const Object& object = GetObject();
    const Mat4& world = object.LocalToWorld();
    InstancedDraw draw{mesh_->Id(), material_, {}, object.Layer()};
    draw.worlds.reserve(instances_.size());
    int culled = 0;
    for (const Mat4& local : instances_) {
        // The copy's own matrix applies first and the object's second, so moving the object
        // carries its copies along.
        const Mat4 m = world * local;
        if (frustum.Intersects(TransformBounds(mesh_->LocalBounds(), m)))
            draw.worlds.push_back(m);
        else
            ++culled;
    }
    // Of ten copies with four outside, one draw with six matrices is added and 4 is returned; with
    // all ten outside, no draw is added.
    if (!draw.worlds.empty())
        view.instanced.push_back(std::move(draw));
    return culled;
}

} // namespace eng
