#pragma once
// A main scene with asset pools over a temporary folder of small models, and a run controller
// whose world has no runner model, coins or chooser: the track grows from placeholder tiles and
// whatever a test queues. Every tile kind takes the "tile" model; obstacles and pick-ups take the
// models a test names.

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "player/powerups/power_up_object.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "run/track/track_assets.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fq::test {

struct FixtureAssets : TrackAssets {
    AssetReference tile, pickUp, obstacle, dynamicSwitch;
    std::map<ZRObstacleType, AssetReference> obstacles; // kinds without an entry have no model
    std::map<PowerUpType, AssetReference> pickUps;

    AssetReference StartTile() override { return tile; }
    AssetReference GetStraightTile(enCellTheme, enCellSubTheme, int) override { return tile; }
    AssetReference GetStraightRaisedTile(enCellTheme, int) override { return tile; }
    AssetReference GetStraightTallTile(enCellTheme, int) override { return tile; }
    AssetReference GetBridgeTile(enCellTheme, int) override { return tile; }
    AssetReference GetBridgeUnderTile(enCellTheme, int) override { return tile; }
    AssetReference GetEntranceTile(enCellTheme, int) override { return tile; }
    AssetReference GetExitTile(enCellTheme, int) override { return tile; }
    AssetReference GetJunctionTile(enCellTheme, int) override { return tile; }
    AssetReference GetTurnRightTile(enCellTheme, int) override { return tile; }
    AssetReference GetTurnLeftTile(enCellTheme, int) override { return tile; }
    AssetReference GetMegaRampStartTile(enCellTheme) override { return tile; }
    AssetReference GetMegaRampHillTile(enCellTheme) override { return tile; }
    AssetReference GetMegaRampEndTile(enCellTheme) override { return tile; }
    AssetReference CreateMeshForObstacleType(ZRObstacleType type, enCellTheme) override {
        auto it = obstacles.find(type);
        return it != obstacles.end() ? it->second : nullptr;
    }
    AssetReference DynamicSwitch() override { return dynamicSwitch; }
    std::vector<std::pair<eng::Vec3, int>> cloudRequests; // position and grid slot
    std::shared_ptr<WFManagedGameObject> SpawnCloud(eng::Vec3 position, eng::Quat, int slot) override {
        cloudRequests.emplace_back(position, slot);
        return nullptr;
    }
    PowerUpType randomPick = PowerUpType::Magnet;
    PowerUpType GetRandomPowerupIndexFromArray() override { return randomPick; }
    AssetReference GetPowerupGameObject(PowerUpType type) override {
        auto it = pickUps.find(type);
        return it != pickUps.end() ? it->second : nullptr;
    }
};

struct TrackFixture : ::testing::Test {
    std::filesystem::path root;
    std::unique_ptr<eng::AssetStore> store; // outlives the engine's scenes
    eng::MemoryKeyValueStore prefs;
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    GameData game;
    LevelStreamState stream;
    eng::Random random{7};
    WFRemoteConfigData remote;
    FixtureAssets assets;
    RunWorld world;
    GamePlayer runner{world}; // its fields only: where it is and how far through its cell
    WFPoolingManager* pools = nullptr;
    csHobbin* controller = nullptr;

    void SetUp() override {
        char pattern[] = "/tmp/fq_track_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "models");
        for (const char* name : {"tile", "pickup", "obstacle", "switch"}) {
            eng::Model model;
            model.AddNode(name);
            std::string error;
            ASSERT_TRUE(
                eng::WriteGlbFile(model, (root / "models" / (std::string(name) + ".glb")).string(), &error))
                << error;
        }
        assets.tile = MakeAssetReference({"models/tile.glb", ""});
        assets.pickUp = MakeAssetReference({"models/pickup.glb", ""});
        assets.obstacle = MakeAssetReference({"models/obstacle.glb", ""});
        assets.dynamicSwitch = MakeAssetReference({"models/switch.glb", ""});
        store = std::make_unique<eng::AssetStore>(eng::AssetStoreSettings{root.string(), 1});

        SaveData::Init(prefs);
        SaveData::ResetWFSaveClasses();
        SaveData::SetCompletedTutorial(true);
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::OnboardingEnd);
        game.PlayerRunSpeed = 0.5f;
        game.DistanceThisRun = 100;

        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        world.engine = &engine;
        world.scene = scene;
        world.random = &random;
        world.game = &game;
        world.stream = &stream;
        world.remote = &remote;
        world.trackAssets = &assets;
        world.player = &runner;
        pools = &scene->CreateObject("Pools").AddComponent<WFPoolingManager>(*store);
        world.assetPools = pools;
        controller = &scene->CreateObject("Run").AddComponent<csHobbin>(world);
        stream.CurrentTheme = enCellTheme::Suburb;
    }
    void TearDown() override {
        controller->DestroyAllCells();
        engine.Scenes().Unload("main");
        engine.Frame(1.0f / 60.0f);
        save::SetStore(nullptr);
        std::filesystem::remove_all(root);
    }
    // One frame: loads that are due complete first, then the scene's calls.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            store->Update();
            engine.Frame(1.0f / 60.0f);
        }
    }
    const std::vector<std::unique_ptr<stCell>>& Cells() const { return controller->cellsList(); }
    stCell& Cell(size_t index) const { return *Cells().at(index); }

    static std::shared_ptr<WFTile> Tile(const char* name, enCellType type) {
        auto tile = std::make_shared<WFTile>();
        tile->Name = name;
        tile->Type = type;
        return tile;
    }
    // Builds the queued tiles and brings the first of them into the front four, where cells get
    // their content: the runner stands three cells before it and is past the middle.
    stCell& BuildIntoFront(std::initializer_list<std::shared_ptr<WFTile>> tiles,
                           enCellDir heading = enCellDir::North) {
        Root({});
        Cell(Cells().size() - 1).CellDirection = heading;
        const size_t first = Cells().size();
        for (const auto& tile : tiles)
            stream.TileSpawnList.push_back(tile);
        controller->CreateNewCellsIfNeeded(true);
        stCell* made = &Cell(first);
        game.PlayerCurrentCell = &Cell(first - 3);
        runner.PlayerTimer = 0.6f;
        controller->CreateNewCellsIfNeeded(false);
        runner.PlayerTimer = 0.0f;
        return *made;
    }
    // Roots a plain track at the origin: the runner's cell and the cells the queue gives.
    void Root(std::initializer_list<std::shared_ptr<WFTile>> tiles) {
        controller->DestroyAndReRoot(0);
        for (const auto& tile : tiles)
            stream.TileSpawnList.push_back(tile);
        controller->CreateNewCellsIfNeeded(true);
    }
};

} // namespace fq::test
