#pragma once
// The models the track is made of, as the track builder, the cells and the special cells look
// them up: tile models by kind, theme and variation, obstacle, switch and pick-up models, and
// the clouds above each new cell. The scene connects these to its asset tables and cloud
// spawner; tests connect a small fixture. Every lookup answers "none" by default, and callers
// place nothing for none.

#include "engine/core/math.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/obstacle_type.h"
#include "run/levels/power_up_type.h"
#include "services/pools/asset_reference.h"

#include <memory>

namespace fq {

class WFManagedGameObject;

class TrackAssets {
public:
    virtual ~TrackAssets() = default;

    // --- Tile models.
    virtual AssetReference StartTile() { return nullptr; }
    virtual AssetReference GetStraightTile(enCellTheme, enCellSubTheme, int /*variation*/) { return nullptr; }
    virtual AssetReference GetStraightRaisedTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetStraightTallTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetBridgeTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetBridgeUnderTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetEntranceTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetExitTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetJunctionTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetTurnRightTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetTurnLeftTile(enCellTheme, int) { return nullptr; }
    virtual AssetReference GetMegaRampStartTile(enCellTheme) { return nullptr; }
    virtual AssetReference GetMegaRampHillTile(enCellTheme) { return nullptr; }
    virtual AssetReference GetMegaRampEndTile(enCellTheme) { return nullptr; }

    // --- Obstacles and switches.
    virtual AssetReference CreateMeshForObstacleType(ZRObstacleType, enCellTheme) { return nullptr; }
    virtual AssetReference DynamicSwitch() { return nullptr; }

    // --- Pick-ups.
    virtual AssetReference GetPowerupGameObject(PowerUpType) { return nullptr; }
    virtual PowerUpType GetRandomPowerupIndexFromArray() { return PowerUpType::Magnet; }

    // --- Clouds: a copy placed above `position` for one slot of the cell's 3-wide grid.
    virtual std::shared_ptr<WFManagedGameObject> SpawnCloud(eng::Vec3 /*position*/, eng::Quat /*rotation*/,
                                                            int /*slot*/) {
        return nullptr;
    }
};

} // namespace fq
