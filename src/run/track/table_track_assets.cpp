/*
 * Answers the track's model lookups by passing them on to the world's tile, obstacle and pick-up
 * tables and its cloud spawner. Tile lookups that take arguments go through one template helper,
 * which tests for the table and then calls the member it was given; the rest make the same test
 * themselves. Nothing is kept besides the reference to the world, so a table added or removed
 * between calls counts from the next call on. The class is local, and callers get it from the
 * factory function as a TrackAssets.
 */
#include "run/track/table_track_assets.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/assets/powerup_prefabs.h"
#include "run/assets/tile_prefabs.h"
#include "run/run_world.h"
#include "run/scenery/clouds.h"
#include "services/pools/pooling_manager.h"

namespace fq {

namespace {

class TableTrackAssets final : public TrackAssets {
public:
    explicit TableTrackAssets(RunWorld& world) : world_(world) {}

    AssetReference StartTile() override;
    AssetReference GetStraightTile(enCellTheme theme, enCellSubTheme subTheme, int variation) override;
    AssetReference GetStraightRaisedTile(enCellTheme theme, int variation) override;
    AssetReference GetStraightTallTile(enCellTheme theme, int variation) override;
    AssetReference GetBridgeTile(enCellTheme theme, int variation) override;
    AssetReference GetBridgeUnderTile(enCellTheme theme, int variation) override;
    AssetReference GetEntranceTile(enCellTheme theme, int variation) override;
    AssetReference GetExitTile(enCellTheme theme, int variation) override;
    AssetReference GetJunctionTile(enCellTheme theme, int variation) override;
    AssetReference GetTurnRightTile(enCellTheme theme, int variation) override;
    AssetReference GetTurnLeftTile(enCellTheme theme, int variation) override;
    AssetReference GetMegaRampStartTile(enCellTheme theme) override;
    AssetReference GetMegaRampHillTile(enCellTheme theme) override;
    AssetReference GetMegaRampEndTile(enCellTheme theme) override;
    AssetReference CreateMeshForObstacleType(ZRObstacleType type, enCellTheme theme) override;
    AssetReference DynamicSwitch() override;
    AssetReference GetPowerupGameObject(PowerUpType type) override;
    PowerUpType GetRandomPowerupIndexFromArray() override;
    std::shared_ptr<WFManagedGameObject> SpawnCloud(eng::Vec3 position, eng::Quat rotation,
                                                    int slot) override;

private:
    // A tile table's lookup, or none without the table.
    template <class... Args, class... Given>
    AssetReference Tile(AssetReference (TilePrefabs::*lookup)(Args...) const, Given... given) const {
        // The lookup's parameter types and the given arguments are separate packs, so each is
        // deduced on its own and arguments may convert in the call. The member pointer is const,
        // so a lookup that changes the table does not fit. The null test comes before the member
        // pointer is applied.
        return world_.tiles != nullptr ? (world_.tiles->*lookup)(given...) : nullptr;
    }

    // The world must outlive this object, since its table pointers are read through this reference
    // at each lookup.
    RunWorld& world_;
};

} // namespace

AssetReference TableTrackAssets::StartTile() {
    // The start tile is a data member of the table and not a function, so it cannot go through
    // Tile and tests the pointer here.
    return world_.tiles != nullptr ? world_.tiles->startTile : nullptr;
}
AssetReference TableTrackAssets::GetStraightTile(enCellTheme theme, enCellSubTheme subTheme, int variation) {
    // The one tile lookup with a sub-theme: it passes three arguments where the others pass one or
    // two, which the packs in Tile allow.
    return Tile(&TilePrefabs::GetStraightTile, theme, subTheme, variation);
}
AssetReference TableTrackAssets::GetStraightRaisedTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetStraightRaisedTile, theme, variation);
}
AssetReference TableTrackAssets::GetStraightTallTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetStraightTallTile, theme, variation);
}
AssetReference TableTrackAssets::GetBridgeTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetBridgeTile, theme, variation);
}
AssetReference TableTrackAssets::GetBridgeUnderTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetBridgeUnderTile, theme, variation);
}
AssetReference TableTrackAssets::GetEntranceTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetEntranceTile, theme, variation);
}
AssetReference TableTrackAssets::GetExitTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetExitTile, theme, variation);
}
AssetReference TableTrackAssets::GetJunctionTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetJunctionTile, theme, variation);
}
AssetReference TableTrackAssets::GetTurnRightTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetTurnRightTile, theme, variation);
}
AssetReference TableTrackAssets::GetTurnLeftTile(enCellTheme theme, int variation) {
    return Tile(&TilePrefabs::GetTurnLeftTile, theme, variation);
}
AssetReference TableTrackAssets::GetMegaRampStartTile(enCellTheme theme) {
    return Tile(&TilePrefabs::GetMegaRampStartTile, theme);
}
AssetReference TableTrackAssets::GetMegaRampHillTile(enCellTheme theme) {
    return Tile(&TilePrefabs::GetMegaRampHillTile, theme);
}
AssetReference TableTrackAssets::GetMegaRampEndTile(enCellTheme theme) {
    return Tile(&TilePrefabs::GetMegaRampEndTile, theme);
}

AssetReference TableTrackAssets::CreateMeshForObstacleType(ZRObstacleType type, enCellTheme theme) {
    // Obstacle models depend on their own table, so a world with tiles but no obstacles still gets
    // its tile models and null here.
    return world_.obstacles != nullptr ? world_.obstacles->CreateMeshForObstacleType(type, theme) : nullptr;
}
AssetReference TableTrackAssets::DynamicSwitch() {
    return world_.obstacles != nullptr ? world_.obstacles->dynamicSwitch : nullptr;
}
AssetReference TableTrackAssets::GetPowerupGameObject(PowerUpType type) {
    return world_.powerups != nullptr ? world_.powerups->GetPowerupGameObject(type) : nullptr;
}
PowerUpType TableTrackAssets::GetRandomPowerupIndexFromArray() {
    // Without the table the base class picks, which gives Magnet. The qualified name is needed: a
    // plain call would come back to this override without end. GetPowerupGameObject answers null
    // in the same case, so that type then has no model.
    return world_.powerups != nullptr ? world_.powerups->GetRandomPowerupIndexFromArray()
                                      : TrackAssets::GetRandomPowerupIndexFromArray();
}
std::shared_ptr<WFManagedGameObject> TableTrackAssets::SpawnCloud(eng::Vec3 position, eng::Quat rotation,
                                                                  int slot) {
    // A null result reaches the cell's cloud loop, which adds nothing for that slot.
    return world_.clouds != nullptr ? world_.clouds->SpawnCloud(position, rotation, slot) : nullptr;
}

// The caller owns the result and can destroy it through the base type, whose destructor is
// virtual.
std::unique_ptr<TrackAssets> MakeTableTrackAssets(RunWorld& world) {
    return std::make_unique<TableTrackAssets>(world);
}

} // namespace fq
