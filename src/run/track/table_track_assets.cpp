#include "run/track/table_track_assets.h"

#include "run/run_world.h"

// Built only with the asset tables and the cloud spawner; a program without them builds its track
// with the lookups' defaults (no models).
#if __has_include("run/assets/tile_prefabs.h") && __has_include(                                             \
                                                      "run/assets/obstacle_prefabs.h") &&                    \
                                                      __has_include("run/assets/powerup_prefabs.h") &&       \
                                                                    __has_include("run/scenery/clouds.h")
#define FQ_TRACK_HAS_TABLES 1
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/assets/powerup_prefabs.h"
#include "run/assets/tile_prefabs.h"
#include "run/scenery/clouds.h"
#include "services/pools/pooling_manager.h"
#else
#define FQ_TRACK_HAS_TABLES 0
#endif

namespace fq {

#if FQ_TRACK_HAS_TABLES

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
    RunWorld& world_;
};

} // namespace

#define FQ_TILE(call) return world_.tiles != nullptr ? world_.tiles->call : nullptr

AssetReference TableTrackAssets::StartTile() {
    return world_.tiles != nullptr ? world_.tiles->startTile : nullptr;
}
AssetReference TableTrackAssets::GetStraightTile(enCellTheme theme, enCellSubTheme subTheme, int variation) {
    FQ_TILE(GetStraightTile(theme, subTheme, variation));
}
AssetReference TableTrackAssets::GetStraightRaisedTile(enCellTheme theme, int variation) {
    FQ_TILE(GetStraightRaisedTile(theme, variation));
}
AssetReference TableTrackAssets::GetStraightTallTile(enCellTheme theme, int variation) {
    FQ_TILE(GetStraightTallTile(theme, variation));
}
AssetReference TableTrackAssets::GetBridgeTile(enCellTheme theme, int variation) {
    FQ_TILE(GetBridgeTile(theme, variation));
}
AssetReference TableTrackAssets::GetBridgeUnderTile(enCellTheme theme, int variation) {
    FQ_TILE(GetBridgeUnderTile(theme, variation));
}
AssetReference TableTrackAssets::GetEntranceTile(enCellTheme theme, int variation) {
    FQ_TILE(GetEntranceTile(theme, variation));
}
AssetReference TableTrackAssets::GetExitTile(enCellTheme theme, int variation) {
    FQ_TILE(GetExitTile(theme, variation));
}
AssetReference TableTrackAssets::GetJunctionTile(enCellTheme theme, int variation) {
    FQ_TILE(GetJunctionTile(theme, variation));
}
AssetReference TableTrackAssets::GetTurnRightTile(enCellTheme theme, int variation) {
    FQ_TILE(GetTurnRightTile(theme, variation));
}
AssetReference TableTrackAssets::GetTurnLeftTile(enCellTheme theme, int variation) {
    FQ_TILE(GetTurnLeftTile(theme, variation));
}
AssetReference TableTrackAssets::GetMegaRampStartTile(enCellTheme theme) {
    FQ_TILE(GetMegaRampStartTile(theme));
}
AssetReference TableTrackAssets::GetMegaRampHillTile(enCellTheme theme) {
    FQ_TILE(GetMegaRampHillTile(theme));
}
AssetReference TableTrackAssets::GetMegaRampEndTile(enCellTheme theme) {
    FQ_TILE(GetMegaRampEndTile(theme));
}

#undef FQ_TILE

AssetReference TableTrackAssets::CreateMeshForObstacleType(ZRObstacleType type, enCellTheme theme) {
    return world_.obstacles != nullptr ? world_.obstacles->CreateMeshForObstacleType(type, theme) : nullptr;
}
AssetReference TableTrackAssets::DynamicSwitch() {
    return world_.obstacles != nullptr ? world_.obstacles->dynamicSwitch : nullptr;
}
AssetReference TableTrackAssets::GetPowerupGameObject(PowerUpType type) {
    return world_.powerups != nullptr ? world_.powerups->GetPowerupGameObject(type) : nullptr;
}
PowerUpType TableTrackAssets::GetRandomPowerupIndexFromArray() {
    return world_.powerups != nullptr ? world_.powerups->GetRandomPowerupIndexFromArray()
                                      : TrackAssets::GetRandomPowerupIndexFromArray();
}
std::shared_ptr<WFManagedGameObject> TableTrackAssets::SpawnCloud(eng::Vec3 position, eng::Quat rotation,
                                                                  int slot) {
    return world_.clouds != nullptr ? world_.clouds->SpawnCloud(position, rotation, slot) : nullptr;
}

std::unique_ptr<TrackAssets> MakeTableTrackAssets(RunWorld& world) {
    return std::make_unique<TableTrackAssets>(world);
}

#else

std::unique_ptr<TrackAssets> MakeTableTrackAssets(RunWorld& /*world*/) {
    return nullptr;
}

#endif

} // namespace fq
