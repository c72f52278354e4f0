// The asset tables over the models the content build made: every entry the tables need is in
// the indexes and names a file that is there, and each lookup picks the model of the slot its
// kind and theme name.

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "run/assets/asset_index.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/assets/powerup_prefabs.h"
#include "run/assets/run_asset_tables.h"
#include "run/assets/tile_prefabs.h"
#include "run/levels/catalogue_geometry.h"
#include "run/levels/log_capture.h"
#include "run/obstacles/obstacle_model_parts.h"
#include "run/run_world.h"
#include "run/scenery/clouds.h"
#include "services/pools/wf_pooling_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace fq {
namespace {

namespace fs = std::filesystem;
using T = ZRObstacleType;
using Theme = enCellTheme;

// The indexes name files relative to this folder, so joining it with a reference's path gives the
// file on disk.
const fs::path kAssets(FQ_ASSETS_DIR);
// The theme sweeps below run over this list. Tutorial has no models of its own in the checks here:
// its tiles are the army base's, and its obstacles come from army or suburb sets.
constexpr Theme kThemes[] = {Theme::ArmyBase, Theme::Suburb, Theme::Forest, Theme::Tutorial};

// Stands a text in for a null reference, so a lookup that finds nothing fails a comparison with a
// readable message instead of crashing the test.
std::string PathOf(const AssetReference& ref) {
    return ref ? ref->path : std::string("(none)");
}

// The tables as the main scene fills them, on objects of a scene of their own.
struct BuiltTables : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so the engine goes first, then the
    // world, the random and last the store. Keep the store above the engine.
    std::unique_ptr<eng::AssetStore> store; // outlives the scene's pools
    // The world points at this object, so assigning a new generator to it reseeds the tables'
    // draws without touching the pointer.
    eng::Random random{1};
    RunWorld world; // its random draws the alternatives; its pools take the pre-warmed copies
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    // Borrowed from the world, which has them once the tables are added in the set-up; null until
    // then.
    ObstaclePrefabs* obstacles = nullptr;
    TilePrefabs* tiles = nullptr;
    PowerupPrefabs* powerups = nullptr;
    // The slots that the scene's set-up found no model for, or too few; empty when the content
    // build is complete.
    std::vector<std::string> missing;
    // The four indexes are read apart from the tables, so expected paths come from the build's own
    // lists and not from the code under test.
    AssetIndex obstacleIndex = AssetIndex::Read(kAssets, "models/obstacles");
    AssetIndex creatureIndex = AssetIndex::Read(kAssets, "models/creatures");
    AssetIndex tileIndex = AssetIndex::Read(kAssets, "models/tiles");
    AssetIndex itemIndex = AssetIndex::Read(kAssets, "models/items");

    // The scene and the random go into the world first, because AddRunAssetTables is handed that
    // world and leaves the three tables in it, which are then picked up below. A fatal failure in
    // here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kAssets)) << "build the assets first";
        // The scene's builder is empty, so nothing is in the scene but what the fixture and the
        // tests put there.
        engine.Scenes().Register("tables", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("tables");
        world.scene = scene;
        world.random = &random;
        store = std::make_unique<eng::AssetStore>(eng::AssetStoreSettings{kAssets.string(), 1});
        missing = AddRunAssetTables(world, scene->CreateObject("AssetTables"), *store, kAssets);
        obstacles = world.obstacles;
        tiles = world.tiles;
        powerups = world.powerups;
    }
    void TearDown() override {
        engine.Scenes().Unload("tables");
        // One frame runs after the unload while the store, the world and the random still stand,
        // ahead of the members' destruction.
        engine.Frame(1.0f / 60.0f);
    }
    // The file of a slot of the obstacle index (single slots), or of a themed set.
    std::string Slot(const std::string& slot, size_t i = 0) const {
        // Obstacle slots lie under "slots/", while the creature index is asked by the bare name. A
        // name absent from the first, or with no file number i there, is looked up in the second.
        const auto& files = obstacleIndex.Files("slots/" + slot);
        if (files.size() > i)
            return files[i];
        const auto& creatures = creatureIndex.Files(slot);
        // The "(missing ...)" text differs from PathOf's "(none)", so a slot absent from the index
        // can't match a lookup that gave null: both being empty still fails.
        return creatures.size() > i ? creatures[i] : "(missing " + slot + ")";
    }
    // Themed sets are looked up in the obstacle index alone: "forestGenerics" and
    // "islandLeftObstacle" give the key "sets/forestGenerics/islandLeftObstacle".
    std::string SetSlot(const std::string& set, const std::string& slot, size_t i = 0) const {
        const auto& files = obstacleIndex.Files("sets/" + set + "/" + slot);
        return files.size() > i ? files[i] : "(missing " + set + "." + slot + ")";
    }
};

TEST_F(BuiltTables, EveryEntryTheTablesNeedIsInTheIndexesAndItsFileIsThere) {
    // Fresh tables are loaded by hand here, so that each one's own list of missing slots is seen,
    // apart from the list the scene's set-up returned.
    ObstaclePrefabs freshObstacles(world);
    TilePrefabs freshTiles;
    PowerupPrefabs freshPowerups(world);
    ErrorCapture errors;
    std::vector<std::string> all;
    for (const auto& list : {freshObstacles.LoadFromAssets(kAssets), freshTiles.LoadFromAssets(kAssets),
                             freshPowerups.LoadFromAssets(kAssets)})
        all.insert(all.end(), list.begin(), list.end());
    // Joined into one text, so a single failure names all the missing slots at once.
    std::string named;
    for (const auto& m : all)
        named += m + " ";
    EXPECT_TRUE(all.empty()) << named;
    // The scene's set-up fills the same and the clouds too.
    EXPECT_TRUE(missing.empty());
    ASSERT_NE(world.clouds, nullptr);
    EXPECT_EQ(world.clouds->CloudObjects.size(), 3u);
    // Checked ahead of the sweeps below, which also ask for kinds and types without a model;
    // whatever those log is not counted.
    EXPECT_TRUE(errors.errors.empty()) << errors.All();

    // Every model that any kind reaches, in any theme and variation, is a file of the build.
    std::set<std::string> reached;
    // A kind with alternatives gives a random one, so eight draws per theme widen the reach
    // without promising the whole array. A kind without a model gives null and is skipped.
    for (int kind = 0; kind < kObstacleTypeCount; ++kind)
        for (Theme theme : kThemes)
            for (int draw = 0; draw < 8; ++draw)
                if (auto ref = freshObstacles.CreateMeshForObstacleType(static_cast<T>(kind), theme))
                    reached.insert(ref->path);
    for (int type = 0; type < 16; ++type)
        if (auto ref = freshPowerups.GetPowerupGameObject(static_cast<PowerUpType>(type)))
            reached.insert(ref->path);
    for (Theme theme : kThemes)
        for (int type = 0; type < 16; ++type) {
            // The count belongs to one cell type, yet all the getters are asked with the same v.
            // That is harmless: a getter keeps v within its own array, or gives null when it has
            // no models, and the set drops repeats. With four straights and one exit, v = 3 asks
            // for the exit again and gets its first file.
            const int count =
                freshTiles.GetTileAmount(theme, enCellSubTheme::MainTheme, static_cast<enCellType>(type));
            for (int v = 0; v < count; ++v)
                for (const auto& ref :
                     {freshTiles.GetStraightTile(theme, enCellSubTheme::MainTheme, v),
                      freshTiles.GetBridgeTile(theme, v), freshTiles.GetBridgeUnderTile(theme, v),
                      freshTiles.GetJunctionTile(theme, v), freshTiles.GetTurnLeftTile(theme, v),
                      freshTiles.GetTurnRightTile(theme, v), freshTiles.GetEntranceTile(theme, v),
                      freshTiles.GetExitTile(theme, v), freshTiles.GetStraightRaisedTile(theme, v),
                      freshTiles.GetStraightTallTile(theme, v), freshTiles.GetMegaRampStartTile(theme),
                      freshTiles.GetMegaRampHillTile(theme), freshTiles.GetMegaRampEndTile(theme)})
                    if (ref)
                        reached.insert(ref->path);
        }
    // None of the getters above gives the start tile, so it is added by hand. Were it null,
    // "(none)" would go in and fail the file check.
    reached.insert(PathOf(freshTiles.startTile));
    // A floor on the sweep's size: without it, lookups that mostly gave null would leave few paths
    // to check and the test would pass on nearly nothing.
    EXPECT_GT(reached.size(), 150u);
    for (const std::string& path : reached)
        EXPECT_TRUE(fs::exists(kAssets / path)) << path;
}

// The level catalogue's test asks that every kind with a model is used, by its table of kinds:
// that table holds exactly the kinds some theme has a model for.
TEST_F(BuiltTables, TheCatalogueKnowsExactlyTheKindsWithAModel) {
    for (int kind = 0; kind < kObstacleTypeCount; ++kind) {
        const T type = static_cast<T>(kind);
        // One theme with a model is enough; once it is found, the remaining themes are not asked.
        bool modelled = false;
        for (Theme theme : kThemes)
            modelled = modelled || obstacles->CreateMeshForObstacleType(type, theme) != nullptr;
        // Equality catches both directions: a kind with a model that the catalogue lacks, and a
        // catalogue entry whose kind has no model in any theme.
        EXPECT_EQ(catalogue::GeometryOf(type).has_value(), modelled) << eng::EnumName(type);
    }
}

// Kinds and themes against the slot whose model they take.
TEST_F(BuiltTables, ObstacleKindsTakeTheirSlotsModelByTheme) {
    // One expected pairing. The index is the place in the slot's array, counted from 0, so
    // JUMP_GENERIC_3 expects file 2 and ROOF_JUMP_2 file 1.
    struct Case {
        T kind;
        Theme theme;
        std::string set; // "" for a single slot
        std::string slot;
        size_t index = 0;
    };
    const Case cases[] = {
        {T::PORTAL_ALL_LANES, Theme::Tutorial, "", "portalAllLaneSuburb"},
        {T::PORTAL_ALL_LANES, Theme::ArmyBase, "", "portalAllLaneRobotBase"},
        {T::PORTAL_SINGLE_LANE, Theme::Forest, "", "portalSingleLaneForest"},
        {T::PORTAL_SINGLE_LANE, Theme::Suburb, "", "portalSingleLaneSuburb"},
        {T::CONTAINER_O_4, Theme::Tutorial, "", "containerOpenTripleArmy"},
        {T::CONTAINER_C_6, Theme::ArmyBase, "", "containerClosedQuadrupleArmy"},
        {T::CONTAINER_WALLRUN, Theme::Suburb, "", "containerClosedWallRun"},
        {T::CONTAINER_WALLRUN, Theme::Tutorial, "", "containerClosedWallRunArmy"},
        {T::JUMP_SUB_2, Theme::ArmyBase, "suburbSubGenerics", "jumpObstacles", 1},
        {T::FULL_WIDTH_SUB, Theme::Forest, "forestSubGenerics", "threeLaneObstacle"},
        {T::JUMP_GENERIC_3, Theme::Tutorial, "armyBaseGenerics", "jumpObstacles", 2},
        {T::ISLAND_LEFT, Theme::Forest, "forestGenerics", "islandLeftObstacle"},
        {T::BLOCK_GENERIC_DYNAMIC, Theme::Suburb, "suburbGenerics", "dynamicBlockObstacle"},
        {T::VEHICLE_LONG_WALLRUN, Theme::Forest, "rvGenerics", "vehicleWallRun"},
        {T::VEHICLE_LONG_WALLRUN, Theme::ArmyBase, "lorryGenerics", "vehicleWallRun"},
        {T::RAMP_HIGH, Theme::Suburb, "", "rampTripleLane"},
        {T::RAMP_LOW, Theme::Suburb, "", "rampSingleLane"},
        {T::PLATFORM_4, Theme::Forest, "", "platformTriple"},
        {T::ROOF_JUMP_2, Theme::Suburb, "", "suburbRoofJumps", 1},
        {T::SLIDING_DOOR_VERT_BOTTOM, Theme::Suburb, "", "slidingDoorVerticalBottom"},
        {T::SPEED_DECREASE_DOUBLE, Theme::Suburb, "", "slowPadx2"},
        {T::RAILING_SIDE_9, Theme::Suburb, "", "railingSide9"},
        {T::STAIRS_WALL_2, Theme::Suburb, "", "stairsWall2"},
        {T::ENEMY_NORMAL, Theme::Suburb, "", "enemy"},
        {T::SMASHABLE_AMMO, Theme::ArmyBase, "", "smashableAmmo"},
        {T::WATCHTOWER_COLLAPSE, Theme::ArmyBase, "", "watchTowerCollapsible"},
    };
    for (const Case& c : cases) {
        const std::string want = c.set.empty() ? Slot(c.slot, c.index) : SetSlot(c.set, c.slot, c.index);
        EXPECT_EQ(PathOf(obstacles->CreateMeshForObstacleType(c.kind, c.theme)), want)
            << EnumNamesOf(c.kind).Name(c.kind) << " in " << EnumNamesOf(c.theme).Name(c.theme);
    }
    // The last lookup of each kind leaves its set chosen.
    obstacles->CreateMeshForObstacleType(T::JUMP_SUB_1, Theme::Tutorial);
    // A lookup has a side effect: sub kinds leave their choice in themedSubSet and generic kinds
    // in themedSet. The tutorial shows that the two are chosen apart, the suburb's for the first
    // and the army base's for the second.
    EXPECT_EQ(obstacles->themedSubSet, &obstacles->suburbSubGenerics);
    obstacles->CreateMeshForObstacleType(T::SLIDE_GENERIC, Theme::Tutorial);
    EXPECT_EQ(obstacles->themedSet, &obstacles->armyBaseGenerics);

    for (T none : {T::SMASHABLE_CRATE, T::STAIRS_PLATFORM_1, T::STAIRS_PLATFORM_3})
        EXPECT_EQ(obstacles->CreateMeshForObstacleType(none, Theme::Suburb), nullptr);
    // Opened after the lookups above, so the one error expected is from value 107 alone. That
    // value still gets a model, the watch tower, rather than null.
    ErrorCapture errors;
    EXPECT_EQ(obstacles->CreateMeshForObstacleType(static_cast<T>(107), Theme::Suburb),
              obstacles->watchTower);
    ASSERT_EQ(errors.errors.size(), 1u);
    EXPECT_EQ(errors.errors[0], "Cannot create mesh for type 107");
}

// Kinds with alternatives draw each of them, and the same seed draws the same ones.
TEST_F(BuiltTables, AlternativesAreDrawnFromTheWholeArrayBySeed) {
    // These point at the tables' own arrays, so the comparisons below are between reference
    // objects and not just paths; two alternatives may name the same file and still count as two.
    const std::pair<T, std::vector<AssetReference>*> arrays[] = {
        {T::ENEMY_WACKY, &obstacles->enemyWacky},
        {T::CONTAINER_C_1, &obstacles->containerClosedSingle},
        {T::VEHICLE_LONG_0, &obstacles->lorryGenerics.vehicle},
        {T::VEHICLE_LONG_SAFE, &obstacles->lorryGenerics.vehicleSafe},
    };
    for (const auto& [kind, list] : arrays) {
        ASSERT_FALSE(list->empty());
        // Two generators with one seed are swapped in by turns. They stay in step only while a
        // lookup takes the same number of draws from each.
        eng::Random a(11), b(11);
        std::set<const eng::AssetRef*> seen;
        for (int i = 0; i < 60; ++i) {
            world.random = &a;
            const AssetReference ref = obstacles->CreateMeshForObstacleType(kind, Theme::Suburb);
            world.random = &b;
            EXPECT_EQ(ref, obstacles->CreateMeshForObstacleType(kind, Theme::Suburb));
            seen.insert(ref.get());
        }
        // Equal sizes, together with the loop below, mean the draws covered the array and nothing
        // outside it. Sixty draws are ample: with four equally likely alternatives, a given one is
        // missed with a chance of (3/4)^60, about 3 in 100 million.
        EXPECT_EQ(seen.size(), list->size()) << EnumNamesOf(kind).Name(kind);
        for (const auto& ref : *list)
            EXPECT_TRUE(seen.count(ref.get()));
    }
    // Outside a run (no random) the first alternative stands, and no power-up is drawn.
    world.random = nullptr;
    for (const auto& [kind, list] : arrays)
        EXPECT_EQ(obstacles->CreateMeshForObstacleType(kind, Theme::Suburb), list->front());
    ErrorCapture errors;
    EXPECT_EQ(powerups->GetPowerupGameObject(PowerUpType::Random), nullptr);
    EXPECT_EQ(errors.errors.size(), 1u);
}

// For every theme and cell kind the variation count is the index's, each variation is the index's
// file of that number, and variations past either end stay on the last or first model.
TEST_F(BuiltTables, TileVariationsResolveForEveryThemeAndCount) {
    using Getter = AssetReference (TilePrefabs::*)(Theme, int) const;
    // Cell kind to index key and getter. Run is left out because its getter also takes a
    // sub-theme. The keys must match the index's spelling, capitals included.
    const std::map<enCellType, std::pair<std::string, Getter>> kinds = {
        {enCellType::Bridge_Over, {"bridgeOver", &TilePrefabs::GetBridgeTile}},
        {enCellType::Bridge_Under, {"bridgeUnder", &TilePrefabs::GetBridgeUnderTile}},
        {enCellType::Entrance, {"entrance", &TilePrefabs::GetEntranceTile}},
        {enCellType::Exit, {"exit", &TilePrefabs::GetExitTile}},
        {enCellType::Junction, {"Junction", &TilePrefabs::GetJunctionTile}},
        {enCellType::Junction_Turn_Right, {"TurnRight", &TilePrefabs::GetTurnRightTile}},
        {enCellType::Junction_Turn_Left, {"TurnLeft", &TilePrefabs::GetTurnLeftTile}},
        {enCellType::Straight_Raised, {"straightRaised", &TilePrefabs::GetStraightRaisedTile}},
        {enCellType::Straight_Tall, {"straightTall", &TilePrefabs::GetStraightTallTile}},
    };
    for (Theme theme : kThemes) {
        const std::string key = theme == Theme::Forest   ? "forest"
                                : theme == Theme::Suburb ? "suburb"
                                                         : "armyBase";
        // Runs from -1 to 16 to take in values just outside the cell types; those, and kinds
        // without variations, count 1.
        for (int type = -1; type <= 16; ++type) {
            const auto cellType = static_cast<enCellType>(type);
            // The count is asked with one sub-theme and the straight tile with another, while the
            // expected files depend on neither, so a sub-theme that changed the answer would show
            // here.
            const int count = tiles->GetTileAmount(theme, enCellSubTheme::RacingPortal, cellType);
            std::string slot;
            std::function<AssetReference(int)> get;
            if (cellType == enCellType::Run) {
                slot = "straight";
                get = [&](int v) { return tiles->GetStraightTile(theme, enCellSubTheme::GliderOrBoost, v); };
            } else if (auto it = kinds.find(cellType); it != kinds.end()) {
                slot = it->second.first;
                // The getter is copied into the lambda because the iterator's scope ends with this
                // if statement, and the lambda is called after it.
                get = [&, g = it->second.second](int v) { return (tiles->*g)(theme, v); };
            } else {
                EXPECT_EQ(count, 1) << key << " type " << type;
                continue;
            }
            const auto& files = tileIndex.Files(key + "/" + slot);
            ASSERT_EQ(count, static_cast<int>(files.size())) << key << " " << slot;
            // Both checks are fatal because the lines below index the list by v and take its front
            // and back, which needs equal lengths and at least one file.
            ASSERT_GE(count, 1);
            for (int v = 0; v < count; ++v)
                EXPECT_EQ(PathOf(get(v)), files[static_cast<size_t>(v)]) << key << " " << slot << " " << v;
            // With four files this asks for variation 10 and expects file 3.
            EXPECT_EQ(PathOf(get(count + 6)), files.back());
            EXPECT_EQ(PathOf(get(-1)), files.front());
        }
    }
    EXPECT_GE(tiles->GetTileAmount(Theme::Tutorial, enCellSubTheme::MainTheme, enCellType::Run), 3);
    EXPECT_EQ(tiles->GetTileAmount(Theme::Tutorial, enCellSubTheme::MainTheme, enCellType::Run),
              static_cast<int>(tiles->armyBase.straight.size()));

    // Mega ramps: the themes' own pieces; the army base (and tutorial) stand its first straight in.
    EXPECT_EQ(PathOf(tiles->GetMegaRampHillTile(Theme::Forest)), tileIndex.Files("forest/megaRampHill")[0]);
    EXPECT_EQ(PathOf(tiles->GetMegaRampEndTile(Theme::Suburb)), tileIndex.Files("suburb/megaRampEnd")[0]);
    for (Theme army : {Theme::ArmyBase, Theme::Tutorial}) {
        // Compares the reference objects themselves: the ramp lookup hands out the very reference
        // of the first straight, not another one with the same path.
        EXPECT_EQ(tiles->GetMegaRampHillTile(army), tiles->armyBase.straight[0]);
        EXPECT_EQ(tiles->GetMegaRampStartTile(army), tiles->armyBase.straight[0]);
    }
    // A theme value outside the enumeration has no models.
    const auto stray = static_cast<Theme>(4);
    EXPECT_EQ(tiles->GetStraightTile(stray, enCellSubTheme::MainTheme, 0), nullptr);
    EXPECT_EQ(tiles->GetMegaRampEndTile(stray), nullptr);
    // For a stray theme the count is the suburb's although the getters give null, so a count above
    // zero doesn't promise a model and the reference still has to be checked.
    EXPECT_EQ(tiles->GetTileAmount(stray, enCellSubTheme::MainTheme, enCellType::Run),
              static_cast<int>(tiles->suburb.straight.size()));
    EXPECT_EQ(PathOf(tiles->startTile), tileIndex.Files("suburb/startTile")[0]);
}

TEST_F(BuiltTables, PowerUpTypesTakeTheirModelsAndRandomPicksOnlyAllowedOnes) {
    const std::pair<PowerUpType, const char*> named[] = {
        {PowerUpType::Magnet, "magnet"},
        {PowerUpType::Jetpack, "jetPack"},
        {PowerUpType::LlamaRocket, "llamaRocket"},
        {PowerUpType::XPToken, "xpToken"},
        {PowerUpType::AmmoCrate, "ammoCrate"},
        {PowerUpType::LootCrate, "lootCrate"},
        {PowerUpType::Gun, "gun"},
        {PowerUpType::Nitro, "nitroPrefab"},
        {PowerUpType::DoubleCoins, "doubleCoins"},
        {PowerUpType::Shield, "shield"},
        {PowerUpType::RedExoToken, "redExoToken"},
        {PowerUpType::ScoreDoubler, "scoreDoubler"},
        {PowerUpType::EventToken, "eventToken"},
        {PowerUpType::LegendaryLootCrate, "legendaryLootCrate"},
    };
    // Reseeds the generator the world already points at, so the picks below are the same on every
    // run.
    random = eng::Random(5);
    for (const auto& [type, slot] : named)
        EXPECT_EQ(PathOf(powerups->GetPowerupGameObject(type)),
                  itemIndex.Files(std::string("powerups/") + slot).at(0))
            << slot;
    EXPECT_EQ(powerups->GetPowerupGameObject(PowerUpType::SpecialItem), nullptr);
    EXPECT_EQ(powerups->GetPowerupGameObject(static_cast<PowerUpType>(16)), nullptr);

    // With the game's exclusions (the defaults and the event token) a random pick is one of
    // eight types, each about as often.
    const std::set<const eng::AssetRef*> never = {
        powerups->gun.get(),       powerups->nitroPrefab.get(),
        powerups->lootCrate.get(), powerups->legendaryLootCrate.get(),
        powerups->ammoCrate.get(), powerups->eventToken.get()};
    std::map<PowerUpType, int> picks;
    // Each pass draws twice: once through the model lookup, to check what is handed out, and once
    // for the type alone, which is what gets counted.
    for (int i = 0; i < 9000; ++i) {
        const AssetReference ref = powerups->GetPowerupGameObject(PowerUpType::Random);
        ASSERT_TRUE(ref);
        EXPECT_FALSE(never.count(ref.get())) << ref->path;
        ++picks[powerups->GetRandomPowerupIndexFromArray()];
    }
    EXPECT_EQ(picks.size(), 8u);
    EXPECT_EQ(picks.count(PowerUpType::EventToken), 0u);
    // 9000 picks over 8 types is 1125 each. The standard deviation is the root of 9000 × 1/8 ×
    // 7/8, about 31, so 160 allows roughly five of them.
    for (const auto& [type, count] : picks)
        EXPECT_NEAR(count, 1125, 160) << EnumNamesOf(type).Name(type);
}

// Pre-warming leaves one loaded, given-back copy in the pool of every model it reaches.
TEST_F(BuiltTables, PreWarmingFillsOnePoolPerModelWithAGivenBackCopy) {
    // Adding the component doesn't connect it: the tables reach the pools through
    // world.assetPools, which stays null until it is set below.
    WFPoolingManager& pools = scene->CreateObject("Pools").AddComponent<WFPoolingManager>(*store);
    // Without pools there is nothing to warm.
    powerups->CreatePowerups();
    obstacles->CreateInitialObstacles();
    EXPECT_EQ(pools.PoolCount(), 0u);
    world.assetPools = &pools;
    powerups->CreatePowerups();
    // One pool for each of the fourteen power-up types that have a model.
    EXPECT_EQ(pools.PoolCount(), 14u);
    obstacles->CreateInitialObstacles();
    const size_t models = pools.PoolCount();
    EXPECT_GT(models, 100u);
    // Gives the loads four rounds, store first and then scene, before the pools are asked for a
    // loaded asset.
    for (int i = 0; i < 4; ++i) {
        store->Update();
        engine.Frame(1.0f / 60.0f);
    }
    for (Theme theme : kThemes)
        for (T kind : {T::SPRING, T::BLOCK_GENERIC, T::PORTAL_ALL_LANES, T::VEHICLE_LONG_WALLRUN}) {
            const AssetReference ref = obstacles->CreateMeshForObstacleType(kind, theme);
            const WFPoolingManager::Pool* pool = pools.FindPool(ref);
            ASSERT_NE(pool, nullptr) << ref->path;
            EXPECT_TRUE(pool->HasLoadedAsset()) << ref->path;
            // A count of zero here beside a list that holds at least one object is what shows the
            // copy was made and then given back.
            EXPECT_EQ(pools.CountOfPrefabType(ref, true), 0) << ref->path;
            ASSERT_GE(pool->ObjectList().size(), 1u);
            EXPECT_NE(pool->ObjectList()[0]->Object(), nullptr) << ref->path;
        }
    pools.CleanUpAssetReferences();
}

// The obstacles the track animates when the runner comes near move when their clip plays, as the
// track starts it: the door's leaf swings away from the runner, the collapses drop and shrink.
TEST_F(BuiltTables, TriggeredObstacleModelsMoveWhenTheTrackPlaysTheirClip) {
    struct Case {
        const char* file;
        const char* node;
        // A point away from the node's origin, since a leaf turning about that origin would leave
        // the origin itself where it was.
        eng::Vec3 point; // a point of the part, in the node's frame
        bool swings;     // else it drops
    };
    for (const Case c :
         {Case{"models/obstacles/suburb_door.glb", "leaf", {0.64f, 1.0f, 0.0f}, true},
          Case{"models/obstacles/watch_tower_collapsible.glb", "hut", {0.0f, 4.6f, 0.0f}, false},
          Case{"models/obstacles/forest_collapsible.glb", "upper", {0.0f, 2.5f, 0.0f}, false}}) {
        SCOPED_TRACE(c.file);
        eng::ModelAsset* model = store->Load({c.file, ""});
        ASSERT_NE(model, nullptr);
        eng::Object& copy = store->Instantiate(*model, *scene);
        // The parts are attached before the clip player is looked up and the clip started, so the
        // model is set up first.
        AttachObstacleParts(copy);
        auto* clips = copy.GetComponentInChildren<eng::ClipPlayer>(true);
        ASSERT_NE(clips, nullptr);
        ASSERT_GT(clips->StateCount(), 0u);
        eng::Object* part = copy.FindDeep(c.node);
        ASSERT_NE(part, nullptr);
        // Taken in world space before the clip starts, as the reference for the move.
        const eng::Vec3 before = part->TransformPoint(c.point);
        clips->Play(clips->State(0)->name);
        // Sixty frames of 1/60 s make one second of play.
        for (int i = 0; i < 60; ++i)
            engine.Frame(1.0f / 60.0f);
        const eng::Vec3 after = part->TransformPoint(c.point);
        if (c.swings) {
            // For an unscaled leaf turning about its upright axis, a point 0.64 out moves 0.3 in z
            // after about 28 degrees, so a slight twitch doesn't pass.
            EXPECT_GT(after.z - before.z, 0.3f) << "the leaf opens away from the runner, who comes from -z";
        } else {
            EXPECT_LT(after.y, before.y - 0.5f);
            // The chosen point lies on the node's upright axis, so a straight drop, even with an
            // even shrink, leaves x and z as they were; a topple would not.
            EXPECT_NEAR(after.x, before.x, 1e-3f);
            EXPECT_NEAR(after.z, before.z, 1e-3f);
        }
    }
}

} // namespace
} // namespace fq
