#pragma once
// A runner on a few hand-made cells in a real engine and physics world, with an in-memory save
// and hooks that record what the run asks of the screens above it.

#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fq::test {

// A store that tells when it is flushed.
class FlushWatchingStore : public eng::MemoryKeyValueStore {
public:
    std::function<void()> onSave;
    bool Save() override {
        if (onSave)
            onSave();
        return MemoryKeyValueStore::Save();
    }
};

class RecordingRunHooks : public RunHooks {
public:
    void OpenResurrectionMenu() override { ++prompts; }
    void StackMenu(RunScreen screen, bool) override { stacked.push_back(screen); }
    void ShowMenuTopOfStack() override { ++shown; }
    void Vibrate(float, int) override { ++vibrations; }
    void ShowGliderDisplay() override { ++gliderMeters; }
    void StackSupplyDropOpeningMenu(SupplyDropCrateRarity rarity, const std::string& reason, bool) override {
        crates.push_back(rarity);
        if (cratesWait) // no opening screen: the crate goes back on the list
            SaveData::AddUnopenedCrates(rarity, reason);
    }
    bool IsRateFlowReady() override { return rateTicket; }
    bool cratesWait = false;
    bool rateTicket = false; // a review ticket is held

    int prompts = 0, shown = 0, vibrations = 0, gliderMeters = 0;
    std::vector<RunScreen> stacked;
    std::vector<SupplyDropCrateRarity> crates;
};

struct RunnerFixture : ::testing::Test {
    RunnerFixture() {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
        SaveData::SetCompletedTutorial(true);
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::OnboardingEnd);
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        world.engine = &engine;
        world.scene = scene;
        world.random = &random;
        world.game = &game;
        world.stream = &stream;
        world.hooks = &hooks;
        player = &scene->CreateObject("Runner").AddComponent<GamePlayer>(world);
    }
    ~RunnerFixture() override { SaveData::ResetWFSaveClasses(); }

    // A cell after the last one (or the first), in the given direction, linked as its neighbour.
    stCell& AddCell(enCellDir direction, enCellType type = enCellType::Run, std::string tileName = "Tile") {
        stCell* previous = cells.empty() ? nullptr : cells.back().get();
        eng::Vec3 position{0.0f};
        if (previous) {
            position = previous->CellPosition;
            switch (previous->CellDirection) {
            case enCellDir::East:
                position.x += kCellSpacing;
                break;
            case enCellDir::West:
                position.x -= kCellSpacing;
                break;
            case enCellDir::South:
                position.z -= kCellSpacing;
                break;
            default:
                position.z += kCellSpacing;
                break;
            }
        }
        auto tile = std::make_shared<WFTile>();
        tile->Name = std::move(tileName);
        tile->Segment = "Segment";
        cells.push_back(std::make_unique<stCell>(world, position, direction, type, previous, tile));
        stCell& cell = *cells.back();
        if (previous) {
            switch (previous->CellDirection) {
            case enCellDir::East:
                previous->NeighbourE = &cell;
                break;
            case enCellDir::West:
                previous->NeighbourW = &cell;
                break;
            case enCellDir::South:
                previous->NeighbourS = &cell;
                break;
            default:
                previous->NeighbourN = &cell;
                break;
            }
        }
        return cell;
    }

    // A run on the first cell, past its start-of-run protection and without a shield.
    void StartRun() {
        if (cells.empty())
            AddCell(enCellDir::North);
        game.GameState = GameState::Playing;
        player->CreatePlayer();
        game.PlayerCurrentCell = cells.front().get();
        Frames(2.1f);
        game.IsInvincible = false;
        game.ShieldTimeRemaining = 0;
    }

    // Frames of 0.1 seconds (the engine's cap), for the runner's waiting routines.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f)
            engine.Frame(0.1f);
    }

    // A box collider at a world position, tagged.
    eng::Object& Box(eng::Vec3 centre, eng::Vec3 size, std::string tag = "Untagged") {
        eng::Object& object = scene->CreateObject(tag);
        object.SetTag(std::move(tag));
        object.SetPosition(centre);
        object.AddComponent<eng::BoxCollider>(size);
        boxes.push_back(&object);
        return object;
    }

    // Takes the cells and boxes away, for the next case of a table.
    void ClearTrack() {
        cells.clear();
        game.PlayerCurrentCell = nullptr;
        for (eng::Object* box : boxes)
            box->SetActive(false);
        boxes.clear();
    }

    // Tells the runner it stands on `ground` at the given ray length.
    void StandOn(eng::Object& ground, float distance = 0.5f) {
        player->playerMovement->groundRayCast.collider = ground.GetComponent<eng::BoxCollider>();
        player->playerMovement->groundRayCast.object = &ground;
        player->playerMovement->groundRayCast.distance = distance;
        player->alreadyCheckedGroundThisFrame = false;
    }

    eng::Engine engine;
    eng::Scene* scene = nullptr;
    FlushWatchingStore store;
    eng::Random random{3};
    GameData game;
    LevelStreamState stream;
    RecordingRunHooks hooks;
    RunWorld world;
    GamePlayer* player = nullptr;
    std::vector<std::unique_ptr<stCell>> cells;
    std::vector<eng::Object*> boxes;
};

} // namespace fq::test
