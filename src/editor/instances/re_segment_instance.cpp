#include "editor/instances/re_segment_instance.h"

#include "editor/core/re_main.h"
#include "editor/instances/re_hierarchy_row.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_tile_data.h"

#include <algorithm>

namespace fq {

RESegmentInstance::RESegmentInstance(const RESegmentInstance& copyFrom)
    : REBaseInstance(), m_Record(copyFrom.m_Record) {
    m_Record.IsEditorDev = false;
    m_Record.TileNames.clear();
    for (const TilePtr& tile : copyFrom.m_Tiles)
        m_Tiles.push_back(std::make_shared<RETileInstance>(tile->data(), false));
}

RESegmentInstance::RESegmentInstance(RESegmentData record) : m_Record(std::move(record)) {
    m_Record.TileNames.clear();
}

RESegmentData RESegmentInstance::Record() const {
    RESegmentData record = m_Record;
    for (const TilePtr& tile : m_Tiles)
        if (tile->data())
            record.TileNames.push_back(tile->data()->Name);
    return record;
}

RESegmentInstance::~RESegmentInstance() = default;

void RESegmentInstance::SetMaxPolyCount(int count) {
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

void RESegmentInstance::AddTileToSegment(const TilePtr& tile, bool addToScene) {
    if (!tile)
        return;
    m_Tiles.push_back(tile);
    if (addToScene) {
        tile->CurrentParent = std::static_pointer_cast<RESegmentInstance>(shared_from_this());
        tile->_AddToScene(nullptr, {0.0f, 0.0f, static_cast<float>(m_Tiles.size() - 1) * kTileSpacing});
    }
    _RefreshPositions();
    m_Record.IsDirty = true;
}

void RESegmentInstance::RemoveTileFromList(const TilePtr& tile) {
    if (std::find(m_Tiles.begin(), m_Tiles.end(), tile) == m_Tiles.end())
        return;
    const TilePtr keep = tile;
    std::erase(m_Tiles, keep);
    if (REMain* editor = REMain::Instance)
        editor->UnselectObjectIfSelected(keep);
    keep->_RemoveFromScene();
    _RefreshPositions();
    m_Record.IsDirty = true;
}

bool RESegmentInstance::HoldsTileNamed(const std::string& name) const {
    return std::any_of(m_Tiles.begin(), m_Tiles.end(),
                       [&](const TilePtr& tile) { return tile->data() && tile->data()->Name == name; });
}

int RESegmentInstance::GetPolysAtTileIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Tiles.size()))
        return 0;
    return m_Tiles[static_cast<size_t>(index)]->_GetPolyCountIncludingChildren();
}

int RESegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int most = 0;
    for (int i = 0; i < static_cast<int>(m_Tiles.size()); ++i) {
        int sum = 0;
        for (int j = 0; j < numTilesToCheck; ++j)
            sum += GetPolysAtTileIndex(i + j);
        most = std::max(most, sum);
    }
    return most;
}

void RESegmentInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(*this, level);
    _DrawExpandedGUI(level + 1);
}

void RESegmentInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded)
        return;
    const auto self = std::static_pointer_cast<RESegmentInstance>(shared_from_this());
    const std::vector<TilePtr> tiles = m_Tiles;
    for (const TilePtr& tile : tiles) {
        tile->CurrentParent = self;
        tile->_DrawGUIInHierarchy(level);
    }
}

std::string RESegmentInstance::_GetHeirarchyName() {
    return m_Record.IsEditorDev ? m_Record.Name + " [DEV]" : m_Record.Name;
}

void RESegmentInstance::_AddToScene(eng::Object* /*parent*/, eng::Vec3 position) {
    m_Position = position;
    m_Placed = true;
    const auto self = std::static_pointer_cast<RESegmentInstance>(shared_from_this());
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->CurrentParent = self;
        m_Tiles[i]->_AddToScene(nullptr, {0.0f, 0.0f, static_cast<float>(i) * kTileSpacing});
    }
    _RefreshPositions();
    InvokeDelayedActions();
}

void RESegmentInstance::_RefreshPositions() {
    // Every tile after a mega-ramp hill sits 10 metres lower per hill passed.
    float height = 0.0f;
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        RETileInstance& tile = *m_Tiles[i];
        tile._SetPosition({0.0f, height, static_cast<float>(i) * kTileSpacing});
        tile._RefreshPositions();
        if (tile.data() && tile.data()->Type() == enCellType::Mega_Ramp_Hill)
            height -= 10.0f;
    }
}

void RESegmentInstance::_SetPosition(eng::Vec3 position) {
    m_Position = position;
    _RefreshPositions();
}

void RESegmentInstance::_RemoveFromScene() {
    for (const TilePtr& tile : m_Tiles)
        tile->_RemoveFromScene();
    m_Placed = false;
}

eng::Vec3 RESegmentInstance::_GetWorldPosition() {
    return m_Position;
}

int RESegmentInstance::_GetPolyCountIncludingChildren() {
    int total = 0;
    for (const TilePtr& tile : m_Tiles)
        total += tile->_GetPolyCountIncludingChildren();
    return total;
}

void RESegmentInstance::_Refresh() {
    for (const TilePtr& tile : m_Tiles)
        tile->_Refresh();
}

} // namespace fq
