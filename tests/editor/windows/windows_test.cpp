// The floating windows' base and dialogs: closing is queued, buttons answer the left mouse
// button (the close button any), windows are kept on the screen, names in use are refused, the
// coin settings and the import dialog.

#include "editor/core/re_settings.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/confirmation_dialog.h"
#include "editor/windows/create_segment_dialog.h"
#include "editor/windows/debug_log_window.h"
#include "editor/windows/global_coin_settings_window.h"
#include "editor/windows/import_dialog.h"
#include "editor/windows/rename_dialog.h"
#include "editor/windows/tile_explorer_window.h"
#include "editor/windows/yes_no_dialog.h"
#include "window_fixture.h"

#include <memory>

namespace fq {
namespace {

using testing::HeadlessGui;
using testing::WindowFixture;

using BaseWindowTest = WindowFixture;

TEST_F(BaseWindowTest, EachClassHasOneWindowThatClosesInTheNextStep) {
    auto& dialog = BaseWindow::GetWindow<ConfirmationDialog>();
    EXPECT_EQ(&BaseWindow::GetWindow<ConfirmationDialog>(), &dialog);
    int confirmed = 0;
    dialog.Open("Save?", "Save", [&] { ++confirmed; });
    Frame();

    ASSERT_TRUE(Click("Save", 1)); // right button: nothing
    ASSERT_TRUE(Click("Save", 2)); // middle button: nothing
    Step();
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(dialog.IsOpen());

    ASSERT_TRUE(Click("X", 1)); // the close button answers any button...
    EXPECT_TRUE(dialog.IsOpen()) << "...but the window closes only in the editor's next step";
    Step();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(confirmed, 0) << "closing with X runs nothing";

    dialog.Open("Save?", "Save", [&] { ++confirmed; });
    Frame();
    ASSERT_TRUE(Click("Save"));
    EXPECT_EQ(confirmed, 1);
    Step();
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(BaseWindowTest, AQueuedCloseOutlivesTheWindows) {
    BaseWindow::GetWindow<YesNoDialog>().Open("Clone?", nullptr);
    Frame();
    ASSERT_TRUE(Click("X"));
    BaseWindow::DestroyAllWindows(); // the play-test launch
    Step();                          // must not touch the dropped window
    EXPECT_TRUE(BaseWindow::Windows().empty());
}

TEST_F(BaseWindowTest, OpeningKeepsTheWindowOnTheScreen) {
    struct Case {
        float x, y;
        float expectedX, expectedY;
    };
    // The screen is 1280 x 800; the dialog 400 x 150.
    const Case cases[] = {
        {1270.0f, 10.0f, 880.0f, 10.0f},  // 10 from the right edge: pulled in
        {1269.0f, 10.0f, 1269.0f, 10.0f}, // 11 from it: left alone
        {2000.0f, 10.0f, 880.0f, 10.0f},  {-401.0f, -5.0f, 0.0f, 0.0f}, {-400.0f, 790.0f, -400.0f, 650.0f},
    };
    auto& dialog = BaseWindow::GetWindow<ConfirmationDialog>();
    for (const Case& c : cases) {
        dialog.SetWindowRect({{c.x, c.y}, {400.0f, 150.0f}});
        dialog.Open("m", "b", nullptr);
        EXPECT_EQ(dialog.WindowRect().min, eng::Vec2(c.expectedX, c.expectedY)) << c.x << ", " << c.y;
    }
}

TEST_F(BaseWindowTest, AWindowMovesByItsDragStripAlone) {
    auto& dialog = BaseWindow::GetWindow<ConfirmationDialog>();
    dialog.SetWindowRect({{100.0f, 100.0f}, {400.0f, 150.0f}});
    dialog.Open("m", "b", nullptr);
    Frame();
    // The pointer lands with the press, as a finger does, far from where it was.
    const auto drag = [&](ImVec2 from, ImVec2 to) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(900.0f, 700.0f);
        Frame();
        io.MousePos = from;
        io.MouseDown[0] = true;
        Frame();
        for (int i = 1; i <= 4; ++i) {
            io.MousePos = ImVec2(from.x + (to.x - from.x) * i / 4.0f, from.y + (to.y - from.y) * i / 4.0f);
            Frame();
        }
        io.MouseDown[0] = false;
        Frame();
    };
    struct Case {
        const char* what;
        ImVec2 from;
        eng::Vec2 expected;
    };
    const Case cases[] = {
        {"an empty spot of the body", {450.0f, 230.0f}, {100.0f, 100.0f}},
        {"the strip beside the title", {300.0f, 110.0f}, {150.0f, 130.0f}},
    };
    for (const Case& c : cases) {
        dialog.SetWindowRect({{100.0f, 100.0f}, {400.0f, 150.0f}});
        Frame();
        drag(c.from, ImVec2(c.from.x + 50.0f, c.from.y + 30.0f));
        EXPECT_EQ(dialog.WindowRect().min, c.expected) << c.what;
    }
}

TEST_F(BaseWindowTest, TheWindowOpenedLastIsInFrontAndDialogsOverTheRest) {
    // Each opening puts the log and the explorer at the bottom left: (110, 400), 400 x 400 and
    // 270 x 400. The dialog is made first, so it is drawn first.
    auto& dialog = BaseWindow::GetWindow<ConfirmationDialog>();
    auto& explorer = BaseWindow::GetWindow<TileExplorerWindow>();
    auto& log = BaseWindow::GetWindow<DebugLogWindow>();
    const auto front = [] { return std::string(eng::gui::WindowAt({200.0f, 450.0f})); };
    explorer.Open();
    log.Open();
    Frame();
    EXPECT_EQ(front().rfind("Logs", 0), 0u) << front();
    explorer.Open();
    Frame();
    EXPECT_EQ(front().rfind("Tile Explorer", 0), 0u) << front();

    // A refused save shows its dialog; the error it logs opens the log a step later.
    dialog.SetWindowRect({{150.0f, 420.0f}, {400.0f, 150.0f}});
    dialog.Open("Not saved.", "OK", nullptr);
    Frame();
    log.Open();
    Frame();
    EXPECT_EQ(front().rfind("Confirmation Needed", 0), 0u) << front();
}

TEST_F(BaseWindowTest, WindowsLieOverTheEditorsPanels) {
    auto& dialog = BaseWindow::GetWindow<ConfirmationDialog>();
    dialog.SetWindowRect({{100.0f, 100.0f}, {400.0f, 150.0f}});
    dialog.Open("m", "OK", nullptr);
    Frame();
    // A panel made after the window (an inspector of a newly selected object), drawn first as
    // the editor draws its panels.
    const auto withPanel = [this] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(600.0f, 600.0f));
        ImGui::Begin("##Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoSavedSettings);
        ImGui::End();
        draw();
    };
    gui.Frame(withPanel, true);
    gui.Frame(withPanel, true);
    EXPECT_EQ(std::string(eng::gui::WindowAt({200.0f, 150.0f})).rfind("Confirmation Needed", 0), 0u);
}

TEST_F(BaseWindowTest, YesNoClosedWithXAnswersNothing) {
    std::vector<bool> answers;
    auto& dialog = BaseWindow::GetWindow<YesNoDialog>();
    dialog.Open("Clone tiles?", [&](bool yes) { answers.push_back(yes); });
    Frame();
    ASSERT_TRUE(Click("X"));
    Step();
    EXPECT_TRUE(answers.empty());
    dialog.Open("Clone tiles?", [&](bool yes) { answers.push_back(yes); });
    Frame();
    ASSERT_TRUE(Click("No"));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(BaseWindowTest, CreateAndRenameRefuseANameInUse) {
    auto tile = std::make_shared<RETileData>();
    tile->Name = "Bridge";
    main.GetMasterTileList().push_back(tile);

    auto& rename = BaseWindow::GetWindow<RenameDialog>();
    std::vector<std::string> renamed;
    rename.IsTile = true;
    rename.OriginalName = "Bridge";
    rename.finishAction = [&](const std::string& name) { renamed.push_back(name); };
    rename.Open();
    Frame();
    EXPECT_TRUE(rename.IsConflicting()) << "its own name counts as in use";
    ASSERT_NE(HeadlessGui::Item("Name already in use."), nullptr);
    ASSERT_TRUE(Click("Rename"));
    EXPECT_TRUE(renamed.empty());
    ASSERT_TRUE(TypeInto("Name", "2"));
    EXPECT_FALSE(rename.IsConflicting());
    EXPECT_EQ(HeadlessGui::Item("Name already in use."), nullptr);
    ASSERT_TRUE(Click("Rename"));
    EXPECT_EQ(renamed, std::vector<std::string>{"Bridge2"});

    // A new segment's name starts from the count of segments, each time the dialog opens.
    auto& create = BaseWindow::GetWindow<CreateSegmentDialog>();
    create.Open();
    EXPECT_EQ(create.NewName(), "New Segment 0");
    EXPECT_FALSE(create.IsConflicting());
}

TEST_F(BaseWindowTest, CoinSettingsTakeWholeCoinsAndAnnounceEachChangeOnce) {
    const float savedLength = RESettings::CoinLength;
    const int savedCoins = RESettings::CoinNumberPerSpawn;
    RESettings::CoinNumberPerSpawn = 4;
    int changes = 0;
    const eng::Subscription listen = RESettings::OnCoinSettingsChanged().Subscribe([&] { ++changes; });
    BaseWindow::GetWindow<GlobalCoinSettingsWindow>().Open();
    Frame();
    ASSERT_TRUE(Click("Coins Per Set"));
    gui.PressKey(HeadlessGui::kBackspaceKey, draw, true); // "4" goes
    gui.Type("5.9", draw, true);
    gui.PressEnter(draw, true);
    Frame();
    EXPECT_EQ(RESettings::CoinNumberPerSpawn, 5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(RESettings::CoinLength, savedLength);
    RESettings::CoinNumberPerSpawn = savedCoins;
}

TEST_F(BaseWindowTest, ImportHandsOnTheTickedRowsThatAreShown) {
    const std::string file = R"({"FileName": "SegmentDataFile", "Segments": [
        {"Name": "Tunnel A", "ShouldTest": "True"}, {"Name": "Bridge"}, {"Name": "Tunnel B"}]})";
    std::vector<std::pair<std::string, bool>> finished;
    auto& dialog = BaseWindow::GetWindow<ImportDialog>();
    dialog.Open("Import Segments", file, true,
                [&](const std::string& text, bool overwrite) { finished.emplace_back(text, overwrite); });
    ASSERT_EQ(dialog.Rows().size(), 3u);
    Frame();
    // Each row's tick box is known by its entry's name.
    ASSERT_TRUE(Click("Import Tunnel A"));
    ASSERT_TRUE(Click("Import Bridge"));
    ASSERT_TRUE(TypeInto("Search", "tun"));
    Step();
    Frame();
    ASSERT_EQ(dialog.ShownRows().size(), 2u);
    // "Toggle All" applies its state, then flips: the first press unticks every shown row.
    ASSERT_TRUE(Click("Toggle All Off"));
    EXPECT_FALSE(dialog.Rows()[0].shouldImport);
    EXPECT_TRUE(dialog.Rows()[1].shouldImport) << "Bridge is hidden by the search";
    ASSERT_TRUE(Click("Import Tunnel A"));
    ASSERT_NE(HeadlessGui::Item("Toggle All On"), nullptr);
    ASSERT_TRUE(Click("Import"));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, R"({"Segments": [{"Name":"Tunnel A","ShouldTest":"True"}]})");
    EXPECT_FALSE(finished[0].second);

    dialog.Open("Import Tiles", R"({"Tiles": [{"Name": "T"}]})", false,
                [&](const std::string& text, bool overwrite) { finished.emplace_back(text, overwrite); });
    dialog.Import();
    EXPECT_EQ(finished.back().first, R"({"Tiles": []})") << "nothing ticked: an empty array";

    dialog.Open("Import Tiles", "not a file", false, nullptr);
    EXPECT_TRUE(dialog.Rows().empty());
}

} // namespace
} // namespace fq
