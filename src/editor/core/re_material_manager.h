#pragma once
// Makes the materials of loaded models plain for the editor's view.
//
// The renderer knows no shaders by name; a material is a set of shading switches
// (MaterialParams). The editor's three kinds map onto them as:
// - basic: unlit, the model's own texture and colours, opaque;
// - semi-transparent: unlit and blended at half opacity, still writing depth, so that a ghost
//   of a model keeps its shape;
// - alpha-blended: unlit and blended without writing depth or fog, as effects are drawn.

#include "engine/render/renderer.h"

#include <map>

namespace eng {
class Object;
}

namespace fq {

class REMaterialManager {
public:
    static REMaterialManager& Instance();

    // One material per texture and kind; a missing texture (0) gives none.
    const eng::MaterialParams* GetBasicMaterial(eng::TextureId texture);
    const eng::MaterialParams* GetSemiAlphaMaterial(eng::TextureId texture);
    const eng::MaterialParams* GetBasicAlphaMaterial(eng::TextureId texture);

    // Every mesh renderer of `object` and its children, inactive ones included, but none on an
    // object that carries a particle system, is switched to the plain form of its material:
    // without `alpha` the basic kind with its own texture, with it the semi-transparent or the
    // alpha-blended kind.
    static void SetAllChildRenderersBasic(eng::Object* object, bool alpha = false,
                                          bool semiTransparent = false);

    static eng::MaterialParams MakeBasic(eng::TextureId texture);
    static eng::MaterialParams MakeSemiAlpha(eng::TextureId texture);
    static eng::MaterialParams MakeBasicAlpha(eng::TextureId texture);

private:
    std::map<eng::TextureId, eng::MaterialParams> m_MaterialList;
    std::map<eng::TextureId, eng::MaterialParams> m_SemiAlphaMaterialList;
    std::map<eng::TextureId, eng::MaterialParams> m_AlphaMaterialList;
};

} // namespace fq
