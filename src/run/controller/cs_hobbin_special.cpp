// Cells made on demand rather than drawn from the segment stream: the loot-crate cell, the
// portal gate, the portal sections behind it, and the llama-rocket cell.

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "player/powerups/power_up_object.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "run/track/track_assets.h"
#include "run/track/track_geometry.h"
#include "state/game_data.h"
#include "state/save_data.h"

namespace fq {

bool csHobbin::CreatePickUpCell(PowerUpType kind, const char* abortMessage) {
    TileSpawnList& queue = world_.stream->TileSpawnList;
    queue.clear();
    queue.push_back(WFTile::StraightEmpty());
    const size_t before = track_.cells.size();
    CreateNewCellsIfNeeded(true);
    if (track_.cells.size() <= before) {
        // The track cannot grow yet: not a fault.
        eng::Log::Info(abortMessage);
        return false;
    }
    stCell& cell = *track_.cells[before];
    const AssetReference model = Assets().GetPowerupGameObject(kind);
    if (!model || !PlacePowerUp(cell, model, kind, cell.CellPosition,
                                eng::EulerDegrees(0.0f, DirectionYaw(cell.CellDirection), 0.0f))) {
        eng::Log::Warning("{}: no model to place", abortMessage);
        return false;
    }
    return true;
}

bool csHobbin::TrackEndWaitsOnJunction() const {
    if (track_.cells.empty())
        return false;
    const stCell& last = *track_.cells.back();
    return !last.Visited() && last.CellDirectionSecondary != enCellDir::None;
}

void csHobbin::CreateLootCrateCell() {
    if (!lootCrateDeferred)
        eng::Log::Info("Creating Loot Crate Cell!");
    const OnboardingTutorialStage stage = SaveData::OnboardingStageEnum();
    if (stage != OnboardingTutorialStage::Run2SpawnCrate && stage != OnboardingTutorialStage::OnboardingEnd) {
        eng::Log::Info("Need to complete onboarding before spawning loot crate cell");
        waitingToReachLootCrate = false;
        lootCrateDeferred = false;
        timeSinceLootCrate = 0;
        return;
    }
    // While the track waits on a junction's choice no cell can follow it. The timer has run out,
    // so every frame tries again; the queue ahead is kept meanwhile (emptying it would draw and
    // throw away a segment each frame), and the wait is told once.
    if (TrackEndWaitsOnJunction()) {
        if (!lootCrateDeferred)
            eng::Log::Info("Aborting creation of Loot Crate cell");
        lootCrateDeferred = true;
        waitingToReachLootCrate = false;
        return;
    }
    lootCrateDeferred = false;
    if (CreatePickUpCell(PowerUpType::LootCrate, "Aborting creation of Loot Crate cell"))
        eng::Log::Info("Loot Crate Cell Created!");
    else
        waitingToReachLootCrate = false; // the timer has run out, so the next frame tries again
}

void csHobbin::CreateLlamaRocketCell() {
    eng::Log::Info("CreateLlamaRocketCell!");
    if (CreatePickUpCell(PowerUpType::LlamaRocket, "Aborting creation of LlamaRocket cell"))
        eng::Log::Info("LlamaRocket Cell Created!");
}

bool csHobbin::FlightTilesUnderWay() const {
    const GameData& game = *world_.game;
    if (game.SpawnFlightTiles || game.SpawnBoostTiles || game.PinataRocketActive)
        return true;
    if (world_.player != nullptr && world_.player->currentPlayerState == PlayerState::Flying)
        return true;
    const auto isRamp = [](enCellType type) {
        return type == enCellType::Mega_Ramp_Start || type == enCellType::Mega_Ramp_Hill ||
               type == enCellType::Mega_Ramp;
    };
    // A ramp's last cell starts the flight when it gets its model, and drops what lies beyond.
    for (const auto& cell : track_.cells)
        if (cell->CellType == enCellType::Mega_Ramp && !cell->HasInitialized)
            return true;
    for (const auto& tile : world_.stream->TileSpawnList)
        if (tile && isRamp(tile->Type))
            return true;
    return false;
}

void csHobbin::PlaceHeldPortalGate() {
    if (FlightTilesUnderWay())
        return;
    portalGateHeld = false;
    const GameData& game = *world_.game;
    if (game.isInPortal || game.InBossFight || game.LevelToSpawnBoss ||
        world_.stream->CurrentTheme == enCellTheme::ArmyBase) {
        eng::Log::Info("csHobbin:: The held portal gate is let go: no gate may come here");
        return;
    }
    CreatePortalGateCell();
}

void csHobbin::CreatePortalGateCell() {
    eng::Log::Info("Creating Portal Gate Cell!");
    LevelStreamState& stream = *world_.stream;
    if (FlightTilesUnderWay()) {
        // Every straight built now, the gate's own among them, would turn the track to flight
        // tiles and drop the cells after it: the gate would stand without its portal.
        portalGateHeld = true;
        eng::Log::Info("csHobbin:: Portal gate held until the flight is over");
        return;
    }
    portalGateHeld = false;
    // The flight is over though its sub-theme lingers: the gate's straights would switch it
    // back and drop the portal behind them, so it is switched back first.
    if (stream.CurrentSubTheme == enCellSubTheme::GliderOrBoost)
        stream.CurrentSubTheme = enCellSubTheme::MainTheme;
    stream.TileSpawnList.clear();
    if (world_.segments != nullptr)
        world_.segments->AddSpecificSegment(enCellSubTheme::PortalEntrance);
    CreateNewCellsIfNeeded(true);
    eng::Log::Info("Portal Gate Cell Created!");
}

std::shared_ptr<WFSegment> csHobbin::CreatePortalCells(enCellSubTheme subTheme) {
    GameData& game = *world_.game;
    LevelStreamState& stream = *world_.stream;
    if (game.PlayerCurrentCell != nullptr)
        stream.CurrentTheme = game.PlayerCurrentCell->CellTheme;
    const enCellTheme theme = stream.CurrentTheme;
    DestroyAllCells();
    stream.TileSpawnList.clear();
    stream.CurrentSubTheme = subTheme;
    stCell& root = MakeRootCell(enCellType::Run, RunnerDirection(), nullptr);
    stream.TileSpawnList.push_back(WFTile::StraightEmpty());
    stream.TileSpawnList.push_back(WFTile::StraightEmpty());
    std::shared_ptr<WFSegment> section =
        world_.segments != nullptr ? world_.segments->AddSpecificSegment(subTheme) : nullptr;
    if (!section) {
        // No section to enter: the old track is gone, so the normal track is built again from
        // the new root, as after leaving a section.
        eng::Log::Warning("csHobbin:: No portal section for sub-theme " +
                          std::string(eng::EnumName(subTheme)));
        CreateResurrectionCells(theme);
        PlaceRunnerOnRoot();
        return nullptr;
    }
    CreateNewCellsIfNeeded(true);
    if (!root.IsReleased())
        game.PlayerCurrentCell = &root;
    PlaceRunnerOnRoot();
    return section;
}

void csHobbin::PlaceRunnerOnRoot() {
    if (world_.player == nullptr)
        return;
    // Below the root, the ground ray would find nothing under the runner and it would never
    // touch the new track again.
    world_.player->ResetPlayerHeight();
    world_.player->ForceUpdatePlayerPosition();
    world_.player->ForceSmoothCameraToPlayerPos();
}

void csHobbin::ForceMegaRampSpawn() {
    if (world_.segments != nullptr)
        world_.segments->SetMegaRampReady();
}

} // namespace fq
