/*
 * Builds the run's model tables and clouds on one holder object, points the world at them, then
 * loads them all and merges their lists of unfilled entries into one.
 */
#include "run/assets/run_asset_tables.h"

#include "engine/scene/object.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/assets/powerup_prefabs.h"
#include "run/assets/tile_prefabs.h"
#include "run/run_world.h"
#include "run/scenery/clouds.h"

namespace fq {

std::vector<std::string> AddRunAssetTables(RunWorld& world, eng::Object& holder, eng::AssetStore& assets,
                                           const std::filesystem::path& assetsRoot) {
    world.obstacles = &holder.AddComponent<ObstaclePrefabs>(world);
    world.tiles = &holder.AddComponent<TilePrefabs>();
    world.powerups = &holder.AddComponent<PowerupPrefabs>(world);
    // The game's own list: event tokens come only from the seasonal event, never from a random
    // pick-up.
    world.powerups->excludeTheseFromRandomSpawn.push_back(PowerUpType::EventToken);
    world.clouds = &holder.AddComponent<Clouds>(world);
    std::vector<std::string> missing;
    // The braced list is evaluated left to right and in full before the first pass, so all four
    // loads run even if an early one reports gaps, and the result lists obstacles first, then
    // tiles, power-ups and clouds.
    for (const auto& list :
         {world.obstacles->LoadFromAssets(assetsRoot), world.tiles->LoadFromAssets(assetsRoot),
          world.powerups->LoadFromAssets(assetsRoot), world.clouds->LoadFromAssets(assets, assetsRoot)})
        missing.insert(missing.end(), list.begin(), list.end());
    return missing;
}

} // namespace fq
