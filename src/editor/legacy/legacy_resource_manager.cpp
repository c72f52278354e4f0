/*
 * Finds the shared manager and runs lists of materials through loading and unloading, skipping
 * null entries.
 */
#include "editor/legacy/legacy_resource_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace fq {

// A manager found by the search is not published, so calls keep searching until an Awake has set
// the instance.
LegacyResourceManager* LegacyResourceManager::Instance(eng::SceneManager& scenes) {
    if (LegacyResourceManager* manager = s_Instance.Get())
        return manager;
    for (eng::Scene* scene : scenes.All())
        if (auto* found = scene->FindComponent<LegacyResourceManager>(true))
            return found;
    return nullptr;
}

void LegacyResourceManager::LoadTextureList(const std::vector<WFSmartMaterial*>& texList) {
    for (WFSmartMaterial* material : texList)
        if (material)
            material->Load();
}

void LegacyResourceManager::UnloadTextureList(const std::vector<WFSmartMaterial*>& texList) {
    for (WFSmartMaterial* material : texList)
        if (material)
            material->Unload();
    // The sweep waits for the whole list, as a later material could still hold a texture that an
    // earlier one shared.
    if (LegacyResources* resources = LegacyResources::Current())
        resources->UnloadUnusedAssets();
}

} // namespace fq
