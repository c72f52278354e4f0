/*
 * Keeps the editor's lists and the steps that move items between them. The master lists hold the
 * segments and the tile data, while the workspace lists hold the segments and tile instances
 * placed in the scene; a tile instance points at its data, so several instances can show one tile.
 * Creating and cloning add to the master lists and save to TempFileName, though a clone can skip
 * its save. Adding to the workspace also places the object in the scene and selects it, and
 * removing undoes both. Deleting first clears selection and workspace, then drops the master
 * entry.
 */
#include "editor/core/re_main.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_tile_data.h"

#include <algorithm>

namespace fq {

namespace {
// Linear search with ==; for shared pointers that means the same object, not an equal name or
// equal contents.
template <class List, class Item> bool Holds(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
} // namespace

// The first entry with exactly this name wins, null entries are skipped, and no match gives null,
// which FreeTileName reads as "name is free".
REMain::TileDataPtr REMain::GetTileByName(std::string_view name) const {
    for (const TileDataPtr& tile : m_MasterTiles)
        if (tile && tile->Name == name)
            return tile;
    return nullptr;
}

// --- creating ---

REMain::SegmentPtr REMain::CreateNewSegment(const std::string& name) {
    auto segment = std::make_shared<RESegmentInstance>();
    segment->SetName(name);
    m_MasterSegments.push_back(segment);
    Save(TempFileName, false);
    return segment;
}

// The number is the list size before the new segment is added: with three segments present the
// next is "New Segment 3", and the first ever is "New Segment 0".
REMain::SegmentPtr REMain::CreateNewSegment() {
    return CreateNewSegment("New Segment " + std::to_string(m_MasterSegments.size()));
}

void REMain::CreateNewSegmentInWorkspace(const std::string& name) {
    AddToWorkspace(CreateNewSegment(name));
}

// The master list receives the shared data, while the caller gets a fresh instance pointing at it.
// That instance is in no workspace or segment yet; placing it is up to the caller.
REMain::TilePtr REMain::CreateNewTile(const std::string& name) {
    auto data = std::make_shared<RETileData>();
    data->Name = name;
    m_MasterTiles.push_back(data);
    Save(TempFileName, false);
    return std::make_shared<RETileInstance>(data, false);
}

REMain::TilePtr REMain::CreateNewTile() {
    return CreateNewTile("New Tile " + std::to_string(m_MasterTiles.size()));
}

void REMain::CreateNewTileInWorkspace(const std::string& name) {
    AddToWorkspace(CreateNewTile(name));
}

// The null check comes first, so that no tile is created and saved for a segment that is not
// there.
void REMain::CreateNewTileInSegment(const SegmentPtr& segment, const std::string& name) {
    if (!segment)
        return;
    segment->AddTileToSegment(CreateNewTile(name));
    segment->m_Expanded = true;
}

// --- the workspace ---

void REMain::AddToWorkspace(const SegmentPtr& segment) {
    if (!segment || Holds(m_WorkspaceSegments, segment))
        return;
    // Added before the index is taken, hence the minus one: the first segment stands at x = 0, the
    // third at twice kWorkspaceSpacing.
    m_WorkspaceSegments.push_back(segment);
    const float index = static_cast<float>(m_WorkspaceSegments.size() - 1);
    segment->DoAddToScene(nullptr, {kWorkspaceSpacing * index, 0.0f, 0.0f});
    // This overload reads the command/control key, so with the key held the new object joins the
    // current selection instead of replacing it.
    SetSelectedHeirarchyObject(segment);
    RequiresRefresh = true;
}

void REMain::AddToWorkspace(const TilePtr& tile) {
    if (!tile)
        return;
    m_WorkspaceTiles.push_back(tile);
    // Loose tiles line up after the segments: with two segments present, the first tile gets index
    // 2 + 1 - 1 = 2, the next free place in the row.
    const float index = static_cast<float>(m_WorkspaceSegments.size() + m_WorkspaceTiles.size() - 1);
    tile->DoAddToScene(nullptr, {kWorkspaceSpacing * index, 0.0f, 0.0f});
    SetSelectedHeirarchyObject(tile);
    RequiresRefresh = true;
}

// Wraps the data in a new instance on each call, so one tile can stand in the workspace several
// times.
void REMain::AddToWorkspace(const TileDataPtr& data) {
    if (data)
        AddToWorkspace(std::make_shared<RETileInstance>(data, false));
}

// Works only when exactly one object is selected and that object is a segment. For a selected tile
// the cast gives null and nothing happens.
void REMain::AddToSegment(const TileDataPtr& data) {
    if (!data || m_SelectedHierarchyObjects.size() != 1)
        return;
    if (auto segment = std::dynamic_pointer_cast<RESegmentInstance>(m_SelectedHierarchyObjects.front()))
        AddNewTileWithDataToSegment(data, segment);
}

void REMain::AddNewTileWithDataToSegment(const TileDataPtr& data, const SegmentPtr& segment) {
    if (data && segment)
        segment->AddTileToSegment(std::make_shared<RETileInstance>(data, false));
}

void REMain::RemoveFromWorkspace(const SegmentPtr& segment) {
    if (!segment)
        return;
    // Only a listed segment is taken out of the scene, but the selection is dropped and a refresh
    // requested either way. DeleteSegment can therefore call this for a segment that was never
    // placed.
    if (Holds(m_WorkspaceSegments, segment)) {
        std::erase(m_WorkspaceSegments, segment);
        segment->DoRemoveFromScene();
    }
    UnselectObjectIfSelected(segment);
    RequiresRefresh = true;
}

void REMain::RemoveFromWorkspace(const TilePtr& tile) {
    if (!tile)
        return;
    if (Holds(m_WorkspaceTiles, tile)) {
        std::erase(m_WorkspaceTiles, tile);
        tile->DoRemoveFromScene();
    }
    UnselectObjectIfSelected(tile);
    RequiresRefresh = true;
}

void REMain::ClearWorkspace() {
    // Loops over copies, because RemoveFromWorkspace erases from the member list and would
    // invalidate iterators into it. The copies also keep each object alive until its removal is
    // done.
    const std::vector<SegmentPtr> segments = m_WorkspaceSegments;
    for (const SegmentPtr& segment : segments)
        RemoveFromWorkspace(segment);
    const std::vector<TilePtr> tiles = m_WorkspaceTiles;
    for (const TilePtr& tile : tiles)
        RemoveFromWorkspace(tile);
    m_WorkspaceSegments.clear();
    m_WorkspaceTiles.clear();
}

// --- deleting ---

void REMain::DeleteSegment(const SegmentPtr& segment) {
    if (!segment)
        return;
    UnselectObjectIfSelected(segment);
    RemoveFromWorkspace(segment);
    std::erase(m_MasterSegments, segment);
}

// Takes the tile out of its three places in turn: loose workspace instances, instances inside the
// master segments, then the master list. Instances are matched by their data pointer, so another
// tile with the same name is left alone. Nothing is saved here.
void REMain::DeleteTile(const TileDataPtr& data) {
    if (!data)
        return;
    const std::vector<TilePtr> loose = m_WorkspaceTiles;
    for (const TilePtr& tile : loose)
        if (tile->data() == data)
            RemoveFromWorkspace(tile);
    // Segments let go of their instances of the tile too, so that none goes on showing (or
    // saving) a tile that no longer exists; each instance leaves the selection with it.
    for (const SegmentPtr& segment : m_MasterSegments) {
        // A copy for the same reason as the loose tiles above: RemoveTileFromList works on the
        // segment's own list while this loop runs.
        const std::vector<TilePtr> tiles = segment->Tiles();
        for (const TilePtr& tile : tiles)
            if (tile->data() == data)
                segment->RemoveTileFromList(tile);
    }
    std::erase(m_MasterTiles, data);
}

void REMain::DeleteUnusedTiles() {
    // Runs from the end because DeleteTile shortens the list: erasing entry 2 moves none of the
    // entries 1 and 0 still to be visited. An empty list never enters the loop, since the test
    // precedes the decrement.
    for (size_t i = m_MasterTiles.size(); i-- > 0;) {
        // Held by value, so the data outlives the erasing of its own list entry inside DeleteTile.
        const TileDataPtr tile = m_MasterTiles[i];
        // Use is judged by tile name and by the master segments alone; a copy lying loose in the
        // workspace does not count as use.
        const bool used =
            std::any_of(m_MasterSegments.begin(), m_MasterSegments.end(),
                        [&](const SegmentPtr& segment) { return segment->HoldsTileNamed(tile->Name); });
        // As a single delete: loose workspace copies of the tile go with it.
        if (!used)
            DeleteTile(tile);
    }
}

// --- cloning ---

std::string REMain::FreeSegmentName(const std::string& name) const {
    // Adds the suffix until no master segment has the name: if "Ramp" and "Ramp (Clone)" exist,
    // the answer is "Ramp (Clone) (Clone)".
    std::string free = name;
    const auto taken = [this](const std::string& n) {
        return std::any_of(m_MasterSegments.begin(), m_MasterSegments.end(),
                           [&](const SegmentPtr& s) { return s->Name() == n; });
    };
    while (taken(free))
        free += " (Clone)";
    return free;
}

std::string REMain::FreeTileName(const std::string& name) const {
    std::string free = name;
    while (GetTileByName(free))
        free += " (Clone)";
    return free;
}

void REMain::CloneSegment(const SegmentPtr& segment, bool alsoCloneTiles) {
    if (!segment || !Holds(m_MasterSegments, segment))
        return;
    auto copy = std::make_shared<RESegmentInstance>(*segment);
    // The original is known to be in the master list, so its name is taken and the copy gets at
    // least one " (Clone)".
    copy->SetName(FreeSegmentName(segment->Name()));
    m_MasterSegments.push_back(copy);
    if (alsoCloneTiles) {
        // Gathered in a separate list, since the loop walks the copy's present tiles and SetTiles
        // replaces them only afterwards. Tiles whose data is not in the master list are left out.
        // A tile used twice is cloned twice, each clone under its own name.
        std::vector<RESegmentInstance::TilePtr> clones;
        for (const TilePtr& tile : copy->Tiles())
            if (Holds(m_MasterTiles, tile->data()))
                if (TilePtr clone = CloneTile(tile->data(), false))
                    clones.push_back(clone);
        copy->SetTiles(std::move(clones));
    }
    // One save covers the segment and all its tile clones, which is why CloneTile is called with
    // andSave false.
    Save(TempFileName, false);
}

REMain::TilePtr REMain::CloneTile(const TileDataPtr& data, bool andSave) {
    if (!data)
        return nullptr;
    auto copy = std::make_shared<RETileData>(*data);
    // The name is settled before the copy joins the list, so the search cannot meet the copy
    // itself.
    copy->Name = FreeTileName(data->Name);
    m_MasterTiles.push_back(copy);
    if (andSave)
        Save(TempFileName, false);
    return std::make_shared<RETileInstance>(copy, true);
}

REMain::TilePtr REMain::CloneTile(const TilePtr& tile, bool andSave) {
    return tile ? CloneTile(tile->data(), andSave) : nullptr;
}

void REMain::OverwriteSegment(const SegmentPtr& segment) {
    if (!segment)
        return;
    for (SegmentPtr& entry : m_MasterSegments)
        if (entry->Name() == segment->Name()) {
            // The list takes a copy, so later changes to the caller's object do not reach the
            // entry. Only the first segment of that name is replaced; without a match nothing
            // changes.
            entry = std::make_shared<RESegmentInstance>(*segment);
            return;
        }
}

// --- members that nothing calls ---

void REMain::OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile) {
    if (!isTile) {
        for (const SegmentPtr& segment : m_MasterSegments)
            if (segment->Name() == src) {
                segment->SetName(dest);
                return;
            }
        return;
    }
    TileDataPtr tile = GetTileByName(src);
    if (!tile)
        return;
    tile->Name = dest;
    // Segments refer to the tile's data, so their instances see the new name at once; they are
    // marked dirty before the save below because the tile they contain has changed.
    for (const SegmentPtr& segment : m_MasterSegments)
        if (std::any_of(segment->Tiles().begin(), segment->Tiles().end(),
                        [&](const TilePtr& t) { return t->data() == tile; }))
            segment->SetIsDirty(true);
    Save(TempFileName, false);
}

void REMain::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile) {
        DeleteTile(GetTileByName(name));
        return;
    }
    for (const SegmentPtr& segment : m_MasterSegments)
        if (segment->Name() == name) {
            DeleteSegment(segment);
            return;
        }
}

void REMain::OverwriteTileData(const TileDataPtr& /*source*/, const TileDataPtr& /*dest*/) {}

} // namespace fq
