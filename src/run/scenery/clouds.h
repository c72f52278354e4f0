#pragma once
// The clouds high above the track. Each new cell asks for a few, one per slot of a three-by-two
// grid of 17.5-unit squares it names; each cloud is shifted a little at random within its square
// and lifted 24 to 29 units. Clouds are copies lent by the template pools; the cell that asked
// for one gives it back with PoolingManager::Recycle when it is released.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "services/pools/pooling_manager.h"

#include <filesystem>
#include <string>
#include <vector>

namespace eng {
class AssetStore;
class Object;
} // namespace eng

namespace fq {

struct RunWorld;

class Clouds final : public eng::Behaviour {
public:
    static constexpr float GridSpacing = 17.5f; // units between grid slots, in x and in z
    static constexpr float Jitter = 2.5f;       // at most this far off the slot's centre, in x and in z
    static constexpr float BaseHeight = 24.0f;  // units above the asked position
    static constexpr float ExtraHeight = 5.0f;  // and up to this much higher

    // Clouds come from the world's template pools and are placed by its random.
    explicit Clouds(RunWorld& world) : world_(world) {}

    // The cloud templates (inactive objects); a cloud copies one of them at random.
    std::vector<eng::Ref<eng::Object>> CloudObjects;

    // Makes one inactive template under this object for each cloud model that
    // models/scenery/index.json names. Returns the models it could not make, each also logged.
    std::vector<std::string> LoadFromAssets(eng::AssetStore& assets, const std::filesystem::path& assetsRoot);

    // A cloud for grid slot `gridSlot` (0 to 5: column slot % 3, row slot / 3, around `position`
    // with slot 4 over it); none when there is no template, no pool or no random.
    PoolingManager::Wrapper SpawnCloud(eng::Vec3 position, eng::Quat rotation, int gridSlot);

private:
    RunWorld& world_;
};

} // namespace fq
