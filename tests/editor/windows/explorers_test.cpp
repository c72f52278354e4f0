// The segment and tile explorers: searching, picking rows, acting on the selection in the next
// step, and what a delete leaves selected.

#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/segment_explorer_window.h"
#include "editor/windows/tile_explorer_window.h"
#include "window_fixture.h"

#include <fmt/format.h>
#include <memory>

namespace fq {
namespace {

using testing::HeadlessGui;

// A click or typed text only queues its action, Step runs the queue, and Frame redraws the windows
// from the new state. The cases keep to that order before they look at rows again.
struct ExplorerTest : testing::WindowFixture {
    // The tile goes straight into the editor's master list, not through the explorer. The returned
    // pointer lets a test compare the selection by identity.
    std::shared_ptr<RETileData> AddTile(const std::string& name) {
        auto tile = std::make_shared<RETileData>();
        tile->Name = name;
        main.GetMasterTileList().push_back(tile);
        return tile;
    }
    std::shared_ptr<RESegmentInstance> AddSegment(const std::string& name) {
        auto segment = std::make_shared<RESegmentInstance>();
        segment->SetName(name);
        main.GetMasterSegmentList().push_back(segment);
        return segment;
    }
    // Picks the row `label`: the pick is queued, like every explorer action.
    void Pick(std::string_view label) {
        // A failed assertion here leaves only Pick, not the test that called it.
        ASSERT_TRUE(Click(label));
        Step();
        Frame();
    }
};

TEST_F(ExplorerTest, DeletingTheSelectedTileLeavesNothingSelected) {
    AddTile("Road");
    const auto bend = AddTile("Bend");
    AddTile("Bridge");
    auto& explorer = BaseWindow::GetWindow<TileExplorerWindow>();
    explorer.Open();
    Frame();
    // The search ignores case: "b" finds Bend and Bridge but not Road.
    ASSERT_TRUE(TypeInto("Search", "b"));
    Step();
    Frame();
    ASSERT_EQ(explorer.SearchList().size(), 2u);
    Pick("Bend");
    ASSERT_EQ(explorer.SelectedTile(), bend);

    ASSERT_TRUE(Click("Delete", 1)); // any mouse button deletes
    EXPECT_EQ(main.GetMasterTileList().size(), 3u) << "not before the next step";
    Step();
    Frame();
    EXPECT_EQ(main.GetMasterTileList().size(), 2u);
    EXPECT_EQ(explorer.SelectedTile(), nullptr);
    ASSERT_EQ(explorer.SearchList().size(), 1u);
    EXPECT_EQ(explorer.SearchList()[0]->Name, "Bridge");

    // Nothing is left selected to clone back into the list.
    ASSERT_TRUE(Click("Clone"));
    Step();
    EXPECT_EQ(main.GetMasterTileList().size(), 2u);
    EXPECT_EQ(main.GetTileByName("Bend"), nullptr);

    // "Delete All Unused" takes the unused tiles out of the search list too; one in a segment stays.
    const auto arch = AddTile("Arch Bridge");
    // The instance in the segment is what makes Arch Bridge a tile in use; Road and Bridge have
    // none.
    AddSegment("Crossing")->AddTileToSegment(std::make_shared<RETileInstance>(arch, false), false);
    Frame();
    // The field still holds "b", so typing "r" makes the term "br", which matches Bridge and Arch
    // Bridge but not Road.
    ASSERT_TRUE(TypeInto("Search", "r"));
    Step();
    Frame();
    ASSERT_EQ(explorer.SearchTerm(), "br");
    ASSERT_EQ(explorer.SearchList().size(), 2u);
    ASSERT_TRUE(Click("Delete All Unused", 1)); // any mouse button deletes
    Step();
    Frame();
    // Road is deleted as well, although the search hides it: the button works on the master list,
    // not on the rows shown.
    EXPECT_EQ(main.GetMasterTileList().size(), 1u);
    ASSERT_EQ(explorer.SearchList().size(), 1u);
    EXPECT_EQ(explorer.SearchList()[0], arch);
    EXPECT_EQ(HeadlessGui::Item("Bridge"), nullptr) << "a deleted tile is still listed";
}

TEST_F(ExplorerTest, ARowOutsideTheVisibleListIsNotPicked) {
    for (int i = 0; i < 40; ++i)
        AddTile(fmt::format("Tile {}", i));
    auto& explorer = BaseWindow::GetWindow<TileExplorerWindow>();
    explorer.Open();
    // With the window's top at 0, its height is also the position of its lower edge, which the
    // comparison below relies on.
    explorer.SetWindowRect({{300.0f, 0.0f}, explorer.WindowRect().size});
    Frame();
    const eng::gui::GuiItem* hidden = HeadlessGui::Item("Tile 35");
    ASSERT_NE(hidden, nullptr);
    ASSERT_GT(hidden->min.y, explorer.WindowRect().size.y) << "the row lies below the window";
    // The click finds its item, since the headless interface knows rows that are scrolled out of
    // view, yet it must not select the tile.
    ASSERT_TRUE(Click("Tile 35"));
    Step();
    EXPECT_EQ(explorer.SelectedTile(), nullptr);
    // A row in view is picked in the same way, which shows that the click above failed because of
    // its position.
    Pick("Tile 1");
    EXPECT_EQ(explorer.SelectedTile(), main.GetTileByName("Tile 1"));
}

TEST_F(ExplorerTest, SegmentsAreSearchedAndMarkedForTestsAllAtOnce) {
    const auto tunnel = AddSegment("Tunnel A");
    const auto bridge = AddSegment("Bridge");
    auto& explorer = BaseWindow::GetWindow<SegmentExplorerWindow>();
    explorer.Open();
    Frame();
    ASSERT_TRUE(TypeInto("Search", "tun"));
    Step();
    Frame();
    ASSERT_EQ(explorer.SearchList().size(), 1u);
    EXPECT_EQ(explorer.SearchList()[0], tunnel);
    EXPECT_EQ(HeadlessGui::Item("Bridge"), nullptr);

    // Both segments start unmarked, so the first press marks them and the second, further down,
    // clears them again.
    ASSERT_TRUE(Click("Toggle Test All Segments"));
    Step();
    EXPECT_TRUE(tunnel->ShouldTest());
    EXPECT_TRUE(bridge->ShouldTest()) << "every segment, not only those shown";
    Frame();
    EXPECT_EQ(explorer.SegmentsTesting(), 0) << "the count waits for \"Update Amount\"";
    ASSERT_TRUE(Click("Update Amount"));
    Step();
    EXPECT_EQ(explorer.SegmentsTesting(), 2);
    Frame();
    ASSERT_TRUE(Click("Toggle Test All Segments"));
    Step();
    EXPECT_FALSE(tunnel->ShouldTest());
    EXPECT_FALSE(bridge->ShouldTest());

    // The search for "tun" is still in force, and the row picked is the one it shows.
    Pick("Tunnel A");
    ASSERT_EQ(explorer.SelectedSegment(), tunnel);
    ASSERT_TRUE(Click("Delete", 1)); // the right button does not delete a segment
    // The step runs even though nothing should be queued; without it a delete waiting in the queue
    // would go unnoticed.
    Step();
    EXPECT_EQ(main.GetMasterSegmentList().size(), 2u);
    Frame();
    ASSERT_TRUE(Click("Delete"));
    Step();
    EXPECT_EQ(main.GetMasterSegmentList().size(), 1u);
    EXPECT_EQ(explorer.SelectedSegment(), nullptr);
    // Bridge is still in the master list but does not match "tun", so no row is left to show.
    EXPECT_TRUE(explorer.SearchList().empty());
}

} // namespace
} // namespace fq
