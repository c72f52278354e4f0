#include "player/equipment/hoverboard.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <vector>

namespace fq {

namespace {
// A board model made into a template (a menu's preview) keeps its part in every copy.
[[maybe_unused]] const bool kCopyable = (eng::Scene::RegisterCopyable<Hoverboard>(), true);
} // namespace

void Hoverboard::RemapReferences(const eng::CopyMap& remap) {
    boostParticles = remap(boostParticles);
    slowParticles = remap(slowParticles);
    nitroParticles = remap(nitroParticles);
    boostTrail = remap(boostTrail);
}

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
