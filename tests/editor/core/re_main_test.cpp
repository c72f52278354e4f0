// The editor main: its queue of interface actions, camera limits, debug log, interface scale,
// selection rules and the deletion of tiles, in a loaded editor scene drawn by no renderer.
#include "editor/core/re_base_instance.h"
#include "editor/core/re_main.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_curve_data.h"
#include "editor/model/re_level_documents.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/base_window.h"
#include "editor/windows/debug_log_window.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/imgui/gui_items.h"
#include "player/camera/cs_smooth_follow.h"
#include "state/game_data.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace fq {
namespace {

// Takes the stream's whole buffer in binary mode, so line ends are compared as they were written.
// A file that can't be opened gives an empty string and no failure, so a test that needs the file
// to exist has to check the text itself.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Picks the log window out of the shared window list by its dynamic type, and gives null when
// there is none. The pointer is borrowed from that list, so don't hold it across
// DestroyAllWindows().
const DebugLogWindow* LogWindow() {
    for (const auto& window : BaseWindow::Windows())
        if (auto* log = dynamic_cast<const DebugLogWindow*>(window.get()))
            return log;
    return nullptr;
}

// An object of the hierarchy that counts how often it gained and lost the selection.
struct Probe final : REBaseInstance {
    // The m_Selected flag shows just the final state. These counts also reveal a needless
    // notification, or an object that was unselected and selected again within one click.
    int gained = 0, lost = 0;
    void DoOnGainedFocusInHeirarchy() override { ++gained; }
    void DoOnLostFocusInHeirarchy() override { ++lost; }
};

// Gives each test its own engine, game data and data folder, with the editor scene already loaded.
// The order of the members matters: they are destroyed in reverse, so the engine and its scene go
// before the game data that the editor holds a pointer to.
struct EditorFixture : ::testing::Test {
    GameData game{nullptr, RunSpeedRange{0.5f, 1.1f}}; // a remote speed range, not the default one
    eng::Engine engine;
    std::filesystem::path folder;
    // Borrowed from the loaded scene, which owns the component. It stays null until SetUp() has
    // loaded that scene.
    REMain* editor = nullptr;

    void SetUp() override {
        // Process id and test name together make the folder unique, so neither parallel processes
        // nor two tests of one run share working files.
        folder = std::filesystem::temp_directory_path() /
                 ("re_main_test_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Empty working files, so that the editor starts with empty lists that it may save.
        std::ofstream(folder / "tempeditorfile_tiles.json") << BuildTileDocument({});
        std::ofstream(folder / "tempeditorfile_segments.json") << BuildSegmentDocument({});
        // The log is static and outlives an editor, so records of an earlier test in the same
        // process would otherwise be counted here.
        REMain::DebugLogs.clear();
        // Registers the builder of the scene, which LoadNow() below asks for by name. The data
        // folder and the game are set inside it, right after the component is added, so both are
        // in place before the first frame runs.
        engine.Scenes().Register("Editor", [this](eng::Scene& scene) {
            scene.SetUsesImmediateGui(true);
            eng::Object& camera = scene.CreateObject("Main Camera");
            camera.AddComponent<eng::Camera>();
            REMain& main = scene.CreateObject("Editor").AddComponent<REMain>();
            main.dataFolder = folder.string();
            main.game = &game;
        });
        // The layout tests rely on this size: their limits of 1280 and 800 and the virtual width
        // of 640 come from it.
        engine.SetFrameSize(1280, 800);
        eng::Scene* scene = engine.Scenes().LoadNow("Editor");
        engine.Frame(1.0f / 60.0f);
        editor = scene->FindComponent<REMain>();
        // Code that reaches the editor through the static Instance must meet the same object as
        // the tests do, not one left by an earlier scene.
        ASSERT_EQ(REMain::Instance, editor);
    }
    void TearDown() override {
        // The window list is static too. A log window left open here would be found by LogWindow()
        // in the next test.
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
    // Two actions wait, and the later one runs first. The action it queues meanwhile is not run in
    // this pass, so exactly one is left. An action that queues itself again therefore can't keep a
    // single step going for ever.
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
    // The first frame runs the action and takes it off the queue. The second frame shows that it
    // doesn't run again.
    engine.Frame(1.0f / 60.0f);
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(EditorFixture, ZoomAndHeightNeverGoBelowTheFloorAndControlKeepsTheZoom) {
    // A change far larger than any real zoom step, so that both values would end well below zero
    // without the floor.
    editor->ApplyZoomChange(-1000.0f, false);
    EXPECT_FLOAT_EQ(editor->CameraZoom(), 0.01f);
    EXPECT_FLOAT_EQ(editor->CameraHeight(), 0.01f);
    // With the second argument true the change goes to the height alone: the zoom stays on its
    // floor of 0.01 while the height rises from it.
    editor->ApplyZoomChange(1.0f, true);
    EXPECT_FLOAT_EQ(editor->CameraZoom(), 0.01f);
    EXPECT_GT(editor->CameraHeight(), 0.01f);
}

TEST_F(EditorFixture, FarZoomLeavesTheCameraAtTheDistanceCap) {
    csSmoothFollow* follow = editor->SmoothFollowCamera();
    ASSERT_NE(follow, nullptr);
    // Zooms out in steps until 5 is reached. The loop has no other exit, so it relies on a
    // positive step raising the zoom.
    while (editor->CameraZoom() < 5.0f)
        editor->ApplyZoomChange(1.0f, false);
    // The wanted distance has to lie beyond 100 first. Otherwise the last check could pass merely
    // because the camera was heading there anyway.
    EXPECT_GT(follow->targetDistance, 100.0f);
    // 120 frames of 1/60 second give the camera two seconds to travel to its distance, since it
    // follows over several frames instead of jumping.
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(follow->distance, 100.0f);
}

TEST_F(EditorFixture, TheLogKeepsTheLatest5000Records) {
    // One record more than the limit: "0" to "5000" are 5001 messages, so "0" is dropped and "1"
    // becomes the oldest. Records made while the editor started don't disturb this, because they
    // are older still and leave first.
    for (int i = 0; i < 5001; ++i)
        REMain::RecordLog(RELogType::Log, std::to_string(i));
    ASSERT_EQ(REMain::DebugLogs.size(), 5000u);
    EXPECT_EQ(REMain::DebugLogs.front().Message, "1");
    EXPECT_EQ(REMain::DebugLogs.back().Message, "5000");
}

TEST_F(EditorFixture, WarningsAreOnlyRecordedAndErrorsOpenTheLogAndWriteEveryRecord) {
    const std::filesystem::path file = folder / "DebugLogs.txt";
    // Starting the editor may already have opened windows or logged something. Both are cleared so
    // that whatever appears below comes from the two messages of this test.
    BaseWindow::DestroyAllWindows();
    REMain::DebugLogs.clear();
    // The file already has its heading by now. The text is kept because the later checks compare
    // against it exactly, whatever time the heading holds.
    const std::string opened = ReadFile(file);
    // A search backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    ASSERT_EQ(opened.rfind("DebugLogs.txt.     Opened: ", 0), 0u);

    eng::Log::Warning("a warning");
    ASSERT_EQ(REMain::DebugLogs.size(), 1u);
    EXPECT_EQ(REMain::DebugLogs.back().LType, RELogType::Warning);
    EXPECT_EQ(LogWindow(), nullptr);
    // The warning is in memory but not yet on disk, so the file must still be the bare heading.
    EXPECT_EQ(ReadFile(file), opened);

    eng::Log::Error("an error");
    ASSERT_NE(LogWindow(), nullptr);
    EXPECT_TRUE(LogWindow()->IsOpen());
    // The error writes out the warning that was waiting as well as itself, oldest first and one to
    // a line, after the heading. Clearing the list earlier is what makes these two the complete
    // contents.
    EXPECT_EQ(ReadFile(file), opened + "a warning\nan error\n");
}

TEST_F(EditorFixture, ExceptionsCarryTheirStackTrace) {
    // The trace is joined to the message with a line break, so one record holds both and the log
    // needs no separate field for it.
    REMain::RecordLog(RELogType::Exception, "it broke", "at somewhere");
    EXPECT_EQ(REMain::DebugLogs.back().Message, "it broke\nat somewhere");
}

TEST_F(EditorFixture, TheInterfaceScaleTakesOnlyPositiveNumbers) {
    struct Case {
        const char* text;
        bool taken;
    };
    // The refused texts cover different paths. "nan" and "inf" are accepted by common number
    // parsers, and infinity even passes a test for being above zero. "1.5x" begins with a good
    // number but has something left over, and "0" sits right on the border.
    for (const Case& c :
         {Case{"2", true}, Case{"0.5", true}, Case{"0", false}, Case{"-1", false}, Case{"abc", false},
          Case{"", false}, Case{"nan", false}, Case{"inf", false}, Case{"1.5x", false}}) {
        // Taken anew for each case, because an accepted text changes the scale that the next
        // refused one has to leave alone.
        const float before = editor->GuiSlide();
        EXPECT_EQ(editor->ApplyGuiSlide(c.text), c.taken) << c.text;
        if (!c.taken) {
            EXPECT_EQ(editor->GuiSlide(), before) << c.text;
        }
    }
    ASSERT_TRUE(editor->ApplyGuiSlide("2"));
    EXPECT_FLOAT_EQ(REMain::guiScale.x, 2.0f);
    // The interface is laid out in virtual units: 1280 pixels at scale 2 leave a width of 1280 / 2
    // = 640.
    EXPECT_FLOAT_EQ(editor->VirtualScreenSize().x, 640.0f);
    // guiScale is static, so the scale is put back to 1 here lest it carry over into the tests
    // that follow.
    ASSERT_TRUE(editor->ApplyGuiSlide("1"));
}

TEST_F(EditorFixture, TheToolboxAndTheHierarchyFitTheirColumns) {
    // The item list describes the last frame drawn. Several frames are run after a change, so that
    // what is read shows the new layout and not the one before it.
    const auto frames = [this] {
        for (int i = 0; i < 3; ++i)
            engine.Frame(1.0f / 60.0f);
    };
    // Copies the items of one window out of the shared list. The copies stay valid when later
    // frames replace that list.
    const auto itemsOf = [](const std::string& window) {
        std::vector<eng::gui::GuiItem> items;
        for (const eng::gui::GuiItem& item : eng::gui::ItemsLastFrame())
            if (item.window == window)
                items.push_back(item);
        return items;
    };
    // At the reference size every control of the toolbox shows, "Apply" and the last rule too.
    frames();
    const std::vector<eng::gui::GuiItem> tools = itemsOf("##Toolbox");
    ASSERT_FALSE(tools.empty());
    // The closing rule is the last item, so finding it at the end shows that the listing reaches
    // the bottom of the toolbox. The loop then checks that nothing, this rule included, falls
    // below the frame's height of 800.
    EXPECT_EQ(tools.back().label, "=========");
    for (const eng::gui::GuiItem& item : tools) {
        EXPECT_TRUE(item.visible) << item.label;
        EXPECT_LE(item.max.y, 800.0f) << item.label;
    }
    // After a change of the interface scale the hint wraps inside the column, and a long name is
    // shortened to it.
    for (const char* scale : {"1.5", "1"}) {
        // The order ends with "1", which leaves the static scale at its usual value for the rest
        // of this test and for later ones.
        ASSERT_TRUE(editor->ApplyGuiSlide(scale));
        frames();
        for (const eng::gui::GuiItem& item : itemsOf("##Workspace"))
            EXPECT_LE(item.max.x, 1280.0f) << item.label << " at " << scale;
    }
    editor->CreateNewSegmentInWorkspace("A segment whose name runs far past the column's edge");
    frames();
    const std::vector<eng::gui::GuiItem> rows = itemsOf("##Workspace");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().label, "A segment whose name runs far past the column's edge")
        << "tools still know the row by its whole name";
    for (const eng::gui::GuiItem& item : rows)
        EXPECT_LE(item.max.x, 1280.0f) << item.label;
}

// Follows two probes through the click rules. The flag of the call stands for the Control key:
// false makes the object the only one selected, true adds it or takes it out.
TEST_F(EditorFixture, ClicksSelectAloneAndControlClicksToggle) {
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();

    editor->SetSelectedHeirarchyObject(a, false);
    editor->SetSelectedHeirarchyObject(a, false); // already the only one: nothing happens
    EXPECT_EQ(a->gained, 1);
    EXPECT_EQ(a->lost, 0);
    EXPECT_TRUE(a->m_Selected);
    EXPECT_TRUE(a->IsSelectedInHierarchy());

    editor->SetSelectedHeirarchyObject(b, true); // added
    ASSERT_EQ(editor->SelectedObjects().size(), 2u);
    // Both are selected at this point. The plain click first unselects both and then selects b, so
    // a has lost once, while b has now gained twice: once when added and once here.
    editor->SetSelectedHeirarchyObject(b, false); // one of two: becomes the only one
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    EXPECT_EQ(editor->SelectedObjects().front(), b);
    EXPECT_FALSE(a->m_Selected);
    EXPECT_EQ(a->lost, 1);
    EXPECT_EQ(b->gained, 2) << "unselected with the others, then selected again";

    editor->SetSelectedHeirarchyObject(b, true); // the only one, with Control: unselected
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_FALSE(b->m_Selected);
}

TEST_F(EditorFixture, AHierarchyClickSelectsInTheNextStepAndOutlivesNoObject) {
    auto a = std::make_shared<Probe>();
    a->DoOnClickedInHeirarchy();
    // A click only queues its selection. Nothing may change until the queue is run, which the
    // editor otherwise does in its own step.
    EXPECT_TRUE(editor->SelectedObjects().empty());
    editor->RunPendingGUIOperations();
    EXPECT_TRUE(editor->IsObjectSelected(a.get()));

    auto gone = std::make_shared<Probe>();
    gone->DoOnClickedInHeirarchy();
    // Drops the last owner held here while the click is still waiting. The queued action must
    // neither keep the object alive in the selection nor reach through a stale pointer.
    gone.reset();
    editor->RunPendingGUIOperations(); // the object went before its click ran
    // A click whose object is gone has no effect at all: it doesn't even clear the earlier
    // selection.
    EXPECT_TRUE(editor->IsObjectSelected(a.get()));
}

TEST_F(EditorFixture, DeletingATileTakesItOutOfSegmentsTheWorkspaceAndTheSelection) {
    REMain::SegmentPtr segment = editor->CreateNewSegment("Road");
    REMain::TilePtr loose = editor->CreateNewTile("Bend");
    const REMain::TileDataPtr data = loose->data();
    // The segment gets an instance of its own for the same tile data as the loose one.
    // DeleteTile() is given the data, so it has to find both instances.
    editor->AddNewTileWithDataToSegment(data, segment);
    editor->AddToWorkspace(loose);
    ASSERT_EQ(segment->Tiles().size(), 1u);
    // A copy of the shared pointer, not a reference into the segment. It keeps the instance alive
    // after the deletion, so that its m_Selected can still be read below.
    const REMain::TilePtr inSegment = segment->Tiles().front();
    editor->SetSelectedHeirarchyObject(inSegment, false);
    editor->SetSelectedHeirarchyObject(loose, true);
    ASSERT_EQ(editor->SelectedObjects().size(), 2u);

    editor->DeleteTile(data);
    EXPECT_TRUE(segment->Tiles().empty());
    EXPECT_TRUE(editor->WorkspaceTiles().empty());
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_FALSE(inSegment->m_Selected);
    EXPECT_EQ(editor->GetTileByName("Bend"), nullptr);
    // Only the tile goes. The segment that held it stays in the master list, now empty.
    EXPECT_EQ(editor->GetMasterSegmentList().size(), 1u);
}

TEST_F(EditorFixture, AddingASegmentTwiceKeepsOneRowAndTheSelection) {
    REMain::SegmentPtr a = editor->CreateNewSegment("A");
    REMain::SegmentPtr b = editor->CreateNewSegment("B");
    editor->AddToWorkspace(a);
    editor->AddToWorkspace(b);
    // Adding b made it the sole selection. Adding a again must neither create a third row nor move
    // the selection back to a.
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
    // Rows of both kinds share one line of positions. The three segments take places 0 to 2, T1
    // takes 3 and T2 takes 4, hence four spacings.
    EXPECT_FLOAT_EQ(editor->WorkspaceTiles().back()->DoGetWorldPosition().x, 4 * REMain::kWorkspaceSpacing);

    editor->ClearWorkspace();
    EXPECT_TRUE(editor->WorkspaceSegments().empty());
    EXPECT_TRUE(editor->WorkspaceTiles().empty());
    EXPECT_TRUE(editor->SelectedObjects().empty());
    EXPECT_EQ(editor->GetMasterSegmentList().size(), 3u) << "the master list keeps them";
}

TEST_F(EditorFixture, DeletingUnusedTilesKeepsEveryTileASegmentHolds) {
    // This segment never enters the workspace, so its tile counts as used only if the search goes
    // through the master list of segments and not through the rows on show.
    REMain::SegmentPtr offStage = editor->CreateNewSegment("Not in the workspace");
    editor->CreateNewTileInSegment(offStage, "Used");
    REMain::TilePtr loose = editor->CreateNewTile("Unused");
    editor->AddToWorkspace(loose);
    // Adding the loose tile has selected it, which makes the empty selection at the end a real
    // check.
    ASSERT_EQ(editor->SelectedObjects().size(), 1u);
    editor->DeleteUnusedTiles();
    ASSERT_EQ(editor->GetMasterTileList().size(), 1u);
    EXPECT_EQ(editor->GetMasterTileList().front()->Name, "Used");
    EXPECT_TRUE(offStage->m_Expanded);
    // A loose workspace copy of a deleted tile goes with it, out of the scene and the selection.
    EXPECT_TRUE(editor->WorkspaceTiles().empty());
    EXPECT_TRUE(editor->SelectedObjects().empty());
}

// The test speed, the coin curves and the header follow the run's own speed range.
TEST_F(EditorFixture, TestSpeedsAndCoinCurvesUseTheRunsSpeedRange) {
    // Compares addresses, not values: the editor must refer to the game's own range, so that a
    // later change of it reaches the editor too.
    EXPECT_EQ(&editor->RunSpeeds(), &game.speeds);
    // A coin curve made without any arguments starts at the lower end of that range, here 0.5.
    EXPECT_EQ(RECoinCurveData().CurrentSpeed(), 0.5f);
    EXPECT_EQ(RECoinCurveData::Speeds().MaxSpeed, 1.1f);
    eng::Input& input = engine.GetInput();
    for (const auto& [key, end] : {std::pair{"pageup", 1.1f}, std::pair{"pagedown", 0.5f}}) {
        input.OnKey(key, true);
        // Holding the key for 300 frames, five seconds, is meant to be ample to cross the range.
        // The exact end value then shows that the speed stops there.
        for (int i = 0; i < 300; ++i)
            engine.Frame(1.0f / 60.0f);
        input.OnKey(key, false);
        // One frame with the key up lets the release take effect before the opposite key is tried.
        engine.Frame(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(REMain::TestingSpeed, end) << key;
    }
}

// One error for a file that does not load, naming the file and the reason (and the line).
TEST_F(EditorFixture, AWorkingFileThatDoesNotLoadIsLoggedOnce) {
    struct Case {
        const char* file;
        const char* text; // none: the file is missing
        // Each of these has to occur in the one error that is logged.
        std::vector<std::string> words;
    };
    for (const Case& c :
         {Case{"tempeditorfile_tiles.json",
               "{\"Tiles\": [\n {\"Name\": ",
               {"tempeditorfile_tiles.json", "line 2", "unexpected end of input"}},
          Case{"tempeditorfile_segments.json", nullptr, {"tempeditorfile_segments.json", "cannot open"}}}) {
        SCOPED_TRACE(c.file);
        // Both files are made whole again for each case. Damage left by the case before would add
        // a second error and hide which file caused which.
        std::ofstream(folder / "tempeditorfile_tiles.json") << BuildTileDocument({});
        std::ofstream(folder / "tempeditorfile_segments.json") << BuildSegmentDocument({});
        if (c.text)
            std::ofstream(folder / c.file) << c.text;
        else
            std::filesystem::remove(folder / c.file);
        REMain::DebugLogs.clear();
        editor->LoadFromResources();
        std::vector<std::string> errors;
        for (const RELog& log : REMain::DebugLogs)
            if (log.LType == RELogType::Error)
                errors.push_back(log.Message);
        // Exactly one: the failure must not be reported once by the reader and again by the
        // editor.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        for (const std::string& word : c.words)
            EXPECT_NE(errors[0].find(word), std::string::npos) << errors[0];
    }
}

// A segment naming a tile that the tile file lacks keeps the name, in its place, at the next save.
TEST_F(EditorFixture, ASegmentKeepsTheNameOfAMissingTileThroughLoadAndSave) {
    std::ofstream(folder / "tempeditorfile_tiles.json")
        << R"({"FileName":"TileDataFile","Tiles":[{"Name":"A","Type":"Run"},{"Name":"B","Type":"Run"}]})";
    std::ofstream(folder / "tempeditorfile_segments.json")
        << R"({"FileName":"SegmentDataFile","Segments":[{"Name":"S","Tiles":["A","Gone","B"]}]})";
    editor->LoadFromResources();
    ASSERT_EQ(editor->GetMasterSegmentList().size(), 1u);
    // The segment shows the two tiles it can find. "Gone" gets no tile object, yet its name and
    // place are remembered.
    EXPECT_EQ(editor->GetMasterSegmentList()[0]->Tiles().size(), 2u);
    editor->Save(REMain::TempFileName, false);
    const nlohmann::json saved = nlohmann::json::parse(ReadFile(folder / "tempeditorfile_segments.json"));
    // Comparing the whole array checks the order too: "Gone" must return between "A" and "B", not
    // at the end.
    EXPECT_EQ(saved["Segments"][0]["Tiles"], nlohmann::json({"A", "Gone", "B"}));
}

// Load adds another pair of files to the lists; the parse members add one object each.
TEST_F(EditorFixture, LoadAndTheParseMembersAddToTheListsWithoutClearingThem) {
    editor->CreateNewTile("A");
    std::ofstream(folder / "extra_tiles.json")
        << R"({"Tiles":[{"Name":"A","Type":"Exit"},{"Name":"C","Type":"Run"}]})";
    editor->Load("missing"); // neither file: nothing happens
    editor->Load("extra");   // the segment file is missing: still nothing
    // A pair of files is taken together or not at all. Although the tile file exists by now, its
    // "C" has not been added.
    EXPECT_EQ(editor->GetMasterTileList().size(), 1u);
    std::ofstream(folder / "extra_segments.json") << R"({"Segments":[{"Name":"S","Tiles":["C","A"]}]})";
    editor->Load("extra");
    // One tile was there and the file brings two. "A" is taken already and is skipped, "C" is new,
    // which makes two.
    ASSERT_EQ(editor->GetMasterTileList().size(), 2u);
    EXPECT_EQ(editor->GetTileByName("A")->Type(), enCellType::StartTile) << "the first tile of a name wins";
    // A tile just read equals its stored form, so it must not count as changed.
    EXPECT_FALSE(editor->GetTileByName("C")->IsDirty());
    ASSERT_EQ(editor->GetMasterSegmentList().size(), 1u);
    EXPECT_EQ(editor->GetMasterSegmentList()[0]->Tiles().size(), 2u);

    editor->ParseTile(nlohmann::json::parse(R"({"Name":"D","Type":"Run"})"));
    // The name passed in wins over the one inside the object, so the segment is called "Named" and
    // not "Ignored".
    editor->ParseSegment("Named", nlohmann::json::parse(R"({"Name":"Ignored","Tiles":["D"]})"));
    editor->OnSegmentLoad("S", R"({"Name":"S","Tiles":["D"]})");
    // The text breaks off in the middle. It has to add nothing and leave the editor running, which
    // is why the final count is three: A, C and D.
    editor->OnTileLoad("broken", "{\"Name\":");
    EXPECT_NE(editor->GetTileByName("D"), nullptr);
    ASSERT_EQ(editor->GetMasterSegmentList().size(), 3u);
    EXPECT_EQ(editor->GetMasterSegmentList()[1]->Name(), "Named");
    EXPECT_EQ(editor->GetMasterSegmentList()[2]->Name(), "S") << "no check for a taken name";
    EXPECT_EQ(editor->GetMasterTileList().size(), 3u);
}

TEST_F(EditorFixture, ClonesTakeTheNextFreeName) {
    REMain::SegmentPtr a = editor->CreateNewSegment("A");
    editor->CreateNewSegment("A (Clone)");
    // "A" would become "A (Clone)", but that name is taken, so the suffix is added once more until
    // the name is free.
    editor->CloneSegment(a, false);
    EXPECT_EQ(editor->GetMasterSegmentList().back()->Name(), "A (Clone) (Clone)");
}

} // namespace
} // namespace fq
