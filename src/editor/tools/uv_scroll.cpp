/*
 * Each update copies the object's local x and y into the material's texture offset; z is ignored.
 */
#include "editor/tools/uv_scroll.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace fq {

void UVScroll::Update() {
    if (eng::MeshRenderer* renderer = material.Get()) {
        const eng::Vec3 local = GetObject().LocalPosition();
        renderer->Material().textureOffset = eng::Vec2(local.x, local.y);
    }
}

} // namespace fq
