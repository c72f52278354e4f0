/*
 * Keeps one segment's record and its ordered tile instances, and carries edits of either into the
 * scene and the inspector. DoAddToScene creates the scene object, PlaceTiles hangs the tiles under
 * it in list order, and DoRefreshPositions then gives them their final heights, so it has to run
 * last. The inspector rebuilds its texts from m_Record on each draw and writes back what parses,
 * while renaming, creating a tile and removing the segment wait in the editor's pending list
 * through QueueAction. Placing, drawing the expanded rows and queued actions need shared or weak
 * pointers to the segment, so a std::shared_ptr must own it.
 */
#include "editor/instances/re_segment_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_hierarchy_row.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_json_parsing.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/create_tile_dialog.h"
#include "editor/windows/rename_dialog.h"
#include "editor/windows/tile_explorer_window.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/imgui/gui_items.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <imgui.h>

namespace fq {

namespace {

constexpr float kGap = 16.0f;           // between the inspector's groups
constexpr float kNumberWidth = 40.0f;   // the medal and spawn fields
constexpr float kToggleColumn = 130.0f; // where the location toggles stand

// The list keeps the order of Entries(). The dropdowns select by enum value and cast the chosen
// index back, so the entries must run in value order from 0 without gaps.
template <class T> std::vector<std::string> NamesOfEnum() {
    std::vector<std::string> names;
    for (const auto& entry : eng::NamesOf<T>().Entries())
        names.emplace_back(entry.name);
    return names;
}

// The whole text as a number ("." as the decimal point, blanks around it allowed).
bool ParseNumber(std::string_view text, float& value) {
    // `value` is written only when the whole text parses, so a caller keeps its old number while
    // the user is halfway through typing. " 1.5 " gives 1.5; "1.5x" stops before the x and fails,
    // as does a blank text.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return false;
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars accepts "inf" and "nan" as numbers, so the finite check is what keeps them out of
    // the record.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::string TwoDecimals(float value) {
    // Always two digits after the point: 2.5 becomes "2.50".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// The next control on this row when `label`'s button still fits, else on the next row (a long
// name would push it out of the inspector).
void SameLineIfRoom(const char* label) {
    const float width = ImGui::CalcTextSize(label).x + ImGui::GetStyle().FramePadding.x * 2.0f;
    // The free width is measured from the cursor, so the cursor must move onto the row first;
    // NewLine then takes it back to the start of the next row.
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < width)
        ImGui::NewLine();
}

// A tick box without text; the driver knows it by `name`.
bool TextlessToggle(const std::string& name, bool& value) {
    // ImGui hides what follows "##" but still derives the control's ID from it, so the name must
    // be unique within the current ID scope.
    const bool changed = ImGui::Checkbox(("##" + name).c_str(), &value);
    eng::gui::NoteLastItem(name);
    return changed;
}

// The row's label and, on the same row, what follows.
void RowLabel(std::string_view text) {
    REUtility::Label(text);
    ImGui::SameLine();
}

} // namespace

RESegmentInstance::RESegmentInstance() {
    m_Record.IsDirty = true;
    // Sets only the sub-location list; the medal list needs its own call below. Being virtual, the
    // call runs this class's version while the constructor is at work.
    DoUpdateGUIWidgets();
    medalDifficultyDropdown.SetSelectedItemIndex(static_cast<int>(m_Record.MedalDifficulty));
}

// A duplicate starts unselected, folded and with no waiting actions: the base is made afresh.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
RESegmentInstance::RESegmentInstance(const RESegmentInstance& copyFrom)
    : REBaseInstance(), m_Record(copyFrom.m_Record) {
    m_Record.IsEditorDev = false;
    m_Record.TileNames.clear();
    m_Record.MedalData = copyFrom.m_Record.Medals();
    for (const TilePtr& tile : copyFrom.m_Tiles)
        m_Tiles.push_back(std::make_shared<RETileInstance>(tile->data(), false));
    DoUpdateGUIWidgets();
    medalDifficultyDropdown.SetSelectedItemIndex(static_cast<int>(m_Record.MedalDifficulty));
}

RESegmentInstance::RESegmentInstance(RESegmentData record) : m_Record(std::move(record)) {
    // The record may arrive with tile names. Record() appends the live tiles' names to a copy of
    // this list, so a name left here would be written in addition to them.
    m_Record.TileNames.clear();
    m_Record.MedalData = m_Record.Medals();
    m_Record.IsDirty = false;
    DoUpdateGUIWidgets();
    medalDifficultyDropdown.SetSelectedItemIndex(static_cast<int>(m_Record.MedalDifficulty));
}

RESegmentInstance::~RESegmentInstance() {
    // Covers a segment dropped while still placed. After DoRemoveFromScene the handle is empty and
    // nothing is destroyed twice.
    if (eng::Object* parent = m_RenderParent.Get())
        parent->GetScene().Destroy(*parent);
}

eng::Object* RESegmentInstance::RenderParent() const {
    return m_RenderParent.Get();
}

const std::vector<std::string>& RESegmentInstance::SubLocationDropdownContent() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid between frames.
    static const std::vector<std::string> names = NamesOfEnum<enCellSubTheme>();
    return names;
}

const std::vector<std::string>& RESegmentInstance::MedalDifficultyDropdownContent() {
    static const std::vector<std::string> names = NamesOfEnum<PortalDifficulty>();
    return names;
}

RESegmentData RESegmentInstance::Record() const {
    // Works on a copy, so m_Record keeps its empty name list and repeated calls give the same
    // result. A tile without data adds no name, which can make the list shorter than m_Tiles.
    RESegmentData record = m_Record;
    for (const TilePtr& tile : m_Tiles)
        if (tile->data())
            record.TileNames.push_back(tile->data()->Name);
    return record;
}

std::string RESegmentInstance::ConstructLocationsString() const {
    return m_Record.ConstructLocationsString();
}

std::string RESegmentInstance::ConstructJSONString() const {
    return Record().ConstructJSONString();
}

// --- properties ---

void RESegmentInstance::SetMaxPolyCount(int count) {
    // Setting the present value again must not mark the segment dirty. The setters below that
    // return early follow the same rule.
    if (count == m_Record.MaxPolyCount)
        return;
    m_Record.MaxPolyCount = count;
    m_Record.IsDirty = true;
}

void RESegmentInstance::SetShouldTest(bool test) {
    if (test == m_Record.ShouldTest)
        return;
    m_Record.ShouldTest = test;
    m_Record.IsDirty = true;
}

void RESegmentInstance::SetMinSpawn(float distance) {
    if (distance == m_Record.MinSpawn)
        return;
    m_Record.MinSpawn = distance;
    m_Record.IsDirty = true;
}

void RESegmentInstance::SetMaxSpawn(float distance) {
    if (distance == m_Record.MaxSpawn)
        return;
    m_Record.MaxSpawn = distance;
    m_Record.IsDirty = true;
}

void RESegmentInstance::SetIsEditorDevVersion(bool dev) {
    if (dev == m_Record.IsEditorDev)
        return;
    m_Record.IsEditorDev = dev;
    m_Record.IsDirty = true;
}

void RESegmentInstance::SetSegmentLocations(const std::array<bool, kCellThemeCount>& locations) {
    if (locations == m_Record.Locations)
        return;
    m_Record.Locations = locations;
    m_Record.IsDirty = true;
    // The locations help decide the theme the tiles show, so the tiles are placed again. Does
    // nothing while the segment has no scene object.
    PlaceTiles();
}

void RESegmentInstance::SetSegmentLocationFlag(enCellTheme theme, bool allowed) {
    // A theme beyond the array is ignored; a negative value turns into a huge index and fails the
    // same check.
    const auto index = static_cast<size_t>(theme);
    if (index < m_Record.Locations.size())
        m_Record.Locations[index] = allowed;
}

void RESegmentInstance::SetSegmentSubLocation(SegmentSpawnLocSub subLocation) {
    if (subLocation == m_Record.SubLocation)
        return;
    m_Record.SubLocation = subLocation;
    m_Record.IsDirty = true;
    // Brings the dropdown in line when the change came from code and not from the list itself.
    DoUpdateGUIWidgets();
    PlaceTiles();
}

const std::vector<float>& RESegmentInstance::MedalData() {
    // A list that is too short is replaced as a whole, not padded: two stored values become three
    // zeros. Callers may then index all three medals.
    if (m_Record.MedalData.size() < RESegmentData::kMedalCount)
        m_Record.MedalData = std::vector<float>(RESegmentData::kMedalCount, 0.0f);
    return m_Record.MedalData;
}

void RESegmentInstance::SetMedalData(std::vector<float> medals) {
    m_Record.MedalData = std::move(medals);
}

void RESegmentInstance::SetMedalDifficulty(PortalDifficulty difficulty) {
    m_Record.MedalDifficulty = difficulty;
    medalDifficultyDropdown.SetSelectedItemIndex(static_cast<int>(difficulty));
}

// --- membership and order ---

void RESegmentInstance::AddTileToSegment(const TilePtr& tile, bool addToScene) {
    if (!tile)
        return;
    m_Tiles.push_back(tile);
    // A segment that is not in the scene places its tiles when it is placed itself: a tile
    // placed now would stand loose at the scene's origin.
    if (addToScene && m_RenderParent) {
        // The parent is set before the tile enters the scene, as in PlaceTiles. The tile is
        // already in the list, so its slot is size - 1: the third tile goes to z = 2 * 39.99 =
        // 79.98.
        tile->CurrentParent = std::static_pointer_cast<RESegmentInstance>(shared_from_this());
        tile->DoAddToScene(m_RenderParent.Get(),
                           {0.0f, 0.0f, static_cast<float>(m_Tiles.size() - 1) * kTileSpacing});
    }
    // The placement above used height 0; this adds the drop of the hills in front of the tile.
    DoRefreshPositions();
    m_Record.IsDirty = true;
}

void RESegmentInstance::RemoveTileFromList(const TilePtr& tile) {
    if (std::find(m_Tiles.begin(), m_Tiles.end(), tile) == m_Tiles.end())
        return;
    // A copy, not a reference: `tile` may be the list's own element, which the erase moves.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const TilePtr keep = tile;
    // Removes each entry that points to this instance, should it be listed more than once. `keep`
    // then holds the instance alive through the unselect and scene calls below.
    std::erase(m_Tiles, keep);
    if (REMain* editor = REMain::Instance)
        editor->UnselectObjectIfSelected(keep);
    keep->DoRemoveFromScene();
    // Closes the gap: the tiles behind the removed one move up by one spacing, and they rise again
    // if it was a hill.
    DoRefreshPositions();
    m_Record.IsDirty = true;
}

bool RESegmentInstance::HoldsTileNamed(const std::string& name) const {
    return std::any_of(m_Tiles.begin(), m_Tiles.end(),
                       [&](const TilePtr& tile) { return tile->data() && tile->data()->Name == name; });
}

void RESegmentInstance::MoveTileUpList(const TilePtr& tile) {
    // Both checks below are needed: a tile that isn't listed yields end(), and the first tile has
    // no neighbour before it. Moving C up in A, B, C gives A, C, B.
    const auto it = std::find(m_Tiles.begin(), m_Tiles.end(), tile);
    if (it != m_Tiles.end() && it != m_Tiles.begin())
        std::iter_swap(it - 1, it);
    DoRefreshPositions();
}

void RESegmentInstance::MoveTileDownList(const TilePtr& tile) {
    const auto it = std::find(m_Tiles.begin(), m_Tiles.end(), tile);
    if (it != m_Tiles.end() && it + 1 != m_Tiles.end())
        std::iter_swap(it, it + 1);
    DoRefreshPositions();
}

// --- polygons ---

int RESegmentInstance::GetPolysAtTileIndex(int index) const {
    // GetMaxPolys relies on the 0 for indices past the end, as its last windows reach beyond the
    // list.
    if (index < 0 || index >= static_cast<int>(m_Tiles.size()))
        return 0;
    return m_Tiles[static_cast<size_t>(index)]->DoGetPolyCountIncludingChildren();
}

int RESegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int most = 0;
    // One window starts at each tile. With counts 100, 300, 200 and a window of 2 the sums are
    // 400, 500 and 200, so the result is 500. A window of 0 or less gives 0.
    for (int i = 0; i < static_cast<int>(m_Tiles.size()); ++i) {
        int sum = 0;
        for (int j = 0; j < numTilesToCheck; ++j)
            sum += GetPolysAtTileIndex(i + j);
        most = std::max(most, sum);
    }
    return most;
}

int RESegmentInstance::DoGetPolyCountIncludingChildren() {
    int total = 0;
    for (const TilePtr& tile : m_Tiles)
        total += tile->DoGetPolyCountIncludingChildren();
    return total;
}

// --- the scene ---

void RESegmentInstance::DoAddToScene(eng::Object* parent, eng::Vec3 position) {
    // A segment that is already placed keeps its scene object and is only moved, so calling this
    // again creates no second one.
    if (!m_RenderParent) {
        REMain* editor = REMain::Instance;
        // The parent's scene comes first, then the editor's. With neither, no object is created
        // and only the position and the tiles' layout are updated.
        eng::Scene* scene = parent ? &parent->GetScene() : editor ? &editor->GetScene() : nullptr;
        if (scene)
            m_RenderParent = &scene->CreateObject(m_Record.Name);
    }
    eng::Object* renderParent = m_RenderParent.Get();
    if (renderParent && parent)
        renderParent->SetParent(parent);
    if (renderParent)
        renderParent->SetPosition(position);
    m_Position = position;
    // PlaceTiles puts each tile at height 0, so the refresh must follow it to lower the tiles
    // behind hills.
    PlaceTiles();
    DoRefreshPositions();
}

void RESegmentInstance::PlaceTiles() {
    // Returning here also keeps shared_from_this out of reach for a segment that isn't placed; it
    // throws when no shared_ptr owns the object.
    eng::Object* renderParent = m_RenderParent.Get();
    if (!renderParent)
        return;
    const auto self = std::static_pointer_cast<RESegmentInstance>(shared_from_this());
    // The loop runs over a copy, so a change to m_Tiles during a tile's placement can't invalidate
    // it, and each tile stays alive until the end.
    const std::vector<TilePtr> tiles = m_Tiles;
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->CurrentParent = self;
        tiles[i]->DoAddToScene(renderParent, {0.0f, 0.0f, static_cast<float>(i) * kTileSpacing});
    }
}

void RESegmentInstance::DoRefreshPositions() {
    // Every tile after a mega-ramp hill sits 10 metres lower per hill passed.
    float height = 0.0f;
    // The hill itself keeps the height reached so far and only later tiles drop. With a hill at
    // index 1, tiles 0 and 1 stand at y = 0 and tile 2 at y = -10, z = 79.98.
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        RETileInstance& tile = *m_Tiles[i];
        tile.DoSetPosition({0.0f, height, static_cast<float>(i) * kTileSpacing});
        tile.DoRefreshPositions();
        if (tile.data() && tile.data()->Type() == enCellType::Mega_Ramp_Hill)
            height -= 10.0f;
    }
}

void RESegmentInstance::DoSetPosition(eng::Vec3 position) {
    // Remembered even without a scene object, as DoGetWorldPosition answers with it until the
    // segment is placed.
    m_Position = position;
    if (eng::Object* renderParent = m_RenderParent.Get())
        renderParent->SetPosition(position);
    DoRefreshPositions();
}

void RESegmentInstance::DoRemoveFromScene() {
    // The tiles leave first, while the object they hang under still exists.
    for (const TilePtr& tile : m_Tiles)
        tile->DoRemoveFromScene();
    if (eng::Object* renderParent = m_RenderParent.Get())
        renderParent->GetScene().Destroy(*renderParent);
    // DoAddToScene creates a new object only when this handle is empty, so the reset is what lets
    // the segment be placed again.
    m_RenderParent.Reset();
}

eng::Vec3 RESegmentInstance::DoGetWorldPosition() {
    if (eng::Object* renderParent = m_RenderParent.Get())
        return renderParent->Position();
    return m_Position;
}

void RESegmentInstance::DoRefresh() {
    for (const TilePtr& tile : m_Tiles)
        tile->DoRefresh();
}

// --- the interface ---

void RESegmentInstance::DoDrawGUIInHierarchy(int level) {
    // The tiles are drawn one level deeper than the segment's own row, and only while it is
    // expanded.
    DrawHierarchyRow(*this, level);
    DoDrawExpandedGUI(level + 1);
}

void RESegmentInstance::DoDrawExpandedGUI(int level) {
    if (!m_Expanded)
        return;
    const auto self = std::static_pointer_cast<RESegmentInstance>(shared_from_this());
    // A copy again: a click handled while a row is drawn may change m_Tiles in the middle of the
    // loop.
    const std::vector<TilePtr> tiles = m_Tiles;
    for (const TilePtr& tile : tiles) {
        tile->CurrentParent = self;
        tile->DoDrawGUIInHierarchy(level);
    }
}

std::string RESegmentInstance::DoGetHeirarchyName() {
    // The suffix is for display only; the name in the record stays as it is.
    return m_Record.IsEditorDev ? m_Record.Name + " [DEV]" : m_Record.Name;
}

void RESegmentInstance::DoUpdateGUIWidgets() {
    m_subLocationDropDown.SetSelectedItemIndex(static_cast<int>(m_Record.SubLocation));
}

void RESegmentInstance::DoOnScreenSizeChanged() {
    RETileInstance::UpdateInspectorRect();
}

void RESegmentInstance::QueueAction(std::function<void(RESegmentInstance&)> action) {
    // Without an editor there is no list to wait in, and the action is dropped.
    REMain* editor = REMain::Instance;
    if (!editor)
        return;
    // The entry holds the segment weakly: if it is gone when the action's turn comes, nothing
    // runs. While the action runs, the locked pointer keeps the segment alive, even if the action
    // removes it from its last owner.
    std::weak_ptr<REBaseInstance> weak = weak_from_this();
    editor->PendingGUIOperations.push_back([weak, action = std::move(action)] {
        if (auto self = weak.lock())
            action(static_cast<RESegmentInstance&>(*self));
    });
}

bool RESegmentInstance::DoDrawInspectorWindow() {
    DoDrawInspectorHeader("Segment Inspector");
    BeginInspectorArea(this, nullptr);
    // Scopes the control IDs to this segment, so equal labels in another segment's inspector don't
    // share ImGui state. Must be matched by the PopID before the area ends.
    ImGui::PushID(this);

    REUtility::Label(m_Record.Name);
    const std::string polys = "Polys: " + std::to_string(GetMaxPolys(RESettings::NumTilesToCheckForLimits));
    SameLineIfRoom(polys.c_str()); // a long name pushes the count onto the next row
    REUtility::Label(polys);
    SameLineIfRoom("Rename");
    if (reui::Button("Rename"))
        QueueAction([](RESegmentInstance& segment) {
            RenameDialog& dialog = BaseWindow::GetWindow<RenameDialog>();
            dialog.IsTile = false;
            dialog.OriginalName = segment.Name();
            // The dialog keeps this callback after the queued action is over, so it must neither
            // own the segment nor assume that it still exists.
            std::weak_ptr<REBaseInstance> weak = segment.weak_from_this();
            dialog.finishAction = [weak](const std::string& name) {
                if (auto live = weak.lock())
                    static_cast<RESegmentInstance&>(*live).SetName(name);
            };
            dialog.Open();
        });
    reui::Space(kGap);
    reui::Space(kGap);

    DrawLocations();
    DrawMedals();
    DrawSpawnDistances();
    DrawButtons();

    ImGui::PopID();
    return EndInspectorArea(nullptr);
}

void RESegmentInstance::DrawLocations() {
    REUtility::Label("Main Locations:");
    for (const auto& entry : eng::NamesOf<enCellTheme>().Entries()) {
        REUtility::Label("          " + std::string(entry.name));
        // The toggles line up in one column.
        ImGui::SameLine(kToggleColumn * reui::ScaleX());
        // A toggle changes the flag in place: no dirt and no reload until the tiles are placed
        // again.
        bool allowed = m_Record.Locations[static_cast<size_t>(entry.value)];
        // The theme's value as ID scope keeps the toggles of the rows apart.
        ImGui::PushID(static_cast<int>(entry.value));
        if (TextlessToggle(std::string(entry.name) + " location", allowed))
            SetSegmentLocationFlag(entry.value, allowed);
        ImGui::PopID();
    }
    RowLabel("SubLocation:");
    // The list shows the names of enCellSubTheme, but the index is stored as a SegmentSpawnLocSub,
    // so both enums must keep the same order. A negative index, one out of range or the present
    // choice changes nothing.
    const int chosen = m_subLocationDropDown.List(SubLocationDropdownContent());
    if (chosen >= 0 && chosen < kCellSubThemeCount && chosen != static_cast<int>(m_Record.SubLocation))
        SetSegmentSubLocation(static_cast<SegmentSpawnLocSub>(chosen));
}

void RESegmentInstance::DrawMedals() {
    // Only the two portal sub-locations have medals; the same three values count as times for
    // racing and as kills for shooting.
    const SegmentSpawnLocSub sub = m_Record.SubLocation;
    if (sub != SegmentSpawnLocSub::RacingPortal && sub != SegmentSpawnLocSub::ShootingPortal)
        return;
    REUtility::Label(sub == SegmentSpawnLocSub::RacingPortal ? "Times To Beat" : "Kills To Beat");
    // Called for its effect: it makes sure the list holds a value for each medal before the loop
    // indexes it.
    MedalData();
    static const char* const kMedals[] = {"Gold", "Silver", "Bronze"};
    for (size_t i = 0; i < RESegmentData::kMedalCount; ++i) {
        RowLabel(kMedals[i]);
        // The text is made anew from the stored value on each draw. Input that doesn't parse, such
        // as an emptied field, leaves the medal as it was.
        std::string text = REJSONParsing::RealText(m_Record.MedalData[i]);
        reui::TextArea(std::string(kMedals[i]) + " Medal", text, kNumberWidth);
        float value = 0.0f;
        if (ParseNumber(text, value))
            m_Record.MedalData[i] = value;
    }
    reui::Space(15.0f);
    RowLabel("Difficulty");
    const int chosen = medalDifficultyDropdown.List(MedalDifficultyDropdownContent());
    if (chosen >= 0 && chosen < 3)
        m_Record.MedalDifficulty = static_cast<PortalDifficulty>(chosen);
}

void RESegmentInstance::DrawSpawnDistances() {
    reui::Space(kGap);
    // Shared by both fields, with the setter passed as a member pointer. Text that doesn't parse
    // and negative numbers are ignored: "-1" parses but is not stored. Going through the setter is
    // what marks the segment dirty.
    const auto field = [this](const char* label, const char* id, float value,
                              void (RESegmentInstance::*set)(float)) {
        RowLabel(label);
        std::string text = TwoDecimals(value);
        reui::TextArea(id, text, kNumberWidth);
        float parsed = 0.0f;
        if (ParseNumber(text, parsed) && parsed >= 0.0f && parsed != value)
            (this->*set)(parsed);
    };
    field("Min Spawn:", "Min Spawn", m_Record.MinSpawn, &RESegmentInstance::SetMinSpawn);
    // Both fields on one row while they fit the inspector's width.
    SameLineIfRoom("Max Spawn: 00.00");
    field("Max Spawn:", "Max Spawn", m_Record.MaxSpawn, &RESegmentInstance::SetMaxSpawn);
}

void RESegmentInstance::DrawButtons() {
    reui::Space(kGap);
    // Opening the dialog waits in the pending list; the dialog then gets a shared pointer, so the
    // segment stays alive as long as the dialog refers to it.
    if (reui::Button("Create New Tile"))
        QueueAction([](RESegmentInstance& segment) {
            CreateTileDialog& dialog = BaseWindow::GetWindow<CreateTileDialog>();
            dialog.SegmentToAddTo = std::static_pointer_cast<RESegmentInstance>(segment.shared_from_this());
            dialog.Open();
        });
    ImGui::SameLine();
    if (reui::Button("Add Existing Tile"))
        BaseWindow::GetWindow<TileExplorerWindow>().Open();
    reui::Space(32.0f);
    // Has to wait until drawing is over: removal may release the segment whose inspector is being
    // drawn here.
    if (reui::Button("Remove Segment From Workspace"))
        QueueAction([](RESegmentInstance& segment) {
            if (REMain* editor = REMain::Instance)
                editor->RemoveFromWorkspace(
                    std::static_pointer_cast<RESegmentInstance>(segment.shared_from_this()));
        });
    RowLabel("Editor Use Only:");
    // The toggle works on a copy. Flipping the record's flag directly would make the setter see no
    // difference and skip the dirty mark.
    bool dev = m_Record.IsEditorDev;
    if (TextlessToggle("Editor Use Only", dev))
        SetIsEditorDevVersion(dev);
}

} // namespace fq
