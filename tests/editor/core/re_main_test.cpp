// The editor main: its queue of interface actions, camera limits, debug log, interface scale,
// selection rules and the deletion of tiles, in a loaded editor scene drawn by no renderer.
#include "editor/core/re_base_instance.h"
#include "editor/core/re_main.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_level_documents.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/base_window.h"
#include "editor/windows/debug_log_window.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/camera/cs_smooth_follow.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fq {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const DebugLogWindow* LogWindow() {
    for (const auto& window : BaseWindow::Windows())
        if (auto* log = dynamic_cast<const DebugLogWindow*>(window.get()))
            return log;
    return nullptr;
}

// An object of the hierarchy that counts how often it gained and lost the selection.
struct Probe final : REBaseInstance {
    int gained = 0, lost = 0;
    void _OnGainedFocusInHeirarchy() override { ++gained; }
    void _OnLostFocusInHeirarchy() override { ++lost; }
};

struct EditorFixture : ::testing::Test {
    eng::Engine engine;
    std::filesystem::path folder;
    REMain* editor = nullptr;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("re_main_test_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Empty working files, so that the editor starts with empty lists that it may save.
        std::ofstream(folder / "tempeditorfile_tiles.json") << BuildTileDocument({});
        std::ofstream(folder / "tempeditorfile_segments.json") << BuildSegmentDocument({});
        REMain::DebugLogs.clear();
        engine.Scenes().Register("Editor", [this](eng::Scene& scene) {
            scene.SetUsesImmediateGui(true);
            eng::Object& camera = scene.CreateObject("Main Camera");
            camera.AddComponent<eng::Camera>();
            REMain& main = scene.CreateObject("Editor").AddComponent<REMain>();
            main.dataFolder = folder.string();
        });
        engine.SetFrameSize(1280, 800);
        eng::Scene* scene = engine.Scenes().LoadNow("Editor");
        engine.Frame(1.0f / 60.0f);
        editor = scene->FindComponent<REMain>();
        ASSERT_EQ(REMain::Instance, editor);
    }
    void TearDown() override {
        BaseWindow::DestroyAllWindows();
        REMain::DebugLogs.clear();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(EditorFixture, QueuedActionsRunLastFirstAndWhatTheyQueueWaitsForTheNextStep) {
    std::vector<std::string> ran;
    editor->PendingGUIOperations.push_back([&] { ran.push_back("first"); });
    editor->PendingGUIOperations.push_back([&] {
        ran.push_back("second");
        editor->PendingGUIOperations.push_back([&] { ran.push_back("queued while running"); });
    });
    editor->RunPendingGUIOperations();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    ASSERT_EQ(editor->PendingGUIOperations.size(), 1u);
    editor->RunPendingGUIOperations();
    EXPECT_EQ(ran.back(), "queued while running");
    EXPECT_TRUE(editor->PendingGUIOperations.empty());
}

TEST_F(EditorFixture, QueuedActionsAlsoRunInTheEditorsStep) {
    int runs = 0;
    editor->PendingGUIOperations.push_back([&] { ++runs; });
    engine.Frame(1.0f / 60.0f);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(EditorFixture, ZoomAndHeightNeverGoBelowTheFloorAndControlKeepsTheZoom) {
    editor->ApplyZoomChange(-1000.0f, false);
    EXPECT_FLOAT_EQ(editor->CameraZoom(), 0.01f);
    EXPECT_FLOAT_EQ(editor->CameraHeight(), 0.01f);
    editor->ApplyZoomChange(1.0f, true);
    EXPECT_FLOAT_EQ(editor->CameraZoom(), 0.01f);
    EXPECT_GT(editor->CameraHeight(), 0.01f);
}

TEST_F(EditorFixture, FarZoomLeavesTheCameraAtTheDistanceCap) {
    csSmoothFollow* follow = editor->SmoothFollowCamera();
    ASSERT_NE(follow, nullptr);
    while (editor->CameraZoom() < 5.0f)
        editor->ApplyZoomChange(1.0f, false);
    EXPECT_GT(follow->targetDistance, 100.0f);
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(follow->distance, 100.0f);
}

TEST_F(EditorFixture, TheLogKeepsTheLatest5000Records) {
    for (int i = 0; i < 5001; ++i)
        REMain::RecordLog(RELogType::Log, std::to_string(i));
    ASSERT_EQ(REMain::DebugLogs.size(), 5000u);
    EXPECT_EQ(REMain::DebugLogs.front().Message, "1");
    EXPECT_EQ(REMain::DebugLogs.back().Message, "5000");
}

TEST_F(EditorFixture, WarningsAreOnlyRecordedAndErrorsOpenTheLogAndWriteEveryRecord) {
    const std::filesystem::path file = folder / "DebugLogs.txt";
    BaseWindow::DestroyAllWindows();
    REMain::DebugLogs.clear();
    const std::string opened = ReadFile(file);
    ASSERT_EQ(opened.rfind("DebugLogs.txt.     Opened: ", 0), 0u);

    eng::Log::Warning("a warning");
    ASSERT_EQ(REMain::DebugLogs.size(), 1u);
    EXPECT_EQ(REMain::DebugLogs.back().LType, RELogType::Warning);
    EXPECT_EQ(LogWindow(), nullptr);
    EXPECT_EQ(ReadFile(file), opened);

    eng::Log::Error("an error");
    ASSERT_NE(LogWindow(), nullptr);
    EXPECT_TRUE(LogWindow()->IsOpen());
    EXPECT_EQ(ReadFile(file), opened + "a warning\nan error\n");
}

TEST_F(EditorFixture, ExceptionsCarryTheirStackTrace) {
    REMain::RecordLog(RELogType::Exception, "it broke", "at somewhere");
    EXPECT_EQ(REMain::DebugLogs.back().Message, "it broke\nat somewhere");
}

TEST_F(EditorFixture, TheInterfaceScaleTakesOnlyPositiveNumbers) {
    struct Case {
        const char* text;
        bool taken;
    };
    for (const Case& c :
         {Case{"2", true}, Case{"0.5", true}, Case{"0", false}, Case{"-1", false}, Case{"abc", false},
          Case{"", false}, Case{"nan", false}, Case{"inf", false}, Case{"1.5x", false}}) {
        const float before = editor->GuiSlide();
        EXPECT_EQ(editor->ApplyGuiSlide(c.text), c.taken) << c.text;
        if (!c.taken) {
            EXPECT_EQ(editor->GuiSlide(), before) << c.text;
        }
    }
    ASSERT_TRUE(editor->ApplyGuiSlide("2"));
    EXPECT_FLOAT_EQ(REMain::guiScale.x, 2.0f);
    EXPECT_FLOAT_EQ(editor->VirtualScreenSize().x, 640.0f);
    ASSERT_TRUE(editor->ApplyGuiSlide("1"));
}

TEST_F(EditorFixture, ClicksSelectAloneAndControlClicksToggle) {
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();

    editor->SetSelectedHeirarchyObject(a, false);
    editor->SetSelectedHeirarchyObject(a, false); // already the only one: nothing happens
    EXPECT_EQ(a->gained, 1);
    EXPECT_EQ(a->lost, 0);
    EXPECT_TRUE(a->_Selected);
    EXPECT_TRUE(a->_IsSelectedInHierarchy());

    editor->SetSelectedHeirarchyObject(b, true); // added
    ASSERT_EQ(editor->SelectedObjects().size(), 2u);
    editor->SetSelectedHeirarchyObject(b, false); // one of two: becomes the only one
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    EXPECT_EQ(editor->SelectedObjects().front(), b);
    EXPECT_FALSE(a->_Selected);
    EXPECT_EQ(a->lost, 1);
    EXPECT_EQ(b->gained, 2) << "unselected with the others, then selected again";

    editor->SetSelectedHeirarchyObject(b, true); // the only one, with Control: unselected
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_FALSE(b->_Selected);
}

TEST_F(EditorFixture, AHierarchyClickSelectsInTheNextStepAndOutlivesNoObject) {
    auto a = std::make_shared<Probe>();
    a->_OnClickedInHeirarchy();
    EXPECT_TRUE(editor->SelectedObjects().empty());
    editor->RunPendingGUIOperations();
    EXPECT_TRUE(editor->IsObjectSelected(a.get()));

    auto gone = std::make_shared<Probe>();
    gone->_OnClickedInHeirarchy();
    gone.reset();
    editor->RunPendingGUIOperations(); // the object went before its click ran
    EXPECT_TRUE(editor->IsObjectSelected(a.get()));
}

TEST_F(EditorFixture, DeletingATileTakesItOutOfSegmentsTheWorkspaceAndTheSelection) {
    REMain::SegmentPtr segment = editor->CreateNewSegment("Road");
    REMain::TilePtr loose = editor->CreateNewTile("Bend");
    const REMain::TileDataPtr data = loose->data();
    editor->AddNewTileWithDataToSegment(data, segment);
    editor->AddToWorkspace(loose);
    ASSERT_EQ(segment->Tiles().size(), 1u);
    const REMain::TilePtr inSegment = segment->Tiles().front();
    editor->SetSelectedHeirarchyObject(inSegment, false);
    editor->SetSelectedHeirarchyObject(loose, true);
    ASSERT_EQ(editor->SelectedObjects().size(), 2u);

    editor->DeleteTile(data);
    EXPECT_TRUE(segment->Tiles().empty());
    EXPECT_TRUE(editor->WorkspaceTiles().empty());
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_FALSE(inSegment->_Selected);
    EXPECT_EQ(editor->GetTileByName("Bend"), nullptr);
    EXPECT_EQ(editor->GetMasterSegmentList().size(), 1u);
}

TEST_F(EditorFixture, AddingASegmentTwiceKeepsOneRowAndTheSelection) {
    REMain::SegmentPtr a = editor->CreateNewSegment("A");
    REMain::SegmentPtr b = editor->CreateNewSegment("B");
    editor->AddToWorkspace(a);
    editor->AddToWorkspace(b);
    editor->AddToWorkspace(a);
    EXPECT_EQ(editor->WorkspaceSegments().size(), 2u);
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    EXPECT_EQ(editor->SelectedObjects().front(), b);
}

TEST_F(EditorFixture, ClearingTheWorkspaceTakesEveryRowOutOfTheSceneAndTheSelection) {
    std::vector<REMain::SegmentPtr> segments;
    for (const char* name : {"A", "B", "C"}) {
        segments.push_back(editor->CreateNewSegment(name));
        editor->AddToWorkspace(segments.back());
    }
    editor->CreateNewTileInWorkspace("T1");
    editor->CreateNewTileInWorkspace("T2");
    for (const REMain::SegmentPtr& segment : segments)
        editor->SetSelectedHeirarchyObject(segment, true);
    ASSERT_EQ(editor->WorkspaceTiles().size(), 2u);
    EXPECT_FLOAT_EQ(editor->WorkspaceTiles().back()->_GetWorldPosition().x, 4 * REMain::kWorkspaceSpacing);

    editor->ClearWorkspace();
    EXPECT_TRUE(editor->WorkspaceSegments().empty());
    EXPECT_TRUE(editor->WorkspaceTiles().empty());
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_EQ(editor->GetMasterSegmentList().size(), 3u) << "the master list keeps them";
}

TEST_F(EditorFixture, DeletingUnusedTilesKeepsEveryTileASegmentHolds) {
    REMain::SegmentPtr offStage = editor->CreateNewSegment("Not in the workspace");
    editor->CreateNewTileInSegment(offStage, "Used");
    editor->CreateNewTile("Unused");
    editor->DeleteUnusedTiles();
    ASSERT_EQ(editor->GetMasterTileList().size(), 1u);
    EXPECT_EQ(editor->GetMasterTileList().front()->Name, "Used");
    EXPECT_TRUE(offStage->_Expanded);
}

TEST_F(EditorFixture, ClonesTakeTheNextFreeName) {
    REMain::SegmentPtr a = editor->CreateNewSegment("A");
    editor->CreateNewSegment("A (Clone)");
    editor->CloneSegment(a, false);
    EXPECT_EQ(editor->GetMasterSegmentList().back()->Name(), "A (Clone) (Clone)");
}

} // namespace
} // namespace fq
