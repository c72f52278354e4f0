/*
 * Loads cloud models as inactive templates and lends pooled copies of them, scattered over a grid
 * above a given position. LoadFromAssets fills CloudObjects, from which SpawnCloud then picks;
 * until that list has entries, no cloud is made.
 */
#include "run/scenery/clouds.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "run/assets/asset_index.h"
#include "run/run_world.h"

namespace fq {

std::vector<std::string> Clouds::LoadFromAssets(eng::AssetStore& assets,
                                                const std::filesystem::path& assetsRoot) {
    const AssetIndex index = AssetIndex::Read(assetsRoot, "models/scenery");
    std::vector<std::string> missing;
    AssetSlotReader read("Clouds", {{&index, ""}}, missing);
    for (const AssetReference& reference : read.Array("CloudObjects")) {
        eng::ModelAsset* model = assets.Load(*reference);
        if (!model) {
            // A model that fails to load is noted and skipped, so the others still become
            // templates.
            missing.push_back("Clouds." + reference->Text());
            continue;
        }
        eng::Object& cloud = assets.Instantiate(*model, GetScene(), &GetObject());
        cloud.SetActive(false);
        CloudObjects.emplace_back(cloud);
        // The template keeps the meshes it shares; the store need not hold the file.
        assets.Release(model);
    }
    return missing;
}

PoolingManager::Wrapper Clouds::SpawnCloud(eng::Vec3 position, eng::Quat rotation, int gridSlot) {
    if (!world_.random)
        return nullptr;
    eng::Random& random = *world_.random;
    // These three draws come before the template check, so a call without templates still advances
    // the shared random. Moving them would change what a given seed produces later in the run.
    const float jx = random.Range(-Jitter, Jitter);
    const float jz = random.Range(-Jitter, Jitter);
    const float h = random.Range(0.0f, ExtraHeight);
    if (CloudObjects.empty() || !world_.templatePools)
        return nullptr;
    const eng::Object* cloud =
        CloudObjects[static_cast<size_t>(random.Range(0, static_cast<int>(CloudObjects.size())))].Get();
    if (!cloud) {
        eng::Log::Warning("Clouds:: A cloud template has gone");
        return nullptr;
    }
    const int rowIndex = gridSlot / 3; // a grid of three columns
    const float column = static_cast<float>(gridSlot % 3), row = static_cast<float>(rowIndex);
    // Slot 0 sits at -17.5 in both x and z, slot 4 at the centre, and slot 5 (column 2, row 1) at
    // +17.5 in x and 0 in z, before jitter. The rotation turns the cloud only, not the grid.
    const eng::Vec3 at{position.x + column * GridSpacing - GridSpacing + jx, position.y + BaseHeight + h,
                       position.z + row * GridSpacing - GridSpacing + jz};
    return world_.templatePools->GetPrefabObject(*cloud, at, rotation);
}

} // namespace fq
