/*
 * Builds the world the combat tests run in and takes it down again. Constructing CombatFixture
 * first writes the models to disk, then creates an engine that reads that folder, and its
 * constructor fills RunWorld and registers the combat behaviours. Spawn loads a model, whose JSON
 * extras name the tag, collider and behaviours of the copy. While frames run, the combat code
 * reports through CombatHooks, and the tests read those records. Setup order matters: the
 * behaviours are registered with the world only after its pointers are set, and they are
 * unregistered while the engine still exists.
 */
#pragma once
// A scene with the combat's parts, the run state they read, hooks that record what the HUD and
// progression are told, and small models written to a folder of their own: a gun, its shot, an
// enemy, an ammunition crate, a door, the boss and what it drops.

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/io/key_value_store.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/combat/combat_behaviours.h"
#include "player/combat/enemy_crosshair_manager.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq::test {

namespace fs = std::filesystem;

// Overrides turn hook calls into plain data. Boss events become strings in order of arrival,
// progress becomes pairs, and the fight's bar values keep just the latest call.
struct CombatHooks : RunHooks {
    std::vector<std::string> calls;
    std::vector<std::pair<DailyTaskType, int>> tasks;
    std::vector<std::pair<ChallengeTypes, float>> challenges;
    int vibrations = 0;
    void AddDailyTaskProgress(DailyTaskType type, int amount) override { tasks.emplace_back(type, amount); }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        challenges.emplace_back(type, amount);
    }
    void Vibrate(float, int) override { ++vibrations; }
    void SetBossIncoming() override { calls.push_back("incoming"); }
    void ShowBossIntro() override { calls.push_back("intro"); }
    void SetBossFightStarted() override { calls.push_back("started"); }
    // The text carries both flags: failed without a panel gives "ended failed", won with one gives
    // "ended won panel". Tests compare whole strings, so the wording is part of the contract.
    void SetBossFightEnded(bool failed, bool panel) override {
        calls.push_back(std::string("ended ") + (failed ? "failed" : "won") + (panel ? " panel" : ""));
    }
    void HideBossFightUI(bool onlyBoss) override { calls.push_back(onlyBoss ? "hide boss ui" : "hide ui"); }
    void UpdateBossFight(float shield, float maxShield, float health, float maxHealth,
                         bool dodging) override {
        lastShield = shield;
        lastMaxShield = maxShield;
        lastHealth = health;
        lastMaxHealth = maxHealth;
        lastDodging = dodging;
    }
    float lastShield = 0, lastMaxShield = 0, lastHealth = 0, lastMaxHealth = 0;
    bool lastDodging = false;
    // Matches the whole string, so "ended won" is not found when "ended won panel" was recorded.
    // The record covers the whole test unless the test empties it.
    bool Called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// The single node has index 0 and no mesh; callers hang children on it by that index. The extras
// are JSON text, or empty for a plain object.
inline eng::Model BoxModel(const char* name, const std::string& extras) {
    eng::Model m;
    m.AddNode(name);
    m.nodes[0].extras = extras;
    return m;
}

// Writes the test models under a fresh folder and returns it.
inline std::string WriteCombatModels() {
    // The counter separates the tests of one process and the process id separates processes
    // running side by side, so no two share a folder.
    static int counter = 0;
    const fs::path root = fs::temp_directory_path() /
                          ("fq_combat_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(root);
    // ASSERT_TRUE needs a function that returns nothing, which this lambda is and the outer
    // function is not. A failed write therefore leaves just the lambda, and the remaining models
    // are still written.
    auto write = [&](const std::string& path, const eng::Model& model) {
        fs::create_directories((root / path).parent_path());
        ASSERT_TRUE(eng::WriteGlbFile(model, (root / path).string()));
    };
    eng::Model gun;
    // AddNode returns the node's index, which serves as the parent of the next node.
    const int g = gun.AddNode("Gun");
    gun.AddNode("Muzzle", g);
    write("models/items/guns/00.glb", gun);
    write("models/items/projectiles/00.glb", BoxModel("Projectile", ""));
    // The adjacent raw strings join into one JSON text. This enemy has 3 health.
    eng::Model robot = BoxModel("Robot", R"({"tag":"Enemy","collider":{"type":"box","size":[1,2,1]},)"
                                         R"("behaviours":[{"name":"Enemy","enemyType":1,"maxHealth":3}]})");
    robot.AddNode("Crosshair", 0);
    write("enemy.glb", robot);
    // The box is 1 high with its centre at 0.5, so it reaches from the crate's origin up to 1.
    write(
        "models/obstacles/smashable_ammo.glb",
        BoxModel("AmmoCrate",
                 R"({"tag":"DestructibleObject","collider":{"type":"box","center":[0,0.5,0],"size":[1,1,1]},)"
                 R"("behaviours":[{"name":"DestructibleObject","objectType":0}]})"));
    // Same tag and behaviour as the crate; objectType 1 instead of 0 and a wide, thin box set it
    // apart.
    write("door.glb",
          BoxModel("Door", R"({"tag":"DestructibleObject","collider":{"type":"box","size":[3,3,0.5]},)"
                           R"("behaviours":[{"name":"DestructibleObject","objectType":1}]})"));
    eng::Model boss;
    const int b = boss.AddNode("Boss");
    // Tests count on this health of 50: 30 hits of 1 bring the boss to 40 percent and 50 defeat
    // it.
    boss.nodes[0].extras = R"({"tag":"Enemy","collider":{"type":"box","size":[4,3,2]},)"
                           R"("behaviours":[{"name":"Boss","maxHealth":50}]})";
    const int shield = boss.AddNode("Shield", b);
    // The shield starts hidden, so seeing it active in a test proves that the fight raised it.
    boss.nodes[static_cast<size_t>(shield)].extras = R"({"active":false})";
    // Each lane gets a lit lamp, an unlit lamp and a glow. The lit lamp and the glow start
    // inactive, so the boss begins with its lights off.
    for (const char* lane : {"Left", "Centre", "Right"}) {
        const int on = boss.AddNode(std::string("LightOn.") + lane, b);
        boss.nodes[static_cast<size_t>(on)].extras = R"({"active":false})";
        boss.AddNode(std::string("LightOff.") + lane, b);
        const int glow = boss.AddNode(std::string("LaneGlow.") + lane, b);
        boss.nodes[static_cast<size_t>(glow)].extras = R"({"active":false})";
    }
    write("models/creatures/boss_tank.glb", boss);
    write("models/creatures/boss_missile.glb", BoxModel("Missile", R"({"tag":"Obstacle"})"));
    // These obstacles differ in name alone; the tag is what they have in common.
    for (const char* name : {"army_block", "army_slide", "army_stackable", "army_jump_1"})
        write(std::string("models/obstacles/") + name + ".glb", BoxModel(name, R"({"tag":"Obstacle"})"));
    write("models/items/pickups/legendary_loot_crate.glb", BoxModel("LegendaryLootCrate", ""));
    return root.string();
}

// The fixture's engine is built in a member initialiser, which needs the whole configuration as
// one expression.
inline eng::EngineConfig CombatEngineConfig(const std::string& root) {
    eng::EngineConfig config;
    config.assetRoot = root;
    return config;
}

// Members are built from top to bottom and destroyed in reverse, so their order matters: root must
// exist before the engine reads it, and world, game and hooks must outlast the engine.
struct CombatFixture : ::testing::Test {
    std::string root = WriteCombatModels();
    // Saves stay in memory, so a test neither reads nor leaves save files.
    eng::MemoryKeyValueStore store;
    GameData game;
    CombatHooks hooks;
    // A fixed seed repeats the same sequence in each test, which keeps random drops reproducible.
    eng::Random random{11};
    RunWorld world;
    eng::Engine engine{CombatEngineConfig(root)}; // goes first, while the world its scene uses stays
    eng::Scene* scene = nullptr;
    EnemyCrosshairManager* crosshairs = nullptr;

    CombatFixture() {
        // The save data is reached through static calls, so it is bound to this fixture's store
        // and then reset; otherwise values from an earlier test could carry over.
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        // Filled in before the registration below, which receives this world.
        world.engine = &engine;
        world.scene = scene;
        world.random = &random;
        world.game = &game;
        world.hooks = &hooks;
        game.GameState = GameState::Playing;
        RegisterCombatBehaviours(engine.Assets(), world);
        crosshairs = &scene->CreateObject("EnemyCrosshairManager").AddComponent<EnemyCrosshairManager>(world);
        world.crosshairs = crosshairs;
        Frame();
    }
    ~CombatFixture() override {
        // The destructor's body runs before the members are destroyed, so the engine and its
        // assets are still there to unregister from.
        UnregisterCombatBehaviours(engine.Assets());
        // Detaches the static save code from the store before that member is destroyed.
        save::SetStore(nullptr);
        // With an error code, remove_all reports a failed deletion instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Each call steps the engine count times with the same time step; by default that is one frame
    // of 1/60 s.
    void Frame(int count = 1, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }
    // A copy of a test model, placed in the world.
    eng::Object& Spawn(const char* path, eng::Vec3 at) {
        // The path is relative to the test folder, so it must be one of the models written by
        // WriteCombatModels.
        eng::ModelAsset* model = engine.Assets().Load(eng::AssetRef(path));
        EXPECT_NE(model, nullptr) << path;
        eng::Object& copy = engine.Assets().Instantiate(*model, *scene);
        copy.SetActive(false); // placed before it wakes, as the pools do
        copy.SetPosition(at);
        copy.SetActive(true);
        return copy;
    }
};

} // namespace fq::test
