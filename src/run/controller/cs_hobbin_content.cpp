// What goes on a cell once it is among the front cells: its tile model, coins, pick-ups,
// obstacles with their coins, and dynamic switches. Work that needs a pooled copy waits on the
// copy's handle; every such call holds the cell's life token and does nothing once the cell has
// been released.

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "player/powerups/power_up_object.h"
#include "player/runner/game_player.h"
#include "run/coins/coin_curve_generator.h"
#include "run/coins/game_coin_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/obstacles/wf_dynamic_obstacle_switch.h"
#include "run/obstacles/zr_obstacle.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "run/track/track_assets.h"
#include "run/track/track_geometry.h"
#include "state/game_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

// Where the cell's content is placed: its model's transform once the copy exists, else the
// cell's own place and direction.
struct Placement {
    // The three fields describe the same transform; the matrix also carries the model's scale, or
    // scale 1 when the cell's own place is used.
    eng::Vec3 position;
    eng::Quat rotation;
    eng::Mat4 matrix;
};

Placement PlacementOf(const stCell& cell) {
    // Two checks are needed: a cell may have no model handle yet, or a handle whose copy has not
    // loaded.
    if (cell.CellModel() != nullptr)
        if (eng::Object* model = cell.CellModel()->Object())
            return {model->Position(), model->Rotation(), model->LocalToWorld()};
    const eng::Quat rotation = eng::EulerDegrees(0.0f, DirectionYaw(cell.CellDirection), 0.0f);
    return {cell.CellPosition, rotation, eng::Compose(cell.CellPosition, rotation, eng::Vec3(1.0f))};
}

eng::Vec3 Apply(const eng::Mat4& matrix, eng::Vec3 point) {
    // The w of 1 makes the matrix apply its translation as well as rotation and scale, so a
    // tile-local point becomes a world position.
    return eng::Vec3(matrix * eng::Vec4(point, 1.0f));
}

bool OnboardingOver() {
    // Strictly above 13: a player at stage 13 still counts as onboarding.
    return static_cast<int>(SaveData::OnboardingStageEnum()) > 13;
}

} // namespace

void csHobbin::InitializeTile(stCell& cell) {
    if (cell.HasInitialized || cell.IsReleased())
        return;
    // Set before any work, because building the model can rebuild the track and come back here for
    // the same cell.
    cell.HasInitialized = true;
    CreateCellModel(cell);
    // CreateCellModel may have released this very cell while rebuilding. The object is still alive
    // then, but must get no content.
    if (cell.IsReleased())
        return;
    CreateCoins(cell);
    InitializeTilePowerups(cell);
}

void csHobbin::InitializeTileObstacles(stCell& cell) {
    if (cell.IsReleased())
        return;
    if (cell.HasInitializedObstacles) {
        // Obstacles depend on the sub-theme. They stay while it is unchanged; otherwise the old
        // ones are released and a new set is built, and tileObstacleTheme records which sub-theme
        // the set belongs to.
        if (cell.subTheme == cell.tileObstacleTheme)
            return;
        DestroyTileObstacles(cell);
        cell.HasInitializedObstacles = false;
    }
    CreateObstacles(cell);
    cell.HasInitializedObstacles = true;
    cell.tileObstacleTheme = cell.subTheme;
}

void csHobbin::InitializeTileSwitches(stCell& cell) {
    if (cell.HasInitializedSwitches || cell.IsReleased())
        return;
    // Obstacles should be initialized first: the switches find their targets in
    // ObstacleOfDefinition, which CreateObstacles fills. With that table empty a switch gets no
    // linked obstacle.
    CreateDynamicSwitches(cell);
    cell.HasInitializedSwitches = true;
}

void csHobbin::InitializeTilePowerups(stCell& cell) {
    if (!cell.TileDefinition || cell.TileDefinition->Powerups.empty() || cell.HasInitializedPowerups)
        return;
    stCell* target = &cell;
    cell.WhenModelReady([this, target] { CreatePowerups(*target); });
    // Means that the pick-ups have been requested, not that they are there; they appear when the
    // model is ready.
    cell.HasInitializedPowerups = true;
}

void csHobbin::CreateCoins(stCell& cell) {
    // A tile without a coin-location array gets no arcs either.
    const WFTile* definition = cell.TileDefinition.get();
    if (!definition || (definition->CoinLocations.empty() && !definition->HasCoinLocations))
        return;
    stCell* target = &cell;
    // The callback holds its own share of the tile, so the coin list survives until the model has
    // loaded.
    std::shared_ptr<WFTile> tile = cell.TileDefinition;
    cell.WhenModelReady([this, target, tile] {
        if (world_.coins == nullptr)
            return;
        // Worked out inside the callback, when the model exists, so the coins follow its real
        // transform and not the fallback.
        const Placement placement = PlacementOf(*target);
        for (const eng::Vec3& local : tile->CoinLocations)
            if (Coin* coin = world_.coins->SpawnCoin(Apply(placement.matrix, local), target))
                target->m_Coins.push_back(coin);
    });
    // The arcs, at once: each as long as the runner goes in 25 of its steps at the present speed
    // (the builder waits for the cell's model itself).
    if (world_.coins == nullptr || tile->CoinCurves.empty())
        return;
    const GamePlayer* player = world_.player;
    // Falls back to 1 without a runner or with a multiplier of 0 or less, which also keeps the
    // division below valid.
    const float boost = player != nullptr && player->BoostMult > 0.0f ? player->BoostMult : 1.0f;
    const float step = player != nullptr ? player->PlayerUpdateTimeMultiplier : 1.0f;
    // The boost is divided out of the speed and handed to the generator separately. For example,
    // speed 0.6 with boost 1.5 and step 1 gives 0.4 * 25 = 10 units.
    const float length = step * (world_.game->PlayerRunSpeed / boost) * 25.0f;
    for (const WFCoinCurveDefinition& arc : tile->CoinCurves)
        CoinCurveGenerator::GenerateCurve(cell.CellPosition + arc.Position, length, cell, *world_.coins,
                                          arc.MinCoins, arc.MaxCoins, arc.JumpType, arc.FromCenter, boost);
}

void csHobbin::CreatePowerups(stCell& cell) {
    if (!cell.TileDefinition)
        return;
    GameData& game = *world_.game;
    RunHooks& hooks = HooksOf(world_);
    TrackAssets& assets = Assets();
    std::shared_ptr<WFTile> tile = cell.TileDefinition;
    const Placement placement = PlacementOf(cell);

    for (const WFPowerupDefinition& definition : tile->Powerups) {
        // Checked for each definition, since the cell can be released between two of them.
        if (cell.IsReleased())
            return;
        // Within 15 seconds of the last pick-up, a definition must pass a draw; after that it
        // passes without one. It fails only when its chance is below the draw: at speed 0.8 the
        // global chance is 75, so a draw of 70 passes and 80 fails.
        if (timeSincePowerupSpawned <= 15.0f) {
            const int draw = world_.random->Range(0, 100);
            float chance = definition.Chance;
            if (definition.UseGlobalChance)
                chance = game.PlayerRunSpeed < 0.7f ? 60.0f : 75.0f;
            if (chance < static_cast<float>(draw)) {
                TrySpawnSeasonalEventPowerup(cell, definition);
                continue;
            }
        }
        // Reset before the kind is settled, so a pick-up refused further down also starts the 15
        // seconds again, and the next definition on this tile must pass a draw.
        timeSincePowerupSpawned = 0;

        PowerUpType kind = definition.Type;
        // Remembered because kind is overwritten, and the rocket rule below treats a drawn rocket
        // differently from one the tile asks for.
        const bool drawn = kind == PowerUpType::Random;
        if (drawn)
            kind = assets.GetRandomPowerupIndexFromArray();
        // The one refusal that does not try a seasonal token in its place.
        if (kind == PowerUpType::EventToken && hooks.IsSeasonalEventActive() &&
            SaveData::CompletedTutorial() && OnboardingOver())
            continue;
        if (kind == PowerUpType::LlamaRocket) {
            // A queued mega ramp rules out only a rocket named by the tile; a randomly drawn one
            // may still appear. The other conditions refuse both.
            const bool refused = cell.CellTheme == enCellTheme::ArmyBase ||
                                 world_.stream->CurrentTheme == enCellTheme::ArmyBase ||
                                 game.LevelToSpawnBoss || (!drawn && game.megaRampQueued);
            if (refused) {
                TrySpawnSeasonalEventPowerup(cell, definition);
                continue;
            }
        }
        if (kind == PowerUpType::RedExoToken && !game.ShouldSpawnRedExoTokens()) {
            TrySpawnSeasonalEventPowerup(cell, definition);
            continue;
        }
        const AssetReference model = assets.GetPowerupGameObject(kind);
        if (!model) {
            TrySpawnSeasonalEventPowerup(cell, definition);
            continue;
        }
        // The offset is turned by the world rotation of the placement, while the pick-up takes the
        // model's local rotation, or the placement's when there is no copy.
        PlacePowerUp(cell, model, kind, placement.position + placement.rotation * definition.Position,
                     cell.CellModel() != nullptr && cell.CellModel()->Object() != nullptr
                         ? cell.CellModel()->Object()->LocalRotation()
                         : placement.rotation);
    }
}

void csHobbin::TrySpawnSeasonalEventPowerup(stCell& cell, const WFPowerupDefinition& definition) {
    RunHooks& hooks = HooksOf(world_);
    // Asks for exactly OnboardingEnd, not just any stage above 13.
    if (!hooks.IsSeasonalEventActive() || !SaveData::CompletedTutorial() ||
        SaveData::OnboardingStageEnum() != OnboardingTutorialStage::OnboardingEnd)
        return;
    const float draw = world_.random->Range(0.0f, 1.0f);
    // The draw must not exceed the limit, so about 90 in 100 tries give a token, and about 70 once
    // the player has levelled up in this run.
    const float limit = hooks.SeasonalLevelledUpThisRun() ? 0.7f : 0.9f;
    if (draw > limit)
        return;
    const AssetReference model = Assets().GetPowerupGameObject(PowerUpType::EventToken);
    if (!model)
        return;
    const Placement placement = PlacementOf(cell);
    PlacePowerUp(cell, model, PowerUpType::EventToken,
                 placement.position + placement.rotation * definition.Position, placement.rotation);
}

bool csHobbin::PlacePowerUp(stCell& cell, const AssetReference& model, PowerUpType kind, eng::Vec3 position,
                            eng::Quat rotation) {
    WFPoolingManager::Handle handle = LendModel(model, position, rotation);
    if (!handle)
        return false;
    // The handle moves into the pick-up, which the cell owns from here on; the local handle is
    // empty afterwards.
    cell.PowerUps.push_back(std::make_unique<PowerUpObject>(std::move(handle), kind, *world_.game));
    // Counted only after a successful loan, so a missing model leaves the counter unchanged.
    if (kind == PowerUpType::Jetpack || kind == PowerUpType::LlamaRocket)
        world_.game->jetpacksPinatasActive += 1;
    return true;
}

void csHobbin::CreateObstacles(stCell& cell) {
    if (!cell.TileDefinition)
        return;
    std::shared_ptr<WFTile> tile = cell.TileDefinition;
    // One slot per definition, null until its obstacle is made. Skipped definitions keep their
    // null slot, so slot numbers always match definition numbers.
    cell.ObstacleOfDefinition.assign(tile->Obstacles.size(), nullptr);
    for (size_t index = 0; index < tile->Obstacles.size(); ++index) {
        // The tile's own record: the obstacle keeps it as its source, and the tile lives with the cell.
        ZRObstacleDefinition& definition = tile->Obstacles[index];
        const ZRObstacleType type = definition.Type();
        const AssetReference model = Assets().CreateMeshForObstacleType(type, cell.CellTheme);
        if (!model)
            continue;
        // One single-lane portal at a time.
        if (type == ZRObstacleType::PORTAL_SINGLE_LANE && world_.assetPools != nullptr &&
            world_.assetPools->CountOfPrefabType(model, true) > 0)
            continue;
        // Only the first node is used for the starting pose; without nodes the obstacle starts at
        // zero with no rotation.
        const eng::Vec3 position =
            definition.PositionNodes.empty() ? eng::Vec3(0.0f) : definition.PositionNodes[0];
        const eng::Vec3 euler =
            definition.RotationNodes.empty() ? eng::Vec3(0.0f) : definition.RotationNodes[0];
        WFPoolingManager::Handle handle = LendModel(model, position, eng::EulerDegrees(euler));
        if (!handle)
            continue;
        auto obstacle = std::make_unique<ZRObstacle>(std::move(handle), definition, cell);
        // Taken before the move below, which leaves the unique_ptr empty.
        ZRObstacle* made = obstacle.get();
        cell.m_ObstacleList.push_back(std::move(obstacle));
        cell.ObstacleOfDefinition[index] = made;

        if (definition.CoinLocations.empty())
            continue;
        stCell* target = &cell;
        // The copy may finish loading after the cell is gone. The callback tests this token before
        // it touches the raw cell pointer.
        std::weak_ptr<const void> alive = cell.LifeToken();
        std::vector<eng::Vec3> coins = definition.CoinLocations;
        made->DelayedCall([this, target, alive, made, coins] {
            if (alive.expired())
                return;
            // The obstacle may have gone with a change of sub-theme while its copy was loading.
            for (const auto& live : target->m_ObstacleList) {
                // Compares addresses only; made is not dereferenced until it is found in the list,
                // because it may already have been destroyed.
                if (live.get() != made)
                    continue;
                for (const eng::Vec3& local : coins)
                    CreateCoinsFromObstacle(*target, made->Object(), local);
                return;
            }
        });
    }
}

void csHobbin::DestroyTileObstacles(stCell& cell) {
    // The table holds raw pointers into the list, so it is emptied before the obstacles are
    // destroyed.
    cell.ObstacleOfDefinition.clear();
    while (!cell.m_ObstacleList.empty()) {
        std::unique_ptr<ZRObstacle> obstacle = std::move(cell.m_ObstacleList.back());
        // Taken off the list before Release runs, so nothing reached from there finds a
        // half-released obstacle in it.
        cell.m_ObstacleList.pop_back();
        obstacle->Release();
    }
}

void csHobbin::CreateCoinsFromObstacle(stCell& cell, eng::Object* parent, eng::Vec3 local) {
    if (cell.IsReleased() || parent == nullptr || cell.CellModel() == nullptr ||
        cell.CellModel()->Object() == nullptr || world_.coins == nullptr)
        return;
    // The offset is turned by the cell model's rotation, not the obstacle's, and is relative to
    // the parent that the coin will follow.
    const eng::Vec3 offset = cell.CellModel()->Object()->Rotation() * local;
    if (Coin* coin = world_.coins->SpawnCoin(offset, parent, &cell))
        cell.m_Coins.push_back(coin);
}

void csHobbin::CreateDynamicSwitches(stCell& cell) {
    if (!cell.TileDefinition)
        return;
    const AssetReference model = Assets().DynamicSwitch();
    std::shared_ptr<WFTile> tile = cell.TileDefinition;
    for (const WFDynamicObstacleSwitchDefinition& shared : tile->DynamicSwitches) {
        // The switch works on the obstacle made for the definition it names; definitions that
        // were skipped leave no gap to shift it onto a neighbour. The shared tile is not written.
        WFDynamicObstacleSwitchDefinition definition = shared;
        definition.linkedObstacle = nullptr;
        if (!cell.ObstacleOfDefinition.empty()) {
            const size_t last = cell.ObstacleOfDefinition.size() - 1;
            // The index is clamped to the table: with 3 slots, -1 becomes 0 and 7 becomes 2. The
            // slot found may still be null if that definition was skipped.
            const size_t index = definition.linkedObstacleIndex < 0
                                     ? 0
                                     : std::min(static_cast<size_t>(definition.linkedObstacleIndex), last);
            definition.linkedObstacle = cell.ObstacleOfDefinition[index];
        }
        WFPoolingManager::Handle handle = LendModel(model, cell.CellPosition, eng::Quat(1, 0, 0, 0));
        if (!handle)
            continue;
        stCell* target = &cell;
        std::weak_ptr<const void> alive = cell.LifeToken();
        // The callback is handed to the copy itself, so it captures only a weak handle; a strong
        // one could keep the copy alive through its own callback.
        std::weak_ptr<WFPoolingManager::PooledObject> weak = handle;
        WFPoolingManager* pools = world_.assetPools;
        handle->DelayedCall([target, alive, weak, definition, pools] {
            WFPoolingManager::Handle lent = weak.lock();
            // The loan may have ended, or the copy may have no object; either way there is nothing
            // to set up.
            if (!lent || lent->Object() == nullptr)
                return;
            if (alive.expired()) { // the cell went first: the copy goes straight back
                pools->RecycleObject(lent);
                return;
            }
            eng::Object& object = *lent->Object();
            // A pooled copy keeps its component between loans, so it is looked up first and added
            // only the first time; otherwise each loan would add another.
            WFDynamicObstacleSwitch* dynamicSwitch = object.GetComponent<WFDynamicObstacleSwitch>();
            if (dynamicSwitch == nullptr)
                dynamicSwitch = &object.AddComponent<WFDynamicObstacleSwitch>();
            dynamicSwitch->Create(lent, definition, *target);
            target->m_DynamicSwitchList.push_back(dynamicSwitch);
        });
    }
}

void csHobbin::DestroyTileDynamicSwitches(stCell& cell) {
    while (!cell.m_DynamicSwitchList.empty()) {
        // Get returns null when the switch's object is already gone; the entry is then just
        // dropped.
        WFDynamicObstacleSwitch* dynamicSwitch = cell.m_DynamicSwitchList.back().Get();
        cell.m_DynamicSwitchList.pop_back();
        if (dynamicSwitch != nullptr)
            dynamicSwitch->Release();
    }
}

eng::Vec3 csHobbin::RotatePointAroundPivot(eng::Vec3 point, eng::Vec3 pivot, eng::Quat rotation) {
    // The point is turned as an offset from the pivot and moved back: (3, 0, 0) around (1, 0, 0)
    // by 180 degrees about y gives (-1, 0, 0).
    return pivot + rotation * (point - pivot);
}

} // namespace fq
