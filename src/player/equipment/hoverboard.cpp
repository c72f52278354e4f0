#include "player/equipment/hoverboard.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <vector>

namespace fq {

void Hoverboard::SetDissolve(eng::Object& board, float amount) {
    std::vector<eng::MeshRenderer*> renderers;
    board.GetComponentsInChildren(renderers, true);
    for (eng::MeshRenderer* renderer : renderers)
        renderer->Material().dissolve = amount;
}

void Hoverboard::SetDissolveMaterialSolid() {
    SetDissolve(GetObject(), 0.0f);
}

void Hoverboard::SetDissolveMaterialTransparent() {
    SetDissolve(GetObject(), 1.0f);
}

} // namespace fq
