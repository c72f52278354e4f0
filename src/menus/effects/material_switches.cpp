/*
 * Sets the material of interface images over three reaches: all loaded scenes, the object's own
 * tree walked by hand, or its children through one search. Only SetMaterial records which images
 * it changed.
 */
#include "menus/effects/material_switches.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/image.h"

namespace fq {
namespace {

void ResetUnder(const eng::Object& object) {
    // Takes this object's images alone, since the recursion below visits the children and each
    // image is reset once.
    std::vector<eng::ui::Image*> own;
    object.GetComponents(own);
    for (eng::ui::Image* image : own)
        image->material = eng::UiMaterial::Plain;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        ResetUnder(*object.Child(i));
}

} // namespace

void ChangeMaterial::SetMaterial() {
    // Emptied first, so the list holds the images of this call and no earlier ones.
    allImageComponents.clear();
    for (eng::Scene* scene : GetEngine().Scenes().All()) {
        std::vector<eng::ui::Image*> found;
        scene->FindComponents(found, true);
        for (eng::ui::Image* image : found) {
            image->material = newImageMaterial;
            allImageComponents.emplace_back(image);
        }
    }
}

void ChangeMaterial::RemoveMaterialRecursively() {
    ResetUnder(GetObject());
}

void SetAllUIImageShaders::SetMaterials() {
    std::vector<eng::ui::Image*> found;
    GetObject().GetComponentsInChildren(found, true);
    for (eng::ui::Image* image : found)
        image->material = materialToSet;
}

} // namespace fq
