// The obstacle and dynamic switch views of a tile: keyboard editing of their nodes, lane steps,
// the obstacle's own coin sets, path lines that follow the tile, and models that load once, in a
// live editor scene drawn by no renderer.
#include "editor/core/re_main.h"
#include "editor/headless_gui.h"
#include "editor/instances/re_coin_set_instance.h"
#include "editor/instances/re_dynamic_switch_instance.h"
#include "editor/instances/re_obstacle_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_set_data.h"
#include "editor/model/re_dynamic_switch_data.h"
#include "editor/model/re_level_documents.h"
#include "editor/model/re_obstacle_data.h"
#include "editor/model/re_tile_data.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/run_world.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fq {
namespace {

// A tile whose model is a plain object the test places.
struct PlacedTile final : RETileInstance {
    using RETileInstance::RETileInstance;
    // The tile's views hang their models under this object and measure path lines from it. It
    // stays null until SetUp assigns `model`, after the tile has been constructed.
    eng::Object* GetCurrentTransform() override { return model; }
    eng::Object* model = nullptr;
};

// The process id and the test's name keep concurrent runs in separate folders: kind
// "re_obstacle_test_" in process 4242 gives "re_obstacle_test_4242_PathLinesFollowTheTile". It
// needs a running test, because current_test_info() is null outside one; the fixture's member
// initialiser runs late enough.
std::filesystem::path TestFolder(const char* kind) {
    return std::filesystem::temp_directory_path() /
           (std::string(kind) + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Each test gets its own folder, engine and scene, and a tile with one WATCHTOWER obstacle and one
// dynamic switch. Nothing is placed at the start: a test that wants models calls DoAddToScene and
// then runs frames.
struct ObstacleFixture : ::testing::Test {
    std::filesystem::path folder = TestFolder("re_obstacle_test_");
    std::unique_ptr<eng::Engine> engine;
    eng::Scene* scene = nullptr;
    REMain* editor = nullptr;
    RunWorld world;
    ObstaclePrefabs* prefabs = nullptr;
    std::shared_ptr<RETileData> data;
    std::shared_ptr<PlacedTile> tile;

    // The files come first, then the engine that reads from their folder, then the scene, and last
    // the records and their tile. A failed ASSERT in here skips the test's body, but TearDown
    // still runs, so it must cope with members that are still null.
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "models");
        std::ofstream(folder / "tempeditorfile_tiles.json") << BuildTileDocument({});
        std::ofstream(folder / "tempeditorfile_segments.json") << BuildSegmentDocument({});
        // One named node without a mesh is enough, since the tests look at parents, poses and
        // reference counts, not at geometry.
        eng::Model tower;
        tower.AddNode("Tower");
        ASSERT_TRUE(eng::WriteGlbFile(tower, (folder / "models/tower.glb").string()));
        eng::EngineConfig config;
        config.assetRoot = folder.string();
        engine = std::make_unique<eng::Engine>(std::move(config));
        // The builder runs when LoadNow asks for "Editor", not here. It captures `this`, and it
        // fills in `world` before handing it to the ObstaclePrefabs component.
        engine->Scenes().Register("Editor", [this](eng::Scene& built) {
            built.SetUsesImmediateGui(true);
            built.CreateObject("Main Camera").AddComponent<eng::Camera>();
            world.engine = engine.get();
            world.scene = &built;
            world.random = &engine->random;
            prefabs = &built.CreateObject("Model Tables").AddComponent<ObstaclePrefabs>(world);
            // The watch tower and the switch share one model file, so the store's reference count
            // for tower.glb adds up the holds of both views. Any other kind has no model until a
            // test sets one.
            prefabs->watchTower = MakeAssetReference(eng::AssetRef("models/tower.glb"));
            prefabs->dynamicSwitch = MakeAssetReference(eng::AssetRef("models/tower.glb"));
            REMain& main = built.CreateObject("Editor").AddComponent<REMain>();
            main.dataFolder = folder.string();
            main.obstaclePrefabs = prefabs;
        });
        engine->SetFrameSize(1280, 800);
        scene = engine->Scenes().LoadNow("Editor");
        engine->Frame(1.0f / 60.0f);
        editor = REMain::Instance;
        ASSERT_NE(editor, nullptr);

        data = std::make_shared<RETileData>();
        data->Name = "Obstacle Tile";
        // The records are made before the tile, so that its constructor finds them and makes a
        // view for each.
        data->CreateNewObstacle().SetObsType(ZRObstacleType::WATCHTOWER);
        data->CreateNewDynamicSwitch();
        tile = std::make_shared<PlacedTile>(data, false);
        // The tile is no scene object itself. Its model is a bare object at the origin, so tile
        // space and world space agree until a test moves it.
        tile->model = &scene->CreateObject("Tile Model");
    }
    // The tile and its views go while the engine and scene still exist, and the folder goes last,
    // once no engine is using it.
    void TearDown() override {
        tile.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    // These four look up the first element on each call, so they give the current view or record
    // after the lists change. at() throws on an empty list, for example when Switch() is called
    // after the switch views were cleared.
    REObstacleInstance& Obstacle() { return *tile->EditorObstacles.at(0); }
    REObstacleData& ObstacleRecord() { return *data->Obstacles.at(0); }
    REDynamicSwitchInstance& Switch() { return *tile->EditorDynamicSwitches.at(0); }
    REDynamicSwitchData& SwitchRecord() { return *data->DynamicSwitches.at(0); }
    // Model loads complete during engine frames. The tests run three after a placement and one
    // after a removal before they look at the result.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Frame(1.0f / 60.0f);
    }
};

// Compares each axis on its own, within 0.0001, and adds `what` to the message so that a failure
// inside a loop names its case.
void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(ObstacleFixture, TheTileMakesOneViewPerRecordAndTheRowsNameThem) {
    ASSERT_EQ(tile->EditorObstacles.size(), 1u);
    ASSERT_EQ(tile->EditorDynamicSwitches.size(), 1u);
    EXPECT_EQ(Obstacle().DoGetHeirarchyName(), "Obstacle: WATCHTOWER");
    // The tile has a single obstacle, at index 0, so index 1 points at nothing. The row still
    // shows the stored number.
    SwitchRecord().SetLinkedObstacleIndex(1);
    EXPECT_EQ(Switch().DoGetHeirarchyName(), "DynamicSwitch: 1");
}

// --- keyboard editing of the obstacle's nodes ---

struct NodeCase {
    const char* name;
    eng::Vec3 mid, end; // the start is at the origin
    bool lock;
    REPoseKeys keys;
    float seconds;
    // The expected positions of the three nodes after the keys were applied for `seconds`.
    eng::Vec3 start2, mid2, end2;
};

// Builds a key state from member pointers; flags not listed keep their defaults. Held and just
// pressed are separate flags: `d` alone is D held down, and a copy also needs `dPressed`.
REPoseKeys Keys(std::initializer_list<bool REPoseKeys::*> pressed) {
    REPoseKeys keys;
    for (bool REPoseKeys::*key : pressed)
        keys.*key = true;
    return keys;
}

// W moves 8 units a second along z and D 4 along x, so half a second of W and a whole second of D
// both give 4. The middle follows the start while they coincide; an end that lies apart follows
// only under the lock, as in (1.5, 0, 0) + (0, 0, 4) = (1.5, 0, 4).
TEST_F(ObstacleFixture, HeldKeysMoveTheChosenNodeAndItsFollowers) {
    const eng::Vec3 o(0.0f), e(1.5f, 0.0f, 0.0f);
    const NodeCase cases[] = {
        {"W with all nodes together moves all three",
         o,
         o,
         false,
         Keys({&REPoseKeys::w}),
         0.5f,
         {0, 0, 4},
         {0, 0, 4},
         {0, 0, 4}},
        {"an end apart stays when the lock is off",
         o,
         e,
         false,
         Keys({&REPoseKeys::w}),
         0.5f,
         {0, 0, 4},
         {0, 0, 4},
         e},
        {"the lock keeps the end's offset",
         o,
         e,
         true,
         Keys({&REPoseKeys::w}),
         0.5f,
         {0, 0, 4},
         {0, 0, 4},
         {1.5f, 0, 4}},
        {"Shift moves only the end",
         o,
         o,
         false,
         Keys({&REPoseKeys::w, &REPoseKeys::shift}),
         0.5f,
         o,
         o,
         {0, 0, 4}},
        {"Control moves only the middle",
         o,
         o,
         false,
         Keys({&REPoseKeys::w, &REPoseKeys::command}),
         0.5f,
         o,
         {0, 0, 4},
         o},
        {"Control with D held moves the middle right",
         o,
         o,
         false,
         Keys({&REPoseKeys::d, &REPoseKeys::command}),
         1.0f,
         o,
         {4, 0, 0},
         o},
        {"Control, Shift and D move nothing", o, o, false,
         Keys({&REPoseKeys::d, &REPoseKeys::command, &REPoseKeys::shift}), 1.0f, o, o, o},
        {"opposite keys cancel", o, o, false,
         Keys({&REPoseKeys::a, &REPoseKeys::d, &REPoseKeys::r, &REPoseKeys::f}), 1.0f, o, o, o},
    };
    // All cases share one record and one view, so the three positions and the lock are set anew
    // each time; otherwise a case would start from where the last one ended.
    for (const NodeCase& c : cases) {
        REObstacleData& record = ObstacleRecord();
        record.SetStartPosition(o);
        record.SetMidPosition(c.mid);
        record.SetEndPosition(c.end);
        Obstacle().relativePositionLocked = c.lock;
        Obstacle().ApplyKeys(c.keys, c.seconds);
        ExpectNear(record.StartPosition(), c.start2, std::string(c.name) + ": start");
        ExpectNear(record.MidPosition(), c.mid2, std::string(c.name) + ": middle");
        ExpectNear(record.EndPosition(), c.end2, std::string(c.name) + ": end");
    }
}

// Comma and period turn by a fixed 90 degrees per press, whatever the frame time, while Q turns by
// 50 degrees a second.
TEST_F(ObstacleFixture, TurnsReachTheNodesThatShareTheStartRotation) {
    REObstacleData& record = ObstacleRecord();
    // Only the end is turned away from the start. The middle still shares the start's rotation and
    // so turns with it.
    record.SetEndRotation({0.0f, 30.0f, 0.0f});
    Obstacle().ApplyKeys(Keys({&REPoseKeys::comma}), 0.016f);
    ExpectNear(record.StartRotation(), {0, 90, 0}, "Comma: start");
    ExpectNear(record.MidRotation(), {0, 90, 0}, "Comma: middle, on the start");
    ExpectNear(record.EndRotation(), {0, 30, 0}, "Comma: end, apart");
    // With the lock on, the end takes the same turn as the start although their angles differ: 30
    // - 90 = -60.
    Obstacle().relativeRotationLocked = true;
    Obstacle().ApplyKeys(Keys({&REPoseKeys::period}), 0.016f);
    ExpectNear(record.StartRotation(), {0, 0, 0}, "Period: start");
    ExpectNear(record.EndRotation(), {0, -60, 0}, "Period: locked end");
    Obstacle().ApplyKeys(Keys({&REPoseKeys::q}), 1.0f);
    ExpectNear(record.StartRotation(), {0, -50, 0}, "Q for a second");
}

// The lanes lie at x = -1.5, 0 and 1.5. A bracket goes to the next lane on its side, also from
// between lanes: 0.7 goes left to 0 and right to 1.5. On the outermost lane the step changes
// nothing.
TEST_F(ObstacleFixture, BracketsStepTheStartBetweenTheLanes) {
    struct Step {
        float from;
        bool left;
        float to;
    };
    const Step steps[] = {{1.5f, true, 0.0f},   {0.0f, true, -1.5f}, {-1.5f, true, -1.5f},
                          {-1.5f, false, 0.0f}, {0.0f, false, 1.5f}, {1.5f, false, 1.5f},
                          {0.7f, true, 0.0f},   {0.7f, false, 1.5f}, {-0.7f, false, 0.0f},
                          {-0.7f, true, -1.5f}};
    REObstacleData& record = ObstacleRecord();
    for (const Step& step : steps) {
        record.SetStartPosition({step.from, 0.5f, 3.0f});
        record.SetMidPosition({step.from, 0.5f, 3.0f});
        record.SetEndPosition({step.from, 0.5f, 3.0f});
        // Zero seconds shows that a lane step does not depend on the frame time. Height and depth
        // must come through unchanged.
        Obstacle().ApplyKeys(step.left ? Keys({&REPoseKeys::leftBracket}) : Keys({&REPoseKeys::rightBracket}),
                             0.0f);
        const std::string what = std::to_string(step.from) + (step.left ? " left" : " right");
        ExpectNear(record.StartPosition(), {step.to, 0.5f, 3.0f}, what);
        ExpectNear(record.EndPosition(), {step.to, 0.5f, 3.0f}, what + ", end on the start");
    }
    // An end apart keeps its offset under the lock.
    record.SetStartPosition({0.0f, 0.0f, 0.0f});
    // The start steps from 0 to -1.5, and the locked end goes by the same amount, from 1.5 to 0.
    record.SetEndPosition({1.5f, 0.0f, 0.0f});
    Obstacle().relativePositionLocked = true;
    Obstacle().ApplyKeys(Keys({&REPoseKeys::leftBracket}), 0.0f);
    ExpectNear(record.StartPosition(), {-1.5f, 0, 0}, "locked: start");
    ExpectNear(record.EndPosition(), {0, 0, 0}, "locked: end");
}

TEST_F(ObstacleFixture, KeysAreReadFromTheEditorsInputUnlessTheInterfaceHasThem) {
    eng::Input& input = engine->GetInput();
    // The keys go in before the frame, and Read() then sees them through the editor's input. One
    // frame is run so that "]" counts as pressed in the frame being read.
    input.OnKey("w", true);
    input.OnKey("]", true);
    Frames(1);
    const REPoseKeys held = REPoseKeys::Read();
    EXPECT_TRUE(held.w);
    EXPECT_TRUE(held.rightBracket);
    EXPECT_FALSE(held.s);
    input.ClaimKeys(); // a text field has the focus
    const REPoseKeys claimed = REPoseKeys::Read();
    EXPECT_FALSE(claimed.w);
    EXPECT_FALSE(claimed.rightBracket);
    // W is still down, so without the claim this second would carry the start 8 units along z.
    Obstacle().DoUpdate(1.0f);
    ExpectNear(ObstacleRecord().StartPosition(), {0, 0, 0}, "nothing moves while the interface has the keys");
}

// The obstacle needs Shift as well, because Control with D alone moves its middle node. The copy
// is checked only after the editor's pending operations have run.
TEST_F(ObstacleFixture, ControlShiftDCopiesTheObstacleIntoTheTile) {
    Obstacle().ApplyKeys(
        Keys({&REPoseKeys::d, &REPoseKeys::dPressed, &REPoseKeys::command, &REPoseKeys::shift}), 0.1f);
    editor->RunPendingGUIOperations();
    ASSERT_EQ(data->Obstacles.size(), 2u);
    EXPECT_EQ(data->Obstacles[1]->ObsType(), ZRObstacleType::WATCHTOWER);
    ASSERT_EQ(tile->EditorObstacles.size(), 2u);
    ExpectNear(ObstacleRecord().StartPosition(), {0, 0, 0}, "the source stays");
}

// --- the switch ---

TEST_F(ObstacleFixture, TheSwitchMovesTurnsStepsAndDuplicates) {
    // The reference stays good when the copy below is added: the list holds pointers, so its
    // growth does not move the record.
    REDynamicSwitchData& record = SwitchRecord();
    Switch().ApplyKeys(Keys({&REPoseKeys::d}), 1.0f);
    ExpectNear(record.StartPosition(), {4, 0, 0}, "D alone");
    // For a switch, Control with D means copy, so the held D must not also add another 4 units.
    Switch().ApplyKeys(Keys({&REPoseKeys::d, &REPoseKeys::dPressed, &REPoseKeys::command}), 1.0f);
    ExpectNear(record.StartPosition(), {4, 0, 0}, "Control with D does not move it");
    editor->RunPendingGUIOperations();
    EXPECT_EQ(data->DynamicSwitches.size(), 2u);
    Switch().ApplyKeys(Keys({&REPoseKeys::comma}), 0.016f);
    ExpectNear(record.StartRotation(), {0, 90, 0}, "Comma");
    // Q takes 50 degrees off the 90 that comma gave, which leaves 40.
    Switch().ApplyKeys(Keys({&REPoseKeys::q}), 1.0f);
    ExpectNear(record.StartRotation(), {0, 40, 0}, "Q for a second");
    record.SetStartPosition({1.5f, 0.0f, 2.0f});
    Switch().ApplyKeys(Keys({&REPoseKeys::leftBracket}), 0.0f);
    ExpectNear(record.StartPosition(), {0, 0, 2}, "left bracket from the right lane");
    Switch().ApplyKeys(Keys({&REPoseKeys::leftBracket}), 0.0f);
    ExpectNear(record.StartPosition(), {-1.5f, 0, 2}, "left bracket from the middle");
}

// The dropdown's content is static and shared by all switch views, so it shows the tile whose
// switch rebuilt it last. UpdateObstacleList has to run for a switch before its list is used.
TEST_F(ObstacleFixture, TheSwitchListsTheKindsOfItsOwnTile) {
    // Adding an obstacle and setting its kind refreshes the list without a call from here. The
    // entries stand in the order of the tile's obstacles.
    data->CreateNewObstacle().SetObsType(ZRObstacleType::BARREL_ROLLING);
    EXPECT_EQ(REDynamicSwitchInstance::m_ObstacleToLinkDropdownContent,
              (std::vector<std::string>{"WATCHTOWER", "BARREL_ROLLING"}));
    // Another tile's switch rebuilds the shared list; this one takes its own tile's back.
    auto other = std::make_shared<RETileData>();
    // This tile has a switch but no obstacles, so its rebuild must leave the shared list empty.
    other->CreateNewDynamicSwitch();
    auto otherTile = std::make_shared<PlacedTile>(other, false);
    otherTile->EditorDynamicSwitches.at(0)->UpdateObstacleList();
    EXPECT_TRUE(REDynamicSwitchInstance::m_ObstacleToLinkDropdownContent.empty());
    Switch().UpdateObstacleList();
    EXPECT_EQ(REDynamicSwitchInstance::m_ObstacleToLinkDropdownContent.size(), 2u);
}

// The inspector is drawn once with the link at 1 and again after the tile has moved it to 0. The
// second drawing must show the record's new index and not write the old choice back.
TEST_F(ObstacleFixture, TheSwitchInspectorKeepsALinkThatTheTileRenumbered) {
    data->CreateNewObstacle();
    SwitchRecord().SetLinkedObstacleIndex(1);
    testing::HeadlessGui gui;
    // Drawn bare, because the inspector opens its own window.
    gui.Frame([&] { Switch().DoDrawInspectorWindow(); }, true);
    // The first obstacle goes: the record now links the one left, at index 0.
    data->RemoveObstacle(*data->Obstacles[0]);
    // Removing obstacle 0 moves the linked one from index 1 to 0, and the tile corrects the record
    // at once. Without this the checks after the second frame would prove nothing.
    ASSERT_EQ(SwitchRecord().LinkedObstacleIndex(), 0);
    gui.Frame([&] { Switch().DoDrawInspectorWindow(); }, true);
    EXPECT_EQ(SwitchRecord().LinkedObstacleIndex(), 0);
    EXPECT_FALSE(data->Obstacles[0]->LinkedObstacle()) << "drawing the inspector picked nothing";
    // Shows that the last frame did draw the link's field, so the checks above did not pass merely
    // because it was skipped.
    EXPECT_NE(testing::HeadlessGui::Item("Linked Obstacle:"), nullptr);
}

// --- path lines, models and coin sets ---

TEST_F(ObstacleFixture, PathLinesFollowTheTile) {
    tile->model->SetPosition({80.0f, 0.0f, 40.0f});
    REObstacleData& record = ObstacleRecord();
    record.SetMidPosition({0.0f, 0.0f, 5.0f});
    record.SetEndPosition({1.5f, 0.0f, 5.0f});
    // Each line is a pair of world points: the tile's position plus the node's, raised by 0.01.
    // The end is (80 + 1.5, 0.01, 40 + 5).
    const auto lines = Obstacle().PathLines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectNear(lines[0].first, {80.0f, 0.01f, 40.0f}, "start");
    ExpectNear(lines[0].second, {80.0f, 0.01f, 45.0f}, "middle");
    ExpectNear(lines[1].second, {81.5f, 0.01f, 45.0f}, "end");
    // With the end on the middle the second line would have no length, so it is left out.
    record.SetEndPosition(record.MidPosition());
    EXPECT_EQ(Obstacle().PathLines().size(), 1u);
}

TEST_F(ObstacleFixture, ThePlacedModelSitsUnderTheTileAtTheStartPose) {
    ObstacleRecord().SetStartPosition({1.5f, 0.0f, 10.0f});
    Obstacle().DoAddToScene(nullptr, eng::Vec3(0.0f));
    // The load is still under way right after the placement, so callers must expect null here
    // until frames have run.
    EXPECT_EQ(Obstacle().GetCurrentTransform(), nullptr);
    Frames(3);
    eng::Object* model = Obstacle().GetCurrentTransform();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Parent(), tile->model);
    ExpectNear(model->LocalPosition(), {1.5f, 0, 10}, "start pose");
    // No frame runs between this change and the check: the record tells its view directly, and the
    // model moves at once.
    ObstacleRecord().SetStartPosition({0.0f, 0.0f, 12.0f});
    ExpectNear(model->LocalPosition(), {0, 0, 12}, "follows the record");
}

TEST_F(ObstacleFixture, SeeThroughCopiesShowTheNodesApartFromTheStartUntilTheSelectionGoes) {
    Obstacle().DoAddToScene(nullptr, eng::Vec3(0.0f));
    Frames(3);
    // The model has to be there first, or the absence of copies below would say nothing about the
    // nodes.
    ASSERT_NE(Obstacle().GetCurrentTransform(), nullptr);
    // With no key held ApplyKeys moves nothing, yet it still brings the copies into line with the
    // record. A copy exists only for a node that lies apart from the start.
    Obstacle().ApplyKeys(REPoseKeys{}, 0.016f);
    EXPECT_FALSE(Obstacle().ObstacleMidMesh) << "all nodes on the start";
    EXPECT_FALSE(Obstacle().ObstacleEndMesh);
    ObstacleRecord().SetMidPosition({0.0f, 0.0f, 6.0f});
    Obstacle().ApplyKeys(REPoseKeys{}, 0.016f);
    ASSERT_TRUE(Obstacle().ObstacleMidMesh);
    EXPECT_FALSE(Obstacle().ObstacleEndMesh);
    EXPECT_EQ(Obstacle().ObstacleMidMesh->Parent(), tile->model);
    ExpectNear(Obstacle().ObstacleMidMesh->LocalPosition(), {0, 0, 6}, "the copy at the middle node");
    // Losing the selection removes the copy although the middle node is still apart.
    Obstacle().DoOnLostFocusInHeirarchy();
    EXPECT_FALSE(Obstacle().ObstacleMidMesh);
}

TEST_F(ObstacleFixture, ALoadThatArrivesLateReachesNoOneAndLeavesOneModel) {
    const eng::AssetRef tower("models/tower.glb");
    // A second placement while the first is on its way: one model.
    Obstacle().DoAddToScene(nullptr, eng::Vec3(0.0f));
    // No frame has run since the first call, so its load is still pending. The two calls together
    // must end in one child and one reference.
    Obstacle().DoAddToScene(nullptr, eng::Vec3(0.0f));
    Frames(3);
    EXPECT_EQ(tile->model->ChildCount(), 1u);
    EXPECT_EQ(engine->Assets().RefCount(tower), 1);
    // A view that goes while its model loads.
    Switch().DoAddToScene(nullptr, eng::Vec3(0.0f));
    // The view is destroyed with its load pending. The switch uses the same file as the obstacle,
    // so a reference it failed to give back would make the count 2.
    tile->EditorDynamicSwitches.clear();
    Frames(3);
    EXPECT_EQ(tile->model->ChildCount(), 1u);
    EXPECT_EQ(engine->Assets().RefCount(tower), 1);
    Obstacle().DoRemoveFromScene();
    // The count is read one frame after the removal, once the obstacle's hold on the file has been
    // given up.
    Frames(1);
    EXPECT_EQ(engine->Assets().RefCount(tower), 0);
}

TEST_F(ObstacleFixture, CoinSetsOfTheObstacleComeAndGoThroughTheRecord) {
    REObstacleData& record = ObstacleRecord();
    Obstacle().DoAddToScene(nullptr, eng::Vec3(0.0f));
    Frames(3);
    // Only the record is told; it passes the new set on to the obstacle's view, which makes the
    // set's view. The coins appear at once because the obstacle's model is already placed.
    record.CreateNewCoinSet();
    ASSERT_EQ(Obstacle().EditorCoinSets.size(), 1u);
    EXPECT_TRUE(Obstacle().EditorCoinSets[0]->HasCoinMeshes());
    Obstacle().RemoveChild(*Obstacle().EditorCoinSets[0]);
    EXPECT_EQ(record.CoinSetData.size(), 1u) << "the removal waits for the next step";
    // Runs the queued removal, which must take out both the record's set and its view.
    editor->RunPendingGUIOperations();
    EXPECT_TRUE(record.CoinSetData.empty());
    EXPECT_TRUE(Obstacle().EditorCoinSets.empty());
}

TEST_F(ObstacleFixture, AKindChangeKeepsTheCoinsAndHangsThemUnderTheNewModel) {
    REObstacleData& record = ObstacleRecord();
    // The set is made before the obstacle has a model, so its coins can only be laid out once the
    // placement has finished.
    record.CreateNewCoinSet();
    Obstacle().DoAddToScene(nullptr, eng::Vec3(0.0f));
    Frames(3);
    ASSERT_TRUE(Obstacle().EditorCoinSets[0]->HasCoinMeshes());
    // SetUp gives a rolling barrel no model, so this must come before the change of kind, which
    // starts the new load.
    prefabs->rollingBarrel = MakeAssetReference(eng::AssetRef("models/tower.glb"));
    record.SetObsType(ZRObstacleType::BARREL_ROLLING);
    Frames(3);
    eng::Object* model = Obstacle().GetCurrentTransform();
    ASSERT_NE(model, nullptr);
    const auto& coins = *Obstacle().EditorCoinSets[0]->Meshes();
    ASSERT_FALSE(coins.empty());
    // A coin left under the old model would be destroyed with it and show up here as an empty
    // reference.
    for (const auto& coin : coins) {
        ASSERT_TRUE(coin);
        EXPECT_TRUE(coin->IsChildOf(*model));
    }
    // The old model is gone, and the coins count as children of the new one, not of the tile.
    EXPECT_EQ(tile->model->ChildCount(), 1u);
}

// A switch record has no coin sets; the switch still answers a set being made by hanging its
// coins under its model, marking the tile changed and keeping nothing that the record could
// later call.
TEST_F(ObstacleFixture, ACoinSetMadeForTheSwitchHangsUnderItsModelAndKeepsNoView) {
    auto coinSet = std::make_shared<RECoinSetData>();
    // An empty set would let the child counts below match even if no coin were ever made.
    ASSERT_FALSE(coinSet->CoinPositions().empty());
    // Cleared right before the call, so that the mark checked afterwards can only come from
    // OnCoinSetCreated.
    data->SetIsDirty(false);
    Switch().OnCoinSetCreated(coinSet);
    EXPECT_TRUE(data->IsDirty()) << "without a model";
    EXPECT_TRUE(coinSet->SubscribedEditorCoinSets.Empty());

    Switch().DoAddToScene(nullptr, eng::Vec3(0.0f));
    Frames(3);
    eng::Object* model = Switch().GetCurrentTransform();
    ASSERT_NE(model, nullptr);
    // The loaded model may have children of its own, so the coins are counted as an increase over
    // this number.
    const size_t before = model->ChildCount();
    data->SetIsDirty(false);
    Switch().OnCoinSetCreated(coinSet);
    EXPECT_TRUE(data->IsDirty());
    EXPECT_EQ(model->ChildCount(), before + coinSet->CoinPositions().size());
    EXPECT_TRUE(coinSet->SubscribedEditorCoinSets.Empty()) << "no view is left for the record to call";
    // A later change of the set reaches no view, and its removal takes nothing away.
    coinSet->SetPosition({0.0f, 1.0f, 2.0f});
    // The coins stay under the model, since the switch kept no view through which to find them.
    // The count is therefore still `before` plus one child per coin position.
    Switch().OnCoinSetRemoved(*coinSet);
    EXPECT_EQ(model->ChildCount(), before + coinSet->CoinPositions().size());
    Switch().DoRemoveFromScene();
    Frames(1);
}

} // namespace
} // namespace fq
