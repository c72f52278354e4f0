#pragma once
// The run's model tables and its clouds, as the scene that builds a run sets them up: one object
// carries the obstacle, tile and pick-up tables and the cloud spawner, each filled from the
// content build's indexes, and the world points at them.

#include <filesystem>
#include <string>
#include <vector>

namespace eng {
class AssetStore;
class Object;
} // namespace eng

namespace fq {

struct RunWorld;

// Adds the three tables and the clouds to `holder` and sets `world.obstacles`, `tiles`,
// `powerups` and `clouds`. Returns the entries that could not be filled, each also logged;
// empty when the built assets are complete.
std::vector<std::string> AddRunAssetTables(RunWorld& world, eng::Object& holder, eng::AssetStore& assets,
                                           const std::filesystem::path& assetsRoot);

} // namespace fq
