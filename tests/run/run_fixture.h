#pragma once
// A scene for the run's parts: an asset store over a temporary folder with a few small models,
// the asset pools, the coin pool and a RunWorld over them, and cells made on demand.

#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/io/assets/node_extras.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "run/coins/game_coin_manager.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/game_data.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fq::test {

struct RunFixture : ::testing::Test {
    std::filesystem::path root;
    std::unique_ptr<eng::AssetStore> store; // outlives the engine's scenes
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    GameData game;
    RunWorld world;
    WFPoolingManager* pools = nullptr;
    GameCoinManager* coins = nullptr;
    std::vector<std::unique_ptr<stCell>> cells;

    // A tile model; an obstacle of four box volumes that can be smashed and dissolved; a switch
    // of two states.
    AssetReference tileModel = MakeAssetReference({"models/tile.glb", "Tile"});
    AssetReference wallModel = MakeAssetReference({"models/wall.glb", "Wall"});
    AssetReference switchModel = MakeAssetReference({"models/switch.glb", "Switch"});

    void SetUp() override {
        char pattern[] = "/tmp/fq_run_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "models");
        WriteModels();
        store = std::make_unique<eng::AssetStore>(eng::AssetStoreSettings{root.string(), 1});
        store->makers = engine.Assets().makers; // copies get their meshes and volumes
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        game.GameState = GameState::Playing;
        game.PlayerRunSpeed = 1;
        world.engine = &engine;
        world.scene = scene;
        world.random = &engine.random;
        world.game = &game;
        pools = &scene->CreateObject("Pools").AddComponent<WFPoolingManager>(*store);
        world.assetPools = pools;
        coins = &scene->CreateObject("Coins").AddComponent<GameCoinManager>(world);
        world.coins = coins;
    }
    void TearDown() override {
        // Later cells point back at earlier ones: they go first, as the track lets them go.
        while (!cells.empty())
            cells.pop_back();
        engine.Scenes().Unload("main");
        engine.Frame(1.0f / 60.0f);
        std::filesystem::remove_all(root);
    }
    // One frame: loads that are due complete first, then the scene's calls.
    void Frame(int count = 1, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            store->Update();
            engine.Frame(seconds);
        }
    }

    stCell& MakeCell(eng::Vec3 position, enCellDir direction = enCellDir::North,
                     enCellType type = enCellType::Run, std::shared_ptr<WFTile> tile = nullptr,
                     stCell* previous = nullptr) {
        cells.push_back(
            std::make_unique<stCell>(world, position, direction, type, previous, std::move(tile)));
        return *cells.back();
    }
    // A cell whose model is lent now; its copy arrives with the next frame.
    stCell& MakeCellWithModel(eng::Vec3 position, enCellDir direction = enCellDir::North) {
        stCell& cell = MakeCell(position, direction);
        cell.SetCellModel(pools->CreateObject(tileModel, position, eng::Quat(1, 0, 0, 0), true));
        return cell;
    }

private:
    static std::string Extras(const eng::NodeExtras& extras) { return eng::FormatNodeExtras(extras); }
    void Write(const eng::Model& model, const char* file) {
        std::string error;
        ASSERT_TRUE(eng::WriteGlbFile(model, (root / "models" / file).string(), &error)) << error;
    }
    void WriteModels() {
        eng::Model tile;
        tile.AddNode("Tile");
        Write(tile, "tile.glb");

        eng::Model wall;
        const int top = wall.AddNode("Wall");
        eng::NodeExtras rootExtras;
        rootExtras.collider = eng::ColliderDesc{};
        rootExtras.behaviours.push_back(
            {"SmashObstacle", R"({"name":"SmashObstacle","boxColliders":["Wall","P1","P2","P3"]})"});
        rootExtras.behaviours.push_back(
            {"DissolveShaderMaterialController", R"("DissolveShaderMaterialController")"});
        wall.nodes[static_cast<size_t>(top)].extras = Extras(rootExtras);
        for (const char* name : {"P1", "P2", "P3"}) {
            const int part = wall.AddNode(name, top);
            eng::NodeExtras extras;
            extras.collider = eng::ColliderDesc{};
            if (part == top + 1)
                extras.behaviours.push_back(
                    {"ObstacleOverride", R"({"name":"ObstacleOverride","animationToPlay":"HIT_DUCK"})"});
            wall.nodes[static_cast<size_t>(part)].extras = Extras(extras);
        }
        Write(wall, "wall.glb");

        eng::Model sw;
        const int body = sw.AddNode("Switch");
        eng::NodeExtras switchExtras;
        switchExtras.collider = eng::ColliderDesc{};
        switchExtras.behaviours.push_back(
            {"MeshSwapper", R"({"name":"MeshSwapper","objectOne":"objectOne","objectTwo":"objectTwo"})"});
        sw.nodes[static_cast<size_t>(body)].extras = Extras(switchExtras);
        sw.AddNode("objectOne", body);
        sw.AddNode("objectTwo", body);
        Write(sw, "switch.glb");
    }
};

} // namespace fq::test
