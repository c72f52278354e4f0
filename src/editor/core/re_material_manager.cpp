/*
 * Rewrites the materials of a loaded object tree into one of three plain kinds, and hands out
 * cached materials of the same kinds by texture. The three Make functions define the kinds, and
 * both paths go through them, so a change there reaches converted models and newly cached entries
 * alike. The tree conversion writes into each renderer's own material and never touches the
 * caches, which belong to the single shared instance.
 */
#include "editor/core/re_material_manager.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <vector>

namespace fq {

namespace {

constexpr float kSemiTransparentAlpha = 0.5f; // opacity of the semi-transparent kind

// The make function runs only on the first request for a texture. Map nodes don't move when others
// are inserted, so a pointer returned earlier stays good as the cache grows.
const eng::MaterialParams* Cached(std::map<eng::TextureId, eng::MaterialParams>& cache,
                                  eng::TextureId texture, eng::MaterialParams (*make)(eng::TextureId)) {
    if (texture == 0)
        return nullptr;
    auto it = cache.find(texture);
    if (it == cache.end())
        it = cache.emplace(texture, make(texture)).first;
    return &it->second;
}

// Turns `material` into the kind, keeping its texture and its own tint's colour.
void Convert(eng::MaterialParams& material, bool alpha, bool semiTransparent) {
    // Texture and tint are copied out first because the assignment below replaces the whole
    // material.
    const eng::TextureId texture = material.texture;
    const eng::Vec4 tint = material.tint;
    // Without alpha the semiTransparent flag has no effect.
    if (!alpha)
        material = REMaterialManager::MakeBasic(texture);
    else if (semiTransparent)
        material = REMaterialManager::MakeSemiAlpha(texture);
    else
        material = REMaterialManager::MakeBasicAlpha(texture);
    // The opacities multiply: a tint alpha of 0.8 turned semi-transparent ends at 0.8 * 0.5 = 0.4.
    material.tint = eng::Vec4(tint.x, tint.y, tint.z, tint.w * material.tint.w);
}

void ConvertTree(eng::Object& object, bool alpha, bool semiTransparent) {
    // Effects keep their own look.
    if (!object.GetComponent<eng::ParticleSystem>()) {
        std::vector<eng::MeshRenderer*> renderers;
        object.GetComponents(renderers);
        for (eng::MeshRenderer* renderer : renderers)
            Convert(renderer->Material(), alpha, semiTransparent);
    }
    // Children are visited even when this object was skipped for its particle system, so a mesh
    // below an effect is still converted.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        ConvertTree(*object.Child(i), alpha, semiTransparent);
}

} // namespace

REMaterialManager& REMaterialManager::Instance() {
    static REMaterialManager instance;
    return instance;
}

eng::MaterialParams REMaterialManager::MakeBasic(eng::TextureId texture) {
    eng::MaterialParams m;
    m.unlit = true;
    m.texture = texture;
    return m;
}

eng::MaterialParams REMaterialManager::MakeSemiAlpha(eng::TextureId texture) {
    eng::MaterialParams m;
    m.unlit = true;
    m.transparent = true;
    m.tint.w = kSemiTransparentAlpha;
    m.texture = texture;
    return m;
}

eng::MaterialParams REMaterialManager::MakeBasicAlpha(eng::TextureId texture) {
    eng::MaterialParams m;
    m.unlit = true;
    m.transparent = true;
    m.depthWrite = false;
    m.fog = false;
    m.texture = texture;
    return m;
}

const eng::MaterialParams* REMaterialManager::GetBasicMaterial(eng::TextureId texture) {
    return Cached(m_MaterialList, texture, &MakeBasic);
}

const eng::MaterialParams* REMaterialManager::GetSemiAlphaMaterial(eng::TextureId texture) {
    return Cached(m_SemiAlphaMaterialList, texture, &MakeSemiAlpha);
}

const eng::MaterialParams* REMaterialManager::GetBasicAlphaMaterial(eng::TextureId texture) {
    return Cached(m_AlphaMaterialList, texture, &MakeBasicAlpha);
}

void REMaterialManager::SetAllChildRenderersBasic(eng::Object* object, bool alpha, bool semiTransparent) {
    // Every renderer here has a texture slot (0 when it draws vertex colours only), so none
    // stops the conversion.
    if (object)
        ConvertTree(*object, alpha, semiTransparent);
}

} // namespace fq
