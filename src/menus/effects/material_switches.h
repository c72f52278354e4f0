#pragma once
// Switches of the interface images' material, bound to buttons or run while laying screens out.

#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng::ui {
class Image;
}

namespace fq {

class ChangeMaterial final : public eng::Behaviour {
public:
    eng::UiMaterial newImageMaterial = eng::UiMaterial::Plain;
    // The images the last SetMaterial changed.
    std::vector<eng::Ref<eng::ui::Image>> allImageComponents;
    std::vector<eng::Ref<eng::ui::Image>> ImgLst; // kept for the scenes; nothing reads it

    // Every image of every loaded scene, active or not, takes `newImageMaterial`.
    void SetMaterial();
    // This object and all under it, depth first: every image goes back to the plain material.
    void RemoveMaterialRecursively();
};

class SetAllUIImageShaders final : public eng::Behaviour {
public:
    eng::UiMaterial materialToSet = eng::UiMaterial::Plain;

    // Every image under this object (itself included), active or not, takes `materialToSet`.
    void SetMaterials();
};

} // namespace fq
