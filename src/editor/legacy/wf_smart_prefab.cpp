/*
 * Looks up a model by name when it is first needed, keeps the pointer, and hands the model back on
 * Unload or when the behaviour is destroyed.
 */
#include "editor/legacy/wf_smart_prefab.h"

#include "editor/legacy/legacy_resources.h"

namespace fq {

const eng::ModelAsset* WFSmartPrefab::GetPrefab() {
    if (!prefabObject)
        Load();
    return prefabObject;
}

void WFSmartPrefab::Load() {
    if (prefabName.empty())
        return;
    // A failed lookup leaves the pointer as it was, so while it is null the next GetPrefab tries
    // again.
    if (LegacyResources* resources = LegacyResources::Current())
        if (const eng::ModelAsset* found = resources->LoadPrefab(prefabName))
            prefabObject = found;
}

void WFSmartPrefab::Unload() {
    if (!prefabObject)
        return;
    if (LegacyResources* resources = LegacyResources::Current())
        resources->ReleasePrefab(prefabObject);
    prefabObject = nullptr;
}

} // namespace fq
