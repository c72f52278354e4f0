/*
 * Holds the models for the track's obstacles and picks one for an obstacle kind and cell theme.
 * LoadFromAssets fills single slots, lists and themed sets from two content indexes and returns
 * the names it could not fill. CreateMeshForObstacleType is the way in for lookups: it answers
 * plain kinds itself and passes themed ones to the generic, sub-generic and long-vehicle helpers,
 * each of which first points its themed set member at the set for the theme.
 * CreateInitialObstacles runs that lookup over the kinds and themes to warm the pools, so loading
 * has to come first.
 */
#include "run/assets/obstacle_prefabs.h"

#include "engine/core/log.h"
#include "run/assets/asset_index.h"
#include "run/assets/pick.h"
#include "run/run_world.h"
#include "services/pools/wf_pooling_manager.h"

namespace fq {

namespace {

using Ref = AssetReference ObstaclePrefabs::*;
using List = std::vector<AssetReference> ObstaclePrefabs::*;

// Ties a slot name in the index to the member it fills, so that one loop can load plain slots
// without a line of code for each.
struct SingleSlot {
    const char* name;
    Ref field;
};
// The same for members that hold several models. `minimum` is the number of files the lookups
// count on; with fewer, the slot is reported as missing but keeps what it has.
struct ListSlot {
    const char* name;
    List field;
    size_t minimum = 1;
};

// The member's name is also the slot's name, by way of the # operator. Renaming a member therefore
// changes the key looked up in index.json, and the two must change together.
#define FQ_SLOT(field)                                                                                       \
    SingleSlot {                                                                                             \
#field, &ObstaclePrefabs::field                                                                      \
    }
// A new member with one model needs an entry here; otherwise LoadFromAssets neither fills it nor
// reports it as missing. Members of the themed sets are not listed, as the Fill functions below
// load them.
const SingleSlot kSingles[] = {
    FQ_SLOT(enemy),
    FQ_SLOT(enemyBrute),
    FQ_SLOT(van),
    FQ_SLOT(car),
    FQ_SLOT(watchTower),
    FQ_SLOT(watchTowerCollapsible),
    FQ_SLOT(boostPad),
    FQ_SLOT(boostPadx2),
    FQ_SLOT(boostPadx3),
    FQ_SLOT(slowPad),
    FQ_SLOT(slowPadx2),
    FQ_SLOT(slowPadx3),
    FQ_SLOT(springboard),
    FQ_SLOT(megaRampBillboard),
    FQ_SLOT(armyBaseCoolingUnit),
    FQ_SLOT(rollingBarrel),
    FQ_SLOT(lightningStrike),
    FQ_SLOT(suburbInteriorDoor),
    FQ_SLOT(dynamicSwitch),
    FQ_SLOT(rampSingleLane),
    FQ_SLOT(rampDoubleLane),
    FQ_SLOT(rampTripleLane),
    FQ_SLOT(platformSingle),
    FQ_SLOT(platformDouble),
    FQ_SLOT(platformTriple),
    FQ_SLOT(platformQuadruple),
    FQ_SLOT(platformSingleInvisible),
    FQ_SLOT(containerClosedWallRun),
    FQ_SLOT(containerOpenSingleArmy),
    FQ_SLOT(containerOpenDoubleArmy),
    FQ_SLOT(containerOpenTripleArmy),
    FQ_SLOT(containerOpenQuadrupleArmy),
    FQ_SLOT(containerClosedSingleArmy),
    FQ_SLOT(containerClosedDoubleArmy),
    FQ_SLOT(containerClosedTripleArmy),
    FQ_SLOT(containerClosedQuadrupleArmy),
    FQ_SLOT(containerClosedWallRunArmy),
    FQ_SLOT(smashableAmmo),
    FQ_SLOT(smashableCrate),
    FQ_SLOT(smashableDoor),
    FQ_SLOT(slidingDoor),
    FQ_SLOT(slidingDoorHorizontalLeft),
    FQ_SLOT(slidingDoorHorizontalRight),
    FQ_SLOT(slidingDoorVerticalTop),
    FQ_SLOT(slidingDoorVerticalBottom),
    FQ_SLOT(portalSingleLaneSuburb),
    FQ_SLOT(portalSingleLaneForest),
    FQ_SLOT(portalSingleLaneRobotBase),
    FQ_SLOT(portalAllLaneSuburb),
    FQ_SLOT(portalAllLaneRobotBase),
    FQ_SLOT(portalAllLaneForest),
    FQ_SLOT(wallRunningArrowsLeft),
    FQ_SLOT(wallRunningArrowsRight),
    FQ_SLOT(suburbRoofSlide),
    FQ_SLOT(suburbRoofBlock),
    FQ_SLOT(suburbRoofBlockLeft),
    FQ_SLOT(suburbRoofBlockRight),
    FQ_SLOT(suburbRoofBlockCentre),
    FQ_SLOT(suburbRoofAllLanes),
    FQ_SLOT(suburbRoofStickOutBit),
    FQ_SLOT(suburbRoofStickOutBitThreeLane),
    FQ_SLOT(suburbRoofStickOutBitThreeLaneDouble),
    FQ_SLOT(railingFront1),
    FQ_SLOT(railingFront2),
    FQ_SLOT(railingFront3),
    FQ_SLOT(railingSide1),
    FQ_SLOT(railingSide2),
    FQ_SLOT(railingSide3),
    FQ_SLOT(railingSide4),
    FQ_SLOT(railingSide5),
    FQ_SLOT(railingSide6),
    FQ_SLOT(railingSide7),
    FQ_SLOT(railingSide8),
    FQ_SLOT(railingSide9),
    FQ_SLOT(stairsWall1),
    FQ_SLOT(stairsWall2),
    FQ_SLOT(stairsWall3),
};
#undef FQ_SLOT

// Takes the minimum as well, since a list read by fixed position needs more files than one that is
// drawn from at random.
#define FQ_LIST(field, minimum)                                                                              \
    ListSlot {                                                                                               \
#field, &ObstaclePrefabs::field, minimum                                                             \
    }
// Lists with a minimum of 1 are drawn from at random, so a single file will do for them.
const ListSlot kLists[] = {
    FQ_LIST(enemyWacky, 1),
    FQ_LIST(containerOpenSingle, 1),
    FQ_LIST(containerOpenDouble, 1),
    FQ_LIST(containerOpenTriple, 1),
    FQ_LIST(containerOpenQuadruple, 1),
    FQ_LIST(containerClosedSingle, 1),
    FQ_LIST(containerClosedDouble, 1),
    FQ_LIST(containerClosedTriple, 1),
    FQ_LIST(containerClosedQuadruple, 1),
    FQ_LIST(suburbRoofJumps, 2), // ROOF_JUMP_1 and _2 take one each
};
#undef FQ_LIST

// Loads one theme's full set. `read` already carries the set's prefix, so "jumpObstacles" here
// means "sets/forestGenerics/jumpObstacles" for the forest. It is passed by value, but its copies
// share one list of missing names.
void FillGenerics(ObstaclePrefabs::GenericPrefabs& set, AssetSlotReader read) {
    // The default minimum of 1 is enough although three jump kinds read this list, because those
    // lookups clamp their position to the last model.
    set.jumpObstacles = read.Array("jumpObstacles");
    set.dynamicJumpObstacle = read.Single("dynamicJumpObstacle");
    set.stackableObstacle = read.Single("stackableObstacle");
    set.islandLeftObstacle = read.Single("islandLeftObstacle");
    set.islandRightObstacle = read.Single("islandRightObstacle");
    set.islandCentreObstacle = read.Single("islandCentreObstacle");
    set.slideObstacle = read.Single("slideObstacle");
    set.threeLaneObstacle = read.Single("threeLaneObstacle");
    set.blockObstacle = read.Single("blockObstacle");
    set.blockObstacleLeft = read.Single("blockObstacleLeft");
    set.blockObstacleRight = read.Single("blockObstacleRight");
    set.collapsibleObstacle = read.Single("collapsibleObstacle");
    set.dynamicBlockObstacle = read.Single("dynamicBlockObstacle");
}

// The smaller second set of a theme. It has just the three slots that GetThemedSubGenericObstacle
// can return.
void FillSubGenerics(ObstaclePrefabs::SubGenericPrefabs& set, AssetSlotReader read) {
    set.jumpObstacles = read.Array("jumpObstacles");
    set.threeLaneObstacle = read.Single("threeLaneObstacle");
    set.blockObstacle = read.Single("blockObstacle");
}

// Long vehicles by size. Each size is a list to draw from, except the wall-run vehicle, which is
// one model.
void FillVehicles(ObstaclePrefabs::GenericVehicles& set, AssetSlotReader read) {
    set.vehicle = read.Array("vehicle");
    set.vehicleSafe = read.Array("vehicleSafe");
    set.vehicleSingle = read.Array("vehicleSingle");
    set.vehicleDouble = read.Array("vehicleDouble");
    set.vehicleTriple = read.Array("vehicleTriple");
    set.vehicleQuadruple = read.Array("vehicleQuadruple");
    set.vehicleQuintuple = read.Array("vehicleQuintuple");
    set.vehicleSextuple = read.Array("vehicleSextuple");
    set.vehicleSeptuple = read.Array("vehicleSeptuple");
    set.vehicleWallRun = read.Single("vehicleWallRun");
}

// Element `index` of the array, never past its last one.
AssetReference Capped(const std::vector<AssetReference>& list, int index) {
    // With two models, positions 0, 1 and 2 give the first, the second and the second again.
    return ClampedElement(list, index);
}

} // namespace

// Fills the whole table and returns the names of slots without enough models, such as
// "ObstaclePrefabs.forestGenerics.slideObstacle". An unreadable index does not stop the load: its
// slots come out empty and are listed. Each call makes new reference objects, and since the pools
// key on those objects, a second load would not match what was pooled after the first.
std::vector<std::string> ObstaclePrefabs::LoadFromAssets(const std::filesystem::path& assetsRoot) {
    const AssetIndex obstacles = AssetIndex::Read(assetsRoot, "models/obstacles");
    const AssetIndex creatures = AssetIndex::Read(assetsRoot, "models/creatures");
    std::vector<std::string> missing;
    // Each plain slot is looked for under "slots/" in the obstacle index first and then at the top
    // level of the creature index. For `enemy` that means "slots/enemy" and then "enemy". A name
    // present in both comes from the obstacles.
    AssetSlotReader main("ObstaclePrefabs", {{&obstacles, "slots/"}, {&creatures, ""}}, missing);
    for (const SingleSlot& slot : kSingles)
        this->*slot.field = main.Single(slot.name);
    for (const ListSlot& slot : kLists)
        this->*slot.field = main.Array(slot.name, slot.minimum);

    // Builds a reader limited to one named set. For "rvGenerics" it searches only
    // "sets/rvGenerics/" of the obstacle index and logs as "ObstaclePrefabs.rvGenerics". The
    // reader points into this function's local indexes and list, so it must not be kept after the
    // load.
    auto set = [&](const char* name) {
        return AssetSlotReader(std::string("ObstaclePrefabs.") + name,
                               {{&obstacles, std::string("sets/") + name + "/"}}, missing);
    };
    // Three themes have full generic sets but only two have sub-generic ones, and the vehicles
    // come as lorries and RVs instead of by theme. The lookups below choose between them on the
    // same lines.
    FillGenerics(suburbGenerics, set("suburbGenerics"));
    FillGenerics(forestGenerics, set("forestGenerics"));
    FillGenerics(armyBaseGenerics, set("armyBaseGenerics"));
    FillSubGenerics(suburbSubGenerics, set("suburbSubGenerics"));
    FillSubGenerics(forestSubGenerics, set("forestSubGenerics"));
    FillVehicles(lorryGenerics, set("lorryGenerics"));
    FillVehicles(rvGenerics, set("rvGenerics"));
    // These record the set used by the latest themed lookup. They are cleared because no lookup
    // has been made on the new content yet; each helper sets its own before reading it.
    themedSet = nullptr;
    themedSubSet = nullptr;
    themedVehicleSet = nullptr;
    return missing;
}

// Returns the model for a kind, or an empty reference where the kind has none or its slot was not
// filled, so callers must test the result. Despite the name it creates nothing: it hands out the
// table's references, and the pools make the objects. Kinds backed by a list may give a different
// model on each call.
AssetReference ObstaclePrefabs::CreateMeshForObstacleType(ZRObstacleType type, enCellTheme theme) {
    using T = ZRObstacleType;
    eng::Random* random = world_.random;
    // Used by the container kinds only. The portals and the themed helpers work out their own
    // choice from `theme`.
    const bool army = IsArmyTheme(theme);
    switch (type) {
    case T::BARREL_ROLLING:
        return rollingBarrel;
    case T::BLOCK_COOLING_UNIT:
        return armyBaseCoolingUnit;
    // Themed kinds are listed one by one, and each needs a matching case in the helper as well: a
    // kind added only here would fall to the helper's default and come back empty without a log
    // line.
    case T::BLOCK_GENERIC:
    case T::BLOCK_GENERIC_DYNAMIC:
    case T::BLOCK_GENERIC_LEFT:
    case T::BLOCK_GENERIC_RIGHT:
    case T::COLLAPSE_GENERIC:
    case T::FULL_WIDTH_GENERIC:
    case T::ISLAND_CENTRE:
    case T::ISLAND_LEFT:
    case T::ISLAND_RIGHT:
    case T::JUMP_GENERIC_1:
    case T::JUMP_GENERIC_2:
    case T::JUMP_GENERIC_3:
    case T::JUMP_GENERIC_DYNAMIC:
    case T::SLIDE_GENERIC:
    case T::STACKABLE_GENERIC:
        return GetThemedGenericObstacle(type, theme);
    case T::BLOCK_SUB:
    case T::FULL_WIDTH_SUB:
    case T::JUMP_SUB_1:
    case T::JUMP_SUB_2:
    case T::JUMP_SUB_3:
        return GetThemedSubGenericObstacle(type, theme);
    // The army look has one model per size, while other themes draw from a list. The number in the
    // kind does not match the slot's word throughout: 1, 2, 4 and 6 stand for single, double,
    // triple and quadruple, so CONTAINER_C_4 in the suburb draws from containerClosedTriple.
    case T::CONTAINER_C_1:
        return army ? containerClosedSingleArmy : RandomOf(containerClosedSingle, random);
    case T::CONTAINER_C_2:
        return army ? containerClosedDoubleArmy : RandomOf(containerClosedDouble, random);
    case T::CONTAINER_C_4:
        return army ? containerClosedTripleArmy : RandomOf(containerClosedTriple, random);
    case T::CONTAINER_C_6:
        return army ? containerClosedQuadrupleArmy : RandomOf(containerClosedQuadruple, random);
    case T::CONTAINER_O_1:
        return army ? containerOpenSingleArmy : RandomOf(containerOpenSingle, random);
    case T::CONTAINER_O_2:
        return army ? containerOpenDoubleArmy : RandomOf(containerOpenDouble, random);
    case T::CONTAINER_O_4:
        return army ? containerOpenTripleArmy : RandomOf(containerOpenTriple, random);
    case T::CONTAINER_O_6:
        return army ? containerOpenQuadrupleArmy : RandomOf(containerOpenQuadruple, random);
    case T::CONTAINER_WALLRUN:
        return army ? containerClosedWallRunArmy : containerClosedWallRun;
    case T::ENEMY_BRUTE:
        return enemyBrute;
    case T::ENEMY_NORMAL:
        return enemy;
    case T::ENEMY_WACKY:
        return RandomOf(enemyWacky, random);
    case T::LIGHTNING_STRIKE:
        return lightningStrike;
    case T::MEGA_RAMP_BILLBOARD:
        return megaRampBillboard;
    // Platforms follow the same numbering as the containers, with 4 for triple and 6 for
    // quadruple, but look alike in each theme.
    case T::PLATFORM_1:
        return platformSingle;
    case T::PLATFORM_2:
        return platformDouble;
    case T::PLATFORM_4:
        return platformTriple;
    case T::PLATFORM_6:
        return platformQuadruple;
    case T::PLATFORM_1_INVISIBLE:
        return platformSingleInvisible;
    // Portals compare with ArmyBase itself, not with the army flag above, so a theme that is
    // neither Forest nor ArmyBase gets the suburb portal.
    case T::PORTAL_SINGLE_LANE:
        if (theme == enCellTheme::Forest)
            return portalSingleLaneForest;
        return theme == enCellTheme::ArmyBase ? portalSingleLaneRobotBase : portalSingleLaneSuburb;
    case T::PORTAL_ALL_LANES:
        if (theme == enCellTheme::Forest)
            return portalAllLaneForest;
        return theme == enCellTheme::ArmyBase ? portalAllLaneRobotBase : portalAllLaneSuburb;
    case T::RAILING_FRONT_1:
        return railingFront1;
    case T::RAILING_FRONT_2:
        return railingFront2;
    case T::RAILING_FRONT_3:
        return railingFront3;
    case T::RAILING_SIDE_1:
        return railingSide1;
    case T::RAILING_SIDE_2:
        return railingSide2;
    case T::RAILING_SIDE_3:
        return railingSide3;
    case T::RAILING_SIDE_4:
        return railingSide4;
    case T::RAILING_SIDE_5:
        return railingSide5;
    case T::RAILING_SIDE_6:
        return railingSide6;
    case T::RAILING_SIDE_7:
        return railingSide7;
    case T::RAILING_SIDE_8:
        return railingSide8;
    case T::RAILING_SIDE_9:
        return railingSide9;
    // Ramp heights map to lane names: low is the single-lane model, mid the double and high the
    // triple.
    case T::RAMP_HIGH:
        return rampTripleLane;
    case T::RAMP_LOW:
        return rampSingleLane;
    case T::RAMP_MID:
        return rampDoubleLane;
    case T::ROOF_3_LANE:
        return suburbRoofAllLanes;
    case T::ROOF_BLOCK:
        return suburbRoofBlock;
    case T::ROOF_BLOCK_CENTRE:
        return suburbRoofBlockCentre;
    case T::ROOF_BLOCK_LEFT:
        return suburbRoofBlockLeft;
    case T::ROOF_BLOCK_RIGHT:
        return suburbRoofBlockRight;
    // Fewer than two roof jumps in the content: a kind without its model gives none.
    case T::ROOF_JUMP_1:
        // The two roof jumps are separate kinds, so positions are checked here and not clamped:
        // with one model in the list, ROOF_JUMP_1 gets it and ROOF_JUMP_2 gets nothing, not the
        // same model again.
        return !suburbRoofJumps.empty() ? suburbRoofJumps[0] : nullptr;
    case T::ROOF_JUMP_2:
        return suburbRoofJumps.size() > 1 ? suburbRoofJumps[1] : nullptr;
    case T::ROOF_SLIDE:
        return suburbRoofSlide;
    case T::ROOF_STICK_OUT_BIT:
        return suburbRoofStickOutBit;
    case T::ROOF_STICK_OUT_BIT_3LANE:
        return suburbRoofStickOutBitThreeLane;
    case T::ROOF_STICK_OUT_BIT_3LANE_DOUBLE:
        return suburbRoofStickOutBitThreeLaneDouble;
    case T::SLIDING_DOOR:
        return slidingDoor;
    case T::SLIDING_DOOR_HORI_LEFT:
        return slidingDoorHorizontalLeft;
    case T::SLIDING_DOOR_HORI_RIGHT:
        return slidingDoorHorizontalRight;
    case T::SLIDING_DOOR_VERT_BOTTOM:
        return slidingDoorVerticalBottom;
    case T::SLIDING_DOOR_VERT_TOP:
        return slidingDoorVerticalTop;
    case T::SMASHABLE_AMMO:
        return smashableAmmo;
    case T::SMASHABLE_DOOR:
        return smashableDoor;
    // These kinds return an empty reference without logging an error, and the pre-warm passes over
    // them.
    case T::SMASHABLE_CRATE:
    case T::STAIRS_PLATFORM_1:
    case T::STAIRS_PLATFORM_2:
    case T::STAIRS_PLATFORM_3:
        return nullptr;
    case T::SPEED_BOOST:
        return boostPad;
    case T::SPEED_BOOST_DOUBLE:
        return boostPadx2;
    case T::SPEED_BOOST_TRIPLE:
        return boostPadx3;
    case T::SPEED_DECREASE:
        return slowPad;
    case T::SPEED_DECREASE_DOUBLE:
        return slowPadx2;
    case T::SPEED_DECREASE_TRIPLE:
        return slowPadx3;
    case T::SPRING:
        return springboard;
    case T::STAIRS_WALL_1:
        return stairsWall1;
    case T::STAIRS_WALL_2:
        return stairsWall2;
    case T::STAIRS_WALL_3:
        return stairsWall3;
    case T::SUBURB_DOOR:
        return suburbInteriorDoor;
    case T::VEHICLE_CAR_1:
        return car;
    case T::VEHICLE_VAN_1:
        return van;
    // The theme decides between lorries and RVs, and the helper then draws within the size.
    case T::VEHICLE_LONG_0:
    case T::VEHICLE_LONG_1:
    case T::VEHICLE_LONG_2:
    case T::VEHICLE_LONG_3:
    case T::VEHICLE_LONG_4:
    case T::VEHICLE_LONG_5:
    case T::VEHICLE_LONG_6:
    case T::VEHICLE_LONG_7:
    case T::VEHICLE_LONG_SAFE:
    case T::VEHICLE_LONG_WALLRUN:
        return GetRandomLorryRV(type, theme);
    case T::WALL_RUNNING_ARROWS_LEFT:
        return wallRunningArrowsLeft;
    case T::WALL_RUNNING_ARROWS_RIGHT:
        return wallRunningArrowsRight;
    case T::WATCHTOWER:
        return watchTower;
    case T::WATCHTOWER_COLLAPSE:
        return watchTowerCollapsible;
    }
    // Reached only by a value with no case above. The switch has no default label, so a compiler
    // that warns about unhandled enum values can point out a new kind. At run time the error names
    // the kind and a watch tower appears in its place.
    eng::Log::Error("Cannot create mesh for type {0}", EnumNamesOf(type).NameOrNumber(type));
    return watchTower;
}

// Picks the set by theme first and then the slot by kind, so the same kind gives each theme's own
// version of an obstacle. A slot left empty in the chosen set comes back empty; no other theme's
// model is tried.
AssetReference ObstaclePrefabs::GetThemedGenericObstacle(ZRObstacleType type, enCellTheme theme) {
    using T = ZRObstacleType;
    // The army test comes first, then Forest, and whatever is left uses the suburb set, so a new
    // theme gets suburb models until it has a branch here.
    themedSet = IsArmyTheme(theme)             ? &armyBaseGenerics
                : theme == enCellTheme::Forest ? &forestGenerics
                                               : &suburbGenerics;
    const GenericPrefabs& set = *themedSet;
    switch (type) {
    case T::BLOCK_GENERIC:
        return set.blockObstacle;
    case T::BLOCK_GENERIC_DYNAMIC:
        return set.dynamicBlockObstacle;
    case T::BLOCK_GENERIC_LEFT:
        return set.blockObstacleLeft;
    case T::BLOCK_GENERIC_RIGHT:
        return set.blockObstacleRight;
    case T::COLLAPSE_GENERIC:
        return set.collapsibleObstacle;
    case T::FULL_WIDTH_GENERIC:
        return set.threeLaneObstacle;
    case T::ISLAND_CENTRE:
        return set.islandCentreObstacle;
    case T::ISLAND_LEFT:
        return set.islandLeftObstacle;
    case T::ISLAND_RIGHT:
        return set.islandRightObstacle;
    case T::JUMP_GENERIC_1:
        // The three jump kinds are positions 0 to 2 of one list. If a theme has only two models,
        // JUMP_GENERIC_3 repeats the second one.
        return Capped(set.jumpObstacles, 0);
    case T::JUMP_GENERIC_2:
        return Capped(set.jumpObstacles, 1);
    case T::JUMP_GENERIC_3:
        return Capped(set.jumpObstacles, 2);
    case T::JUMP_GENERIC_DYNAMIC:
        return set.dynamicJumpObstacle;
    case T::SLIDE_GENERIC:
        return set.slideObstacle;
    case T::STACKABLE_GENERIC:
        return set.stackableObstacle;
    // Kinds outside the generic group end here and give an empty reference.
    default:
        return nullptr;
    }
}

AssetReference ObstaclePrefabs::GetThemedSubGenericObstacle(ZRObstacleType type, enCellTheme theme) {
    using T = ZRObstacleType;
    // The army base has no second art of its own: it borrows the suburb's.
    themedSubSet = theme == enCellTheme::Forest ? &forestSubGenerics : &suburbSubGenerics;
    // Bound after the member is set, since the member is null following a load and dereferencing
    // it earlier would be undefined.
    const SubGenericPrefabs& set = *themedSubSet;
    switch (type) {
    case T::BLOCK_SUB:
        return set.blockObstacle;
    case T::FULL_WIDTH_SUB:
        return set.threeLaneObstacle;
    // Clamped like the generic jumps: with a single model all three kinds look the same.
    case T::JUMP_SUB_1:
        return Capped(set.jumpObstacles, 0);
    case T::JUMP_SUB_2:
        return Capped(set.jumpObstacles, 1);
    case T::JUMP_SUB_3:
        return Capped(set.jumpObstacles, 2);
    default:
        return nullptr;
    }
}

// Picks a long vehicle of the wanted size for the theme. VEHICLE_LONG_3 in the forest, for
// example, draws at random from rvGenerics.vehicleTriple.
AssetReference ObstaclePrefabs::GetRandomLorryRV(ZRObstacleType type, enCellTheme theme) {
    using T = ZRObstacleType;
    eng::Random* random = world_.random;
    // Only the forest has RVs; the suburb and the army base share the lorries.
    themedVehicleSet = theme == enCellTheme::Forest ? &rvGenerics : &lorryGenerics;
    const GenericVehicles& set = *themedVehicleSet;
    switch (type) {
    // The kind's number runs one to one with the size words from 1, single, up to 7, septuple; 0
    // is the plain `vehicle` list.
    case T::VEHICLE_LONG_0:
        return RandomOf(set.vehicle, random);
    case T::VEHICLE_LONG_1:
        return RandomOf(set.vehicleSingle, random);
    case T::VEHICLE_LONG_2:
        return RandomOf(set.vehicleDouble, random);
    case T::VEHICLE_LONG_3:
        return RandomOf(set.vehicleTriple, random);
    case T::VEHICLE_LONG_4:
        return RandomOf(set.vehicleQuadruple, random);
    case T::VEHICLE_LONG_5:
        return RandomOf(set.vehicleQuintuple, random);
    case T::VEHICLE_LONG_6:
        return RandomOf(set.vehicleSextuple, random);
    case T::VEHICLE_LONG_7:
        return RandomOf(set.vehicleSeptuple, random);
    case T::VEHICLE_LONG_SAFE:
        return RandomOf(set.vehicleSafe, random);
    // A single model, so there is no draw and repeated calls give the same reference.
    case T::VEHICLE_LONG_WALLRUN:
        return set.vehicleWallRun;
    default:
        return nullptr;
    }
}

// Puts objects into the pools ahead of time, so that the first obstacles of a run need not wait
// for their models to be built. Without pools it logs a warning and does nothing. It needs a
// filled table: before LoadFromAssets the lookups have nothing from the content to return.
void ObstaclePrefabs::CreateInitialObstacles() {
    WFPoolingManager* pools = world_.assetPools;
    if (!pools) {
        eng::Log::Warning("ObstaclePrefabs:: No asset pools to pre-warm");
        return;
    }
    // Walks each pair of kind and theme by number, which relies on both enums counting up from 0
    // without gaps; a number with no case would log an error and warm a watch tower. Each object
    // is recycled as soon as it is made, so it is back in the pool before the next pair asks. A
    // kind with a random list warms one draw per theme, so some of its models may stay cold.
    for (int kind = 0; kind < kObstacleTypeCount; ++kind)
        for (int theme = 0; theme < kCellThemeCount; ++theme)
            if (const AssetReference model = CreateMeshForObstacleType(static_cast<ZRObstacleType>(kind),
                                                                       static_cast<enCellTheme>(theme)))
                pools->RecycleObject(pools->CreateObject(model));
}

} // namespace fq
