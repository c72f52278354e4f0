// The tile and segment views in a loaded editor scene drawn by no renderer: the segment's layout,
// order and polygon window, the tile's model in its segment's theme (one model at most, loads
// that arrive too late reach no one), its subscription to its record, and queued actions that
// outlive their objects.
#include "editor/core/re_main.h"
#include "editor/instances/re_coin_set_instance.h"
#include "editor/instances/re_obstacle_instance.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_level_documents.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/base_window.h"
#include "editor/windows/yes_no_dialog.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "run/assets/tile_prefabs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fq {
namespace {

namespace fs = std::filesystem;

// A model of `triangles` triangles, one node.
eng::Model TileModel(int triangles) {
    // Vertices are not shared between triangles, so `triangles` of 2 gives 6 default vertices with
    // the indices 0 to 5. The positions do not matter here, since the tests read only how many
    // triangles a loaded model has.
    eng::Model m;
    m.AddNode("Tile");
    // Points at the mesh pushed at the end of the function, which becomes entry 0 of m.meshes.
    m.nodes[0].mesh = 0;
    eng::ModelMesh mesh;
    eng::Vertex v;
    for (int i = 0; i < triangles * 3; ++i) {
        mesh.data.vertices.push_back(v);
        mesh.data.indices.push_back(static_cast<uint32_t>(i));
    }
    m.meshes.push_back(mesh);
    return m;
}

// With the asset root in the test's own folder, a reference such as "models/army.glb" finds the
// file the fixture wrote there.
eng::EngineConfig WithAssets(const fs::path& root) {
    eng::EngineConfig config;
    config.assetRoot = root.string();
    return config;
}

// Holds a loaded editor scene over a private folder of small models and empty documents. Members
// initialise in the order they are declared, so folder must stay before madeFolder and madeFolder
// before engine: the path is needed to write the files, and the files are there before the engine
// is given the folder as its asset root.
struct TileFixture : ::testing::Test {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    fs::path folder =
        fs::temp_directory_path() / ("re_tile_test_" + std::to_string(getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The bool is only a way to run this code between two member initialisers. It clears what an
    // earlier run may have left under the same name, then writes the models. The checks are EXPECT
    // rather than ASSERT because ASSERT returns without a value, which a lambda returning bool
    // does not allow.
    bool madeFolder = [this] {
        fs::remove_all(folder);
        fs::create_directories(folder / "models");
        std::string error;
        // Each theme's straight has its own triangle count, so the count tells the theme.
        EXPECT_TRUE(eng::WriteGlbFile(TileModel(1), (folder / "models/army.glb").string(), &error)) << error;
        EXPECT_TRUE(eng::WriteGlbFile(TileModel(2), (folder / "models/suburb.glb").string(), &error))
            << error;
        EXPECT_TRUE(eng::WriteGlbFile(TileModel(3), (folder / "models/forest.glb").string(), &error))
            << error;
        // Both documents are built from no entries, so the editor starts without records. Tests
        // that count the master list or the workspace rely on that.
        std::ofstream(folder / "tempeditorfile_tiles.json") << BuildTileDocument({});
        std::ofstream(folder / "tempeditorfile_segments.json") << BuildSegmentDocument({});
        return true;
    }();
    eng::Engine engine{WithAssets(folder)};
    REMain* editor = nullptr;
    TilePrefabs* tables = nullptr;

    // Register only stores the function that builds the scene; LoadNow runs it. One frame passes
    // before the editor is looked up. A failed ASSERT here keeps the test body from running with
    // an editor pointer that does not match REMain::Instance.
    void SetUp() override {
        engine.Scenes().Register("Editor", [this](eng::Scene& scene) {
            scene.SetUsesImmediateGui(true);
            scene.CreateObject("Main Camera").AddComponent<eng::Camera>();
            TilePrefabs& prefabs = scene.CreateObject("Tables").AddComponent<TilePrefabs>();
            prefabs.startTile = MakeAssetReference("models/suburb.glb");
            prefabs.armyBase.straight = {MakeAssetReference("models/army.glb")};
            // The same file is listed twice: the triangle count is 2 whichever entry is taken,
            // while the variation list still has two entries to count.
            prefabs.suburb.straight = {MakeAssetReference("models/suburb.glb"),
                                       MakeAssetReference("models/suburb.glb")};
            prefabs.forest.straight = {MakeAssetReference("models/forest.glb")};
            REMain& main = scene.CreateObject("Editor").AddComponent<REMain>();
            main.dataFolder = folder.string();
            main.tilePrefabs = &prefabs;
            tables = &prefabs;
        });
        engine.SetFrameSize(1280, 800);
        eng::Scene* scene = engine.Scenes().LoadNow("Editor");
        engine.Frame(1.0f / 60.0f);
        editor = scene->FindComponent<REMain>();
        ASSERT_EQ(REMain::Instance, editor);
    }
    // Windows are reached through static functions of BaseWindow rather than through the fixture,
    // so they are destroyed here to keep an open dialog from carrying over into the next test. The
    // engine is a member and still exists at this point.
    void TearDown() override {
        BaseWindow::DestroyAllWindows();
        fs::remove_all(folder);
    }
    // Loads complete while frames run, so a test that has placed a tile calls this before it looks
    // at the model. The default of three frames leaves room for a load to arrive and be put in
    // place.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    // Makes only the record. It is shared so that a test can put several tile views on the same
    // one.
    static std::shared_ptr<RETileData> Tile(enCellType type) {
        auto data = std::make_shared<RETileData>();
        data->SetType(type);
        return data;
    }
    // Builds a segment that is not in the scene yet, with a new record and view for each type in
    // the order given. No models are expected until the caller runs DoAddToScene on the segment
    // and lets frames pass.
    static std::shared_ptr<RESegmentInstance> SegmentOf(const std::vector<enCellType>& types) {
        auto segment = std::make_shared<RESegmentInstance>();
        for (enCellType type : types)
            segment->AddTileToSegment(std::make_shared<RETileInstance>(Tile(type), false), false);
        return segment;
    }
};

// Needs no engine or scene, because the counts are written straight into m_PolyCount instead of
// coming from loaded models.
TEST(SegmentPolygons, TheLargestSumOfFourConsecutiveTiles) {
    struct Case {
        std::vector<int> polys;
        int expected;
    };
    // With five tiles there are two windows of four: 5000 to 8000 sum to 26000 and 6000 to 9000 to
    // 30000, so the second wins. A segment shorter than the window gives the sum of what it has,
    // and an empty one gives 0.
    const Case cases[] = {
        {{5000, 6000, 7000, 8000}, 26000},
        {{5000, 6000, 7000, 8000, 9000}, 30000}, // tiles 2 to 5
        {{3000}, 3000},
        {{}, 0},
    };
    for (const Case& c : cases) {
        RESegmentInstance segment;
        for (int polys : c.polys) {
            auto tile = std::make_shared<RETileInstance>(std::make_shared<RETileData>(), false);
            tile->m_PolyCount = polys;
            segment.AddTileToSegment(tile, false);
        }
        EXPECT_EQ(segment.GetMaxPolys(4), c.expected) << c.polys.size() << " tiles";
        // An index just before the first tile or just past the last gives 0 rather than reading
        // outside the list. For the empty segment the second check asks for index 0.
        EXPECT_EQ(segment.GetPolysAtTileIndex(-1), 0);
        EXPECT_EQ(segment.GetPolysAtTileIndex(static_cast<int>(c.polys.size())), 0);
    }
}

// A hill lowers the tiles after it, not itself. The hill at index 1 stands at 0 and indices 2 and
// 3 at -10; index 3 is itself a hill, so only index 4 drops on to -20. Along z each tile starts
// 39.99 after the one before, whatever its type.
TEST_F(TileFixture, TilesAfterAMegaRampHillSitTenMetresLowerPerHill) {
    const auto segment = SegmentOf({enCellType::Run, enCellType::Mega_Ramp_Hill, enCellType::Run,
                                    enCellType::Mega_Ramp_Hill, enCellType::Run});
    segment->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    Frames();
    const float heights[] = {0.0f, 0.0f, -10.0f, -10.0f, -20.0f};
    for (size_t i = 0; i < 5; ++i) {
        const RETileInstance& tile = *segment->Tiles()[i];
        EXPECT_FLOAT_EQ(tile.LocalPosition().y, heights[i]) << i;
        EXPECT_NEAR(tile.LocalPosition().z, 39.99f * static_cast<float>(i), 1e-3f) << i;
    }
    // The models that loaded after the layout stand where the layout put them.
    RETileInstance& last = *segment->Tiles()[4];
    ASSERT_NE(last.GetCurrentTransform(), nullptr);
    EXPECT_FLOAT_EQ(last.GetCurrentTransform()->LocalPosition().y, -20.0f);
}

TEST_F(TileFixture, ATileAddedToASegmentOutOfTheSceneWaitsForTheSegment) {
    auto segment = std::make_shared<RESegmentInstance>();
    auto tile = std::make_shared<RETileInstance>(Tile(enCellType::Run), false);
    // The segment has no place in the scene yet, so adding the tile must not start a load. The
    // frames that follow would let one arrive if it did.
    segment->AddTileToSegment(tile);
    Frames();
    EXPECT_EQ(tile->GetCurrentTransform(), nullptr);
    segment->DoAddToScene(nullptr, {79.98f, 0.0f, 0.0f});
    auto second = std::make_shared<RETileInstance>(Tile(enCellType::Run), false);
    // This time the segment is already placed, so the tile gets its model without another
    // DoAddToScene. Its world position is the segment's x of 79.98 plus its own offset of one tile
    // length, 39.99 along z, and its model hangs under the segment's render parent.
    segment->AddTileToSegment(second);
    Frames();
    ASSERT_NE(second->GetCurrentTransform(), nullptr);
    EXPECT_NEAR(second->DoGetWorldPosition().x, 79.98f, 1e-3f);
    EXPECT_NEAR(second->DoGetWorldPosition().z, 39.99f, 1e-3f);
    EXPECT_EQ(second->GetCurrentTransform()->Parent(), segment->RenderParent());
}

TEST_F(TileFixture, MovingTilesSwapsNeighboursAndLeavesTheEndsAndStrangersAlone) {
    const auto segment = SegmentOf({enCellType::Run, enCellType::Mega_Ramp_Hill, enCellType::Run});
    // Clears whatever building the segment set, so the last check sees the effect of the moves
    // alone.
    segment->SetIsDirty(false);
    // A copy of the pointers, so the comparisons below check that the very same tiles stand in the
    // same order.
    const std::vector<RESegmentInstance::TilePtr> start = segment->Tiles();
    // Three moves that must change nothing: the first tile up, the last tile down, and a tile that
    // is not in this segment.
    segment->MoveTileUpList(start[0]);
    segment->MoveTileDownList(start[2]);
    segment->MoveTileDownList(std::make_shared<RETileInstance>(Tile(enCellType::Run), false));
    EXPECT_EQ(segment->Tiles(), start);
    segment->MoveTileUpList(start[1]); // the hill goes first: both runs now sit 10 lower
    EXPECT_EQ(segment->Tiles()[0], start[1]);
    // The layout is redone with the move even though the segment is not in the scene. With the
    // order hill, run, run, the tile that was first now comes after one hill and drops from 0 to
    // -10.
    EXPECT_FLOAT_EQ(start[0]->LocalPosition().y, -10.0f);
    segment->MoveTileDownList(start[1]);
    EXPECT_EQ(segment->Tiles(), start);
    EXPECT_FALSE(segment->IsDirty()) << "moves do not mark the segment";
}

// The triangle count tells which theme's model was loaded: 1 is the army base, 2 the suburb, 3 the
// forest. A segment with no location set falls back to the army base, as does a tile without a
// segment.
TEST_F(TileFixture, TheModelFollowsTheSegmentsThemeAndALooseTileShowsTheArmyBase) {
    struct Case {
        std::array<bool, kCellThemeCount> locations; // ArmyBase, Suburb, Forest, Tutorial
        int triangles;
    };
    const Case cases[] = {
        {{false, true, true, false}, 2}, // Suburb wins over Forest
        {{false, false, true, false}, 3},
        {{true, false, false, true}, 1},
        {{false, false, false, false}, 1},
    };
    for (const Case& c : cases) {
        const auto segment = SegmentOf({enCellType::Run});
        segment->SetSegmentLocations(c.locations);
        segment->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
        Frames();
        EXPECT_EQ(segment->Tiles()[0]->m_PolyCount, c.triangles);
        // Each round takes its segment out again before the next one is placed at the same
        // position.
        segment->DoRemoveFromScene();
    }
    // A mega-ramp piece in the army base takes its first straight.
    auto loose = std::make_shared<RETileInstance>(Tile(enCellType::Mega_Ramp_Hill), false);
    // The army base table has only a straight entry in this fixture, so the count of 1 shows that
    // the hill type used it. The tile's own model is the first entry of PolyCounts, under the name
    // "Scenery".
    loose->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    Frames();
    EXPECT_EQ(loose->m_PolyCount, 1);
    EXPECT_EQ(loose->PolyCounts().front(), (std::pair<std::string, int>("Scenery", 1)));
}

TEST_F(TileFixture, ThemeTogglesWaitForThePlacementAndAnotherArrayReloadsAtOnce) {
    const auto segment = SegmentOf({enCellType::Run});
    segment->SetSegmentLocations({false, true, false, false});
    segment->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    Frames();
    const RETileInstance& tile = *segment->Tiles()[0];
    ASSERT_EQ(tile.m_PolyCount, 2);
    segment->SetIsDirty(false);
    // Both flags have to change: Suburb wins over Forest, so with Suburb still set the count would
    // stay at 2 even after the segment is placed again.
    segment->SetSegmentLocationFlag(enCellTheme::Suburb, false);
    segment->SetSegmentLocationFlag(enCellTheme::Forest, true);
    Frames();
    EXPECT_EQ(tile.m_PolyCount, 2) << "a toggle changes nothing in the scene";
    EXPECT_FALSE(segment->IsDirty());
    // Changing the sub-location places the segment again, and that placement reads the flags
    // toggled above, so the count goes from 2 to 3. Unlike the toggles, it also marks the segment
    // dirty.
    segment->SetSegmentSubLocation(SegmentSpawnLocSub::MegaRamp);
    Frames();
    EXPECT_EQ(tile.m_PolyCount, 3) << "placed again in the forest";
    EXPECT_TRUE(segment->IsDirty());
}

TEST_F(TileFixture, OnlyTheLatestLoadBecomesTheModelAndALateLoadReachesNoOne) {
    auto tile = std::make_shared<RETileInstance>(Tile(enCellType::Run), false);
    eng::AssetStore& assets = engine.Assets();
    // Three placements before any load completes: one model, one count on the asset.
    tile->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    tile->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    tile->DoAddToScene(nullptr, {1.0f, 0.0f, 0.0f});
    Frames();
    ASSERT_NE(tile->GetCurrentTransform(), nullptr);
    // A count of 1 after three placements shows that the two overtaken loads kept no hold on the
    // asset. The x of 1 below belongs to the last placement.
    EXPECT_EQ(assets.RefCount("models/army.glb"), 1);
    EXPECT_FLOAT_EQ(tile->DoGetWorldPosition().x, 1.0f);
    tile->DoRemoveFromScene();
    EXPECT_EQ(tile->GetCurrentTransform(), nullptr);
    EXPECT_EQ(assets.RefCount("models/army.glb"), 0);

    // The instance goes while its load is on the way.
    tile->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    // No frame runs between the placement and the reset, so the load is still open when its tile
    // is destroyed. When it completes it must not touch the tile, and the count of 0 shows that
    // the asset is not kept either.
    tile.reset();
    Frames();
    EXPECT_EQ(assets.RefCount("models/army.glb"), 0);
}

TEST_F(TileFixture, ATileViewFollowsItsRecordsSubscribersAndQueuedActionsOutliveIt) {
    const auto data = Tile(enCellType::Run);
    // Each view subscribes to the record in its constructor, so two views on one record make a
    // count of 2.
    auto first = std::make_shared<RETileInstance>(data, false);
    auto second = std::make_shared<RETileInstance>(data, false);
    EXPECT_EQ(data->SubscribedTiles.Count(), 2u);
    // A clone's record starts with this view alone.
    auto clone = std::make_shared<RETileInstance>(data, true);
    EXPECT_EQ(data->SubscribedTiles.Count(), 1u);
    EXPECT_TRUE(data->SubscribedTiles.Contains(clone.get()));
    clone.reset();
    EXPECT_TRUE(data->SubscribedTiles.Empty());

    // A removal queued by a tile that is gone when the queue runs does nothing.
    first->RemoveFromWorkspace();
    first.reset();
    editor->RunPendingGUIOperations();
    (void)second;
}

TEST_F(TileFixture, ATypeChangeReloadsOnlyTheViewsInTheScene) {
    const auto data = Tile(enCellType::Run);
    auto shown = std::make_shared<RETileInstance>(data, false);
    // Subscribed to the same record, so the type change concerns this view too, but it was never
    // placed and must not load a model because of it.
    auto offStage = std::make_shared<RETileInstance>(data, false);
    shown->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    Frames();
    data->SetType(enCellType::Mega_Ramp_Hill);
    Frames();
    EXPECT_NE(shown->GetCurrentTransform(), nullptr);
    EXPECT_EQ(offStage->GetCurrentTransform(), nullptr);
}

TEST_F(TileFixture, RemovingATileFromItsSegmentAsksFirstAndNoKeepsIt) {
    const REMain::SegmentPtr segment = editor->CreateNewSegment("Asked");
    editor->AddToWorkspace(segment);
    editor->CreateNewTileInSegment(segment, "Kept");
    ASSERT_EQ(segment->Tiles().size(), 1u);
    // This pointer keeps the instance alive after the segment lets go of it, so its subscription
    // can still be checked after the "yes" round.
    const REMain::TilePtr tile = segment->Tiles().front();
    YesNoDialog& dialog = BaseWindow::GetWindow<YesNoDialog>();
    // "No" has to come first, because "yes" takes away the only tile. The counts go 1, then 0, and
    // the subscription ends only with the removal.
    for (const bool yes : {false, true}) {
        // The request is queued, so the dialog is looked at only after the queue has run. Calling
        // dialog.callback below stands for the user's answer.
        tile->RemoveFromParentSegment(segment);
        editor->RunPendingGUIOperations();
        ASSERT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.message, "Are you sure you want to remove this tile from the segment?");
        ASSERT_TRUE(dialog.callback);
        dialog.callback(yes);
        EXPECT_EQ(segment->Tiles().size(), yes ? 0u : 1u);
        EXPECT_EQ(tile->data()->SubscribedTiles.Contains(tile.get()), !yes);
    }
}

TEST_F(TileFixture, RemovingALooseTileFromTheWorkspaceAsksNothing) {
    editor->CreateNewTileInWorkspace("Loose");
    ASSERT_EQ(editor->WorkspaceTiles().size(), 1u);
    const REMain::TilePtr tile = editor->WorkspaceTiles().front();
    tile->RemoveFromWorkspace();
    // Running the queue once completes the removal, with no dialog to answer in between.
    editor->RunPendingGUIOperations();
    EXPECT_TRUE(editor->WorkspaceTiles().empty());
    EXPECT_FALSE(tile->data()->SubscribedTiles.Contains(tile.get()));
    EXPECT_EQ(editor->GetMasterTileList().size(), 1u) << "the record stays in the master list";
}

TEST_F(TileFixture, TheVariationListCountsTheThemesModels) {
    const auto segment = SegmentOf({enCellType::Run});
    segment->SetSegmentLocations({false, true, false, false});
    segment->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    Frames();
    // Two names for the suburb's two straight entries, although both name the same model file.
    EXPECT_EQ(RETileInstance::TileVariationDropdownContent(),
              (std::vector<std::string>{"Variation 0", "Variation 1"}));
    EXPECT_EQ(RETileInstance::TileTypeDropdownContent().size(), 16u);
}

TEST_F(TileFixture, EveryViewOfARecordHearsOfContentMadeAndRemoved) {
    const auto data = Tile(enCellType::Run);
    auto first = std::make_shared<RETileInstance>(data, false);
    auto second = std::make_shared<RETileInstance>(data, false);
    // Content is made on the record, not on a tile. Both views hear of it through their
    // subscription, and each makes its own coin set view over the same data.
    data->CreateNewCoinSet();
    data->CreateNewObstacle();
    ASSERT_EQ(first->EditorCoinSets.size(), 1u);
    ASSERT_EQ(second->EditorCoinSets.size(), 1u);
    EXPECT_EQ(first->EditorCoinSets[0]->data(), data->CoinSetData[0]);

    // Removal is queued, goes through the record and takes the view out of every tile.
    first->RemoveChild(*first->EditorCoinSets[0]);
    EXPECT_EQ(data->CoinSetData.size(), 1u) << "nothing happens before the editor's next step";
    editor->RunPendingGUIOperations();
    EXPECT_TRUE(data->CoinSetData.empty());
    EXPECT_TRUE(first->EditorCoinSets.empty());
    EXPECT_TRUE(second->EditorCoinSets.empty());

    // A duplicate expands the duplicating tile's row (selecting the copy needs left Shift).
    data->CreateNewCoinSet();
    ASSERT_FALSE(first->m_Expanded);
    // The copy goes into the record, so both tiles grow to two coin sets, but only the tile that
    // was asked to duplicate opens its row.
    first->Duplicate(*data->CoinSetData[0]);
    EXPECT_EQ(first->EditorCoinSets.size(), 2u);
    EXPECT_EQ(second->EditorCoinSets.size(), 2u);
    EXPECT_TRUE(first->m_Expanded);
    EXPECT_FALSE(second->m_Expanded);
    editor->RunPendingGUIOperations();
    EXPECT_TRUE(editor->SelectedObjects().empty());
    // Right Shift is not the create-and-select key; left Shift is.
    for (const auto& [key, selects] : {std::pair{"right shift", false}, std::pair{"left shift", true}}) {
        SCOPED_TRACE(key);
        // The frame after each key event lets the input state take it up before anything reads it.
        // The release at the end of a round gets its own frame, so the next round starts with no
        // key held.
        engine.GetInput().OnKey(key, true);
        Frames(1);
        first->Duplicate(*data->CoinSetData[0]);
        editor->RunPendingGUIOperations();
        engine.GetInput().OnKey(key, false);
        Frames(1);
        ASSERT_EQ(editor->SelectedObjects().size(), selects ? 1u : 0u);
        if (selects) {
            EXPECT_EQ(editor->SelectedObjects()[0], first->EditorCoinSets.back());
        }
    }

    // A tile built on a record with contents makes their views at once.
    const RETileInstance third(data, false);
    EXPECT_EQ(third.EditorObstacles.size(), 1u);
    EXPECT_EQ(third.EditorCoinSets.size(), 4u);
}

// Two obstacles of the same kind share one entry, while the three switches each get their own,
// numbered from 0. Only the names and their order are compared, not the counts.
TEST_F(TileFixture, TheBreakdownSumsObstaclesOfAKindAndNumbersTheSwitches) {
    const auto data = Tile(enCellType::Run);
    data->CreateNewObstacle();
    data->CreateNewObstacle();
    for (int i = 0; i < 3; ++i)
        data->CreateNewDynamicSwitch();
    auto tile = std::make_shared<RETileInstance>(data, false);
    tile->DoAddToScene(nullptr, {0.0f, 0.0f, 0.0f});
    Frames();
    std::vector<std::string> keys;
    for (const auto& [key, count] : tile->PolyCounts())
        keys.push_back(key);
    // Read from the record, so the expected name follows whatever kind a new obstacle starts with.
    const std::string kind(eng::EnumName(data->Obstacles[0]->ObsType()));
    EXPECT_EQ(keys, (std::vector<std::string>{"Scenery", kind, "Dynamic Switch 0", "Dynamic Switch 1",
                                              "Dynamic Switch 2"}));
}

TEST(SegmentValues, CopiesLocationsAndMedals) {
    RESegmentInstance segment;
    EXPECT_EQ(segment.ConstructLocationsString(), "False-False-False-False");
    segment.SetName("Portal");
    segment.SetIsEditorDevVersion(true);
    segment.SetSegmentLocations({false, true, false, false});
    // A list that is too short is not filled up: the 1.0 is dropped and all three values read as
    // zero.
    segment.SetMedalData({1.0f});
    EXPECT_EQ(segment.MedalData(), (std::vector<float>{0.0f, 0.0f, 0.0f})) << "fewer than three: zeros";
    EXPECT_EQ(segment.DoGetHeirarchyName(), "Portal [DEV]");
    // The copy takes over the name and the locations but not the dev flag, so the "[DEV]" ending
    // is gone from its name.
    RESegmentInstance copy(segment);
    EXPECT_EQ(copy.DoGetHeirarchyName(), "Portal");
    EXPECT_EQ(copy.ConstructLocationsString(), "False-True-False-False");
}

} // namespace
} // namespace fq
