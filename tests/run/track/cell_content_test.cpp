/*
 * Checks how a track cell is filled from its tile record with pick-ups, switches, obstacles,
 * breakable pieces and coins, and what becomes of them when the cell is released. A test sets up
 * the asset table and the tile, has the cell built into the front of the track, and then runs
 * frames, because pick-ups, switches and model copies arrive later than the cell. The asset table,
 * the game's flight count and the controller's pick-up timer are shared by the cells of a test, so
 * they have to be set before a build and put back between cases.
 */
#include "engine/io/assets/node_extras.h"
#include "run/coins/game_coin_manager.h"
#include "run/obstacles/zr_breakable_object.h"
#include "run/obstacles/zr_obstacle.h"
#include "track_fixture.h"

#include <set>

namespace fq {
namespace {

using test::TrackFixture;

// The base set-up has to run first, since the asset table and the controller are used right after
// it. The three kinds share one pick-up model, so a count of that model covers them all.
struct CellContentTest : TrackFixture {
    void SetUp() override {
        TrackFixture::SetUp();
        assets.pickUps = {{PowerUpType::Magnet, assets.pickUp},
                          {PowerUpType::Jetpack, assets.pickUp},
                          {PowerUpType::LlamaRocket, assets.pickUp}};
        controller->timeSincePowerupSpawned = 100; // past the 15-second rule: slots pass
    }
    // Puts every pick-up at the same spot, off the centre in both x and z, so that a wrong turn of
    // the cell shows in the position.
    static std::shared_ptr<WFTile> PickUpTile(std::vector<PowerUpType> kinds) {
        auto tile = Tile("P", enCellType::Run);
        for (PowerUpType kind : kinds) {
            WFPowerupDefinition definition;
            definition.Type = kind;
            definition.Position = {1.5f, 0, 4};
            tile->Powerups.push_back(definition);
        }
        return tile;
    }
};

TEST_F(CellContentTest, PickUpsWaitForTheModelAndComeTurnedWithTheCell) {
    auto tile = PickUpTile({PowerUpType::Magnet});
    stCell& cell = BuildIntoFront({tile}, enCellDir::East);
    ASSERT_EQ(cell.CellDirection, enCellDir::East);
    // The flag says that the slots have been gone through, not that the pick-ups are there; the
    // list fills a frame later.
    ASSERT_TRUE(cell.HasInitializedPowerups);
    EXPECT_TRUE(cell.PowerUps.empty()); // the model is still loading
    Frame();
    ASSERT_EQ(cell.PowerUps.size(), 1u);
    Frame(); // and then the pick-up's own copy
    eng::Object* object = cell.PowerUps[0]->powerup->Object();
    ASSERT_NE(object, nullptr);
    // (1.5, 0, 4) in the tile's north frame is (4, 0, -1.5) heading east.
    const eng::Vec3 expected = cell.CellPosition + eng::Vec3(4, 0, -1.5f);
    EXPECT_NEAR(object->Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(object->Position().z, expected.z, 1e-4f);
    // Placing a pick-up starts the wait again, so a test that wants another one has to raise the
    // timer first.
    EXPECT_FLOAT_EQ(controller->timeSincePowerupSpawned, 0);
}

// The cell goes while its pick-up model and its switch copy are still on the way. What arrives
// later must neither appear in the scene nor raise the flight count, which no cell would be left
// to lower.
TEST_F(CellContentTest, DelayedContentOfAReleasedCellDoesNothing) {
    auto tile = PickUpTile({PowerUpType::Jetpack});
    tile->DynamicSwitches = {WFDynamicObstacleSwitchDefinition{}};
    stCell& cell = BuildIntoFront({tile});
    ASSERT_TRUE(cell.HasInitialized);
    ASSERT_TRUE(cell.HasInitializedSwitches);
    controller->RecycleCell(&cell);
    Frame(2); // the copies arrive after the cell has gone
    EXPECT_EQ(pools->CountOfPrefabType(assets.pickUp), 0);
    EXPECT_EQ(game.jetpacksPinatasActive, 0);
    // The switch's copy, lent before the cell went, goes straight back.
    EXPECT_EQ(pools->CountOfPrefabType(assets.dynamicSwitch, true), 0);
}

// A queued ramp bars a rocket that the tile names but not one that was drawn, and the robot base
// bars it even with no ramp queued. Jetpacks and rockets both add to the flight count, so the
// number placed is also the count expected.
TEST_F(CellContentTest, KindRulesForRocketsAndTheFlightCount) {
    struct Case {
        const char* name;
        PowerUpType named;
        bool megaRampQueued;
        enCellTheme theme;
        size_t placed;
    };
    const Case cases[] = {
        {"jetpack", PowerUpType::Jetpack, false, enCellTheme::Suburb, 1},
        {"named rocket", PowerUpType::LlamaRocket, false, enCellTheme::Suburb, 1},
        {"named rocket, ramp queued", PowerUpType::LlamaRocket, true, enCellTheme::Suburb, 0},
        {"drawn rocket, ramp queued", PowerUpType::Random, true, enCellTheme::Suburb, 1},
        {"rocket in the robot base", PowerUpType::LlamaRocket, false, enCellTheme::ArmyBase, 0},
    };
    // Makes the Random case draw a rocket.
    assets.randomPick = PowerUpType::LlamaRocket;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Count, ramp and theme are set before the build, because the rules are applied while the
        // cell is being filled.
        game.jetpacksPinatasActive = 0;
        game.megaRampQueued = c.megaRampQueued;
        stream.CurrentTheme = c.theme;
        stCell& cell = BuildIntoFront({PickUpTile({c.named})});
        Frame();
        EXPECT_EQ(cell.PowerUps.size(), c.placed);
        EXPECT_EQ(game.jetpacksPinatasActive, static_cast<int>(c.placed));
        controller->RecycleCell(&cell);
        Frame(2);
        EXPECT_EQ(game.jetpacksPinatasActive, 0) << "the cell's release gives its rockets back";
        // A placed pick-up has set the timer to 0; without this the next case would be refused by
        // the waiting time and not by the rule it tests.
        controller->timeSincePowerupSpawned = 100;
    }
}

// The link counts the tile's definitions, not the obstacles made. The crate is skipped, so the
// barrel is definition 1 but sits at place 0 in the obstacle list.
TEST_F(CellContentTest, SwitchWorksOnTheObstacleOfTheDefinitionItNames) {
    assets.obstacles = {{ZRObstacleType::BARREL_ROLLING, assets.obstacle}};
    auto tile = Tile("S", enCellType::Run);
    ZRObstacleDefinition skipped, barrel;
    skipped.SetType(ZRObstacleType::SMASHABLE_CRATE); // no model: not made
    barrel.SetType(ZRObstacleType::BARREL_ROLLING);
    tile->Obstacles = {skipped, barrel};
    WFDynamicObstacleSwitchDefinition link;
    link.linkedObstacleIndex = 1;
    tile->DynamicSwitches = {link};

    stCell& cell = BuildIntoFront({tile});
    ASSERT_EQ(cell.m_ObstacleList.size(), 1u);
    // One entry for each definition, null where nothing was made, which keeps the tile's indices
    // usable.
    ASSERT_EQ(cell.ObstacleOfDefinition.size(), 2u);
    EXPECT_EQ(cell.ObstacleOfDefinition[0], nullptr);
    EXPECT_EQ(cell.ObstacleOfDefinition[1], cell.m_ObstacleList[0].get());
    EXPECT_EQ(tile->DynamicSwitches[0].linkedObstacle, nullptr); // the shared record is not written
    Frame();
    EXPECT_EQ(cell.m_DynamicSwitchList.size(), 1u);
}

TEST_F(CellContentTest, OnlyOneSingleLanePortalAtATime) {
    assets.obstacles = {{ZRObstacleType::PORTAL_SINGLE_LANE, assets.obstacle}};
    auto tile = Tile("Portal", enCellType::Run);
    ZRObstacleDefinition portal;
    portal.SetType(ZRObstacleType::PORTAL_SINGLE_LANE);
    tile->Obstacles = {portal};
    stCell& first = BuildIntoFront({tile});
    ASSERT_EQ(first.m_ObstacleList.size(), 1u);
    Frame(); // its copy is in the scene now
    ASSERT_EQ(pools->CountOfPrefabType(assets.obstacle, true), 1);

    // The same tile again, so only the portal already standing can keep the second cell from
    // getting one.
    stream.TileSpawnList.push_back(tile);
    controller->CreateNewCellsIfNeeded(true);
    stCell& second = Cell(Cells().size() - 1);
    controller->InitializeTileObstacles(second);
    EXPECT_TRUE(second.m_ObstacleList.empty());
}

// The plank is authored at its parent's origin, so whole means a local position of zero.
TEST_F(CellContentTest, ATileModelUsedAgainShowsItsBreakablePiecesWhole) {
    eng::Model model;
    const int top = model.AddNode("Shed");
    const int piece = model.AddNode("Plank", top);
    eng::NodeExtras extras;
    extras.behaviours.push_back({"ZRBreakableObject", R"({"name":"ZRBreakableObject"})"});
    model.nodes[static_cast<size_t>(piece)].extras = eng::FormatNodeExtras(extras);
    std::string error;
    ASSERT_TRUE(eng::WriteGlbFile(model, (root / "models" / "shed.glb").string(), &error)) << error;
    // Has to be set before the first build, so that both rounds draw their models from the same
    // pool.
    assets.tile = MakeAssetReference({"models/shed.glb", ""});

    BuildIntoFront({Tile("A", enCellType::Run)});
    Frame();
    // Remembers the moved pieces by address, to recognise them in the second round.
    std::set<ZRBreakableObject*> knocked;
    for (const auto& cell : Cells()) {
        ASSERT_EQ(cell->Breakables.size(), 1u);
        ZRBreakableObject* plank = cell->Breakables[0].Get();
        ASSERT_NE(plank, nullptr);
        plank->GetObject().SetLocalPosition({0, 3, 2}); // knocked away
        knocked.insert(plank);
    }
    controller->DestroyAllCells();

    BuildIntoFront({Tile("B", enCellType::Run)});
    Frame();
    int reused = 0;
    for (const auto& cell : Cells())
        for (const auto& part : cell->Breakables) {
            ASSERT_NE(part.Get(), nullptr);
            reused += static_cast<int>(knocked.count(part.Get()));
            EXPECT_EQ(part->GetObject().LocalPosition(), eng::Vec3(0.0f));
        }
    // Fresh copies would be whole anyway, so the position check proves something only if at least
    // one knocked piece has come back.
    EXPECT_GT(reused, 0) << "the models' copies come back from their pool";
}

// The arc is laid when the tile says it has a coin location array, though the array holds nothing
// here; without the flag the same arc gives no coins.
TEST_F(CellContentTest, CoinArcsComeWithACoinLocationArrayEvenAnEmptyOne) {
    auto& coins = scene->CreateObject("Coins").AddComponent<GameCoinManager>(world);
    // The coins are made ahead and the manager is put in the world before a cell is built. Forty
    // is ample for five in each cell checked.
    coins.CreateCoins(40);
    world.coins = &coins;
    for (bool hasArray : {true, false}) {
        SCOPED_TRACE(hasArray);
        auto tile = Tile("Arc", enCellType::Run);
        tile->HasCoinLocations = hasArray;
        WFCoinCurveDefinition arc;
        // Equal limits leave nothing to chance, so the count can be checked exactly.
        arc.MinCoins = arc.MaxCoins = 5;
        tile->CoinCurves = {arc};
        stCell& cell = BuildIntoFront({tile});
        Frame();
        EXPECT_EQ(cell.m_Coins.size(), hasArray ? 5u : 0u);
        // Clears the track so that the second round does not start with cells built from the first
        // tile.
        controller->DestroyAllCells();
    }
}

} // namespace
} // namespace fq
