/*
 * Drives a runner by hand and records what it reports. SetUp points the world at the fixture's own
 * members, builds the pools and then the runner, gives the power-ups a recording equipment and
 * makes a north-heading cell current. A test then acts on the player or adds a pick-up, and reads
 * the recorded lists of the hooks and the equipment. TearDown takes the cell away before the
 * scene, and detaches the save store last.
 */
#pragma once
// A runner on its own in a scene: the run state, saved data over a memory store, pools with one
// small model for pick-ups, a current cell, and hooks that record what the run tells the HUD and
// the progression. Enough for the power-ups, the gun, the tutorial and the special sequences.

#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "player/powerups/player_powerups.h"
#include "player/powerups/power_up_object.h"
#include "player/runner/game_player.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/pool_fixture.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"

#include <memory>
#include <string>
#include <vector>

namespace fq::test {

// The HUD callbacks share one list, so a test can check their order across different calls.
// Progress goes into typed lists of its own, and the tutorial prompt keeps just its latest state.
struct SpecialsHooks : RunHooks {
    std::vector<std::string> calls;
    std::vector<std::pair<DailyTaskType, int>> daily;
    std::vector<std::pair<ChallengeTypes, float>> challenges;

    void AddDailyTaskProgress(DailyTaskType type, int amount) override { daily.push_back({type, amount}); }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        challenges.push_back({type, amount});
    }
    void AmmoEmptySignSetActive(bool active) override { calls.push_back(active ? "sign on" : "sign off"); }
    void AmmoEmptyAnimStart() override { calls.push_back("empty anim"); }
    void SendNotification(const std::string& title, const std::string& message, NotifSpriteType) override {
        // Title and text become one entry, such as "Title: text"; the sprite type is not recorded.
        calls.push_back(title + ": " + message);
    }
    void ShowDeathRocketTilt() override { calls.push_back("rocket hint on"); }
    void HideDeathRocketTilt() override { calls.push_back("rocket hint off"); }
    void SetTutorialActive(bool active) override { tutorialPrompt = active; }
    bool tutorialPrompt = false;
};

// Stands in for a model's equipment. There is no gun until a test sets the flag, and Shoot records
// that it was called but not the aim.
struct SpecialsEquipment : RunnerEquipment {
    std::vector<std::string> calls;
    bool gun = false;
    bool HasGun() override { return gun; }
    void Shoot(eng::Quat, eng::Vec3) override { calls.push_back("shoot"); }
    void ShowMagnetHelmet() override { calls.push_back("helmet on"); }
    void HideMagnetHelmet() override { calls.push_back("helmet off"); }
    void ShowJetpack() override { calls.push_back("jetpack on"); }
    void HideJetpack() override { calls.push_back("jetpack off"); }
};

struct SpecialsFixture : SceneFixture {
    eng::MemoryKeyValueStore saved;
    GameData game;
    SpecialsHooks hooks;
    SpecialsEquipment equipment;
    RunWorld world;
    WFPoolingManager* pools = nullptr;
    GamePlayer* player = nullptr;
    std::unique_ptr<stCell> cell;
    AssetReference model = MakeAssetReference({"models/crate.glb", "Crate"});

    void SetUp() override {
        SceneFixture::SetUp();
        // The store comes first, so that the reset and all later saves work on this test's empty
        // memory.
        SaveData::Init(saved);
        SaveData::ResetWFSaveClasses();
        world.engine = &engine;
        world.scene = scene;
        world.random = &engine.random;
        world.game = &game;
        world.hooks = &hooks;
        pools = &scene->CreateObject("Pools").AddComponent<WFPoolingManager>(*store);
        world.assetPools = pools;
        player = &scene->CreateObject("Runner").AddComponent<GamePlayer>(world);
        world.player = player;
        // Built and started by hand because SetUp does not call CreatePlayer.
        player->playerPowerups = std::make_unique<PlayerPowerups>(*player);
        player->playerPowerups->Start(&equipment);
        player->Equipment = &equipment;
        cell = std::make_unique<stCell>(world, eng::Vec3(0.0f), enCellDir::North, enCellType::Run, nullptr);
        game.PlayerCurrentCell = cell.get();
        game.GameState = GameState::Playing;
    }
    void TearDown() override {
        // The run state's pointer is cleared before the cell is freed, and the cell goes while the
        // scene and its pools still exist, because its pick-ups hold pool handles.
        game.PlayerCurrentCell = nullptr;
        cell.reset();
        SceneFixture::TearDown();
        // The save store is reached statically and would otherwise outlive the member it points
        // to.
        save::SetStore(nullptr);
    }

    // A pick-up on the current cell at `position`, its model already there.
    PowerUpObject& AddPickup(PowerUpType type, eng::Vec3 position) {
        // The quaternion has w first, so this is no rotation.
        auto handle = pools->CreateObject(model, position, eng::Quat(1, 0, 0, 0), true);
        cell->PowerUps.push_back(std::make_unique<PowerUpObject>(handle, type, game));
        Frame();
        // The pick-up lives on the heap, so the reference stays good when later pick-ups make the
        // list grow.
        return *cell->PowerUps.back();
    }
};

} // namespace fq::test
