#pragma once
// The obstacle table: which model an obstacle kind of the level content takes in a theme. Each
// entry is an asset reference that the asset pools lend copies of; a lookup only picks one (at
// random where a kind has alternatives) and never loads anything. The table is filled from the
// content build's indexes when the scene is built and is not changed afterwards, except for the
// three fields that remember the set the last lookup of each kind chose.

#include "engine/scene/behaviour.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/obstacle_type.h"
#include "services/pools/asset_reference.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fq {

struct RunWorld;

class ObstaclePrefabs final : public eng::Behaviour {
public:
    // Alternatives are drawn with the world's random; pre-warming lends from its asset pools.
    explicit ObstaclePrefabs(RunWorld& world) : world_(world) {}

    // A theme's generic obstacles (jumps, islands, blocks and the like).
    struct GenericPrefabs {
        std::vector<AssetReference> jumpObstacles; // JUMP_GENERIC_1 to _3, capped at the last
        AssetReference dynamicJumpObstacle, stackableObstacle, islandLeftObstacle, islandRightObstacle,
            islandCentreObstacle, slideObstacle, threeLaneObstacle, blockObstacle, blockObstacleLeft,
            blockObstacleRight, collapsibleObstacle, dynamicBlockObstacle;
    };
    // The second art of a theme's jumps and blocks.
    struct SubGenericPrefabs {
        std::vector<AssetReference> jumpObstacles;
        AssetReference threeLaneObstacle, blockObstacle;
    };
    // Long vehicles, by how many lanes or lengths they take; each an array of alternatives.
    struct GenericVehicles {
        std::vector<AssetReference> vehicle, vehicleSafe, vehicleSingle, vehicleDouble, vehicleTriple,
            vehicleQuadruple, vehicleQuintuple, vehicleSextuple, vehicleSeptuple;
        AssetReference vehicleWallRun;
    };

    // Enemies.
    AssetReference enemy, enemyBrute;
    std::vector<AssetReference> enemyWacky;
    // Vehicles and towers.
    AssetReference van, car, watchTower, watchTowerCollapsible;
    // Pads.
    AssetReference boostPad, boostPadx2, boostPadx3, slowPad, slowPadx2, slowPadx3, springboard;
    AssetReference megaRampBillboard, armyBaseCoolingUnit, rollingBarrel, lightningStrike, suburbInteriorDoor;
    AssetReference dynamicSwitch; // the model of every dynamic switch
    // Ramps and platforms.
    AssetReference rampSingleLane, rampDoubleLane, rampTripleLane;
    AssetReference platformSingle, platformDouble, platformTriple, platformQuadruple, platformSingleInvisible;
    // Containers outside the army base, each an array of alternatives.
    std::vector<AssetReference> containerOpenSingle, containerOpenDouble, containerOpenTriple,
        containerOpenQuadruple, containerClosedSingle, containerClosedDouble, containerClosedTriple,
        containerClosedQuadruple;
    AssetReference containerClosedWallRun;
    // The army base's containers.
    AssetReference containerOpenSingleArmy, containerOpenDoubleArmy, containerOpenTripleArmy,
        containerOpenQuadrupleArmy, containerClosedSingleArmy, containerClosedDoubleArmy,
        containerClosedTripleArmy, containerClosedQuadrupleArmy, containerClosedWallRunArmy;
    // Smashables and doors.
    AssetReference smashableAmmo, smashableCrate, smashableDoor;
    AssetReference slidingDoor, slidingDoorHorizontalLeft, slidingDoorHorizontalRight, slidingDoorVerticalTop,
        slidingDoorVerticalBottom;
    // Portals.
    AssetReference portalSingleLaneSuburb, portalSingleLaneForest, portalSingleLaneRobotBase,
        portalAllLaneSuburb, portalAllLaneRobotBase, portalAllLaneForest;
    AssetReference wallRunningArrowsLeft, wallRunningArrowsRight;
    // Roofs.
    AssetReference suburbRoofSlide, suburbRoofBlock, suburbRoofBlockLeft, suburbRoofBlockRight,
        suburbRoofBlockCentre, suburbRoofAllLanes, suburbRoofStickOutBit, suburbRoofStickOutBitThreeLane,
        suburbRoofStickOutBitThreeLaneDouble;
    std::vector<AssetReference> suburbRoofJumps; // ROOF_JUMP_1 and _2: elements 0 and 1
    // Railings and stairs.
    AssetReference railingFront1, railingFront2, railingFront3;
    AssetReference railingSide1, railingSide2, railingSide3, railingSide4, railingSide5, railingSide6,
        railingSide7, railingSide8, railingSide9;
    AssetReference stairsWall1, stairsWall2, stairsWall3;

    // Themed sets.
    GenericPrefabs suburbGenerics, forestGenerics, armyBaseGenerics;
    SubGenericPrefabs suburbSubGenerics, forestSubGenerics;
    GenericVehicles lorryGenerics, rvGenerics;

    // The set the last lookup of each kind chose (nullptr before the first).
    const GenericPrefabs* themedSet = nullptr;
    const SubGenericPrefabs* themedSubSet = nullptr;
    const GenericVehicles* themedVehicleSet = nullptr;

    // Fills every entry from models/obstacles/index.json and, for the enemies and smashables the
    // obstacle index lacks, models/creatures/index.json. Returns the entries it could not fill
    // ("ObstaclePrefabs.forestGenerics.jumpObstacles"), each also logged; empty when complete.
    std::vector<std::string> LoadFromAssets(const std::filesystem::path& assetsRoot);

    // The model of an obstacle kind in a theme; none for a kind that has no model (the caller
    // places nothing). A value outside the enumeration logs an error and gives the watch tower.
    AssetReference CreateMeshForObstacleType(ZRObstacleType type, enCellTheme theme);
    AssetReference GetThemedGenericObstacle(ZRObstacleType type, enCellTheme theme);
    AssetReference GetThemedSubGenericObstacle(ZRObstacleType type, enCellTheme theme);
    AssetReference GetRandomLorryRV(ZRObstacleType type, enCellTheme theme);

    // Lends and at once gives back one copy of every model that any kind reaches in any theme, so
    // that each model's pool holds a loaded copy (one random alternative per kind and theme).
    void CreateInitialObstacles();

private:
    RunWorld& world_;
};

} // namespace fq
