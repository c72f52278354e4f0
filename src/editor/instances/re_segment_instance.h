#pragma once
// The editor's segment: a named, ordered list of tile instances with the values that decide
// where and when the run may use it. It is its own record (there is no separate data class).
//
// What is here is what the editor's lists, workspace and selection need: the name, the tiles,
// the copy, the polygon window, membership and placement. The hierarchy row is a plain one.

#include "editor/core/re_base_instance.h"
#include "editor/model/re_segment_data.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class RETileInstance;

class RESegmentInstance : public REBaseInstance {
public:
    using TilePtr = std::shared_ptr<RETileInstance>;
    static constexpr float kTileSpacing = 39.99f; // metres along z between tiles

    RESegmentInstance() = default;
    // A copy with the same values and a new instance of each tile, wrapping the same tile data,
    // not yet placed. The editor-only flag is not copied.
    RESegmentInstance(const RESegmentInstance& copyFrom);
    RESegmentInstance& operator=(const RESegmentInstance&) = delete;
    ~RESegmentInstance() override;

    // A segment with the record's values and no tiles (the caller adds them).
    explicit RESegmentInstance(RESegmentData record);

    const std::string& Name() const { return m_Record.Name; }
    void SetName(std::string name) { m_Record.Name = std::move(name); }
    const std::vector<TilePtr>& Tiles() const { return m_Tiles; }
    void SetTiles(std::vector<TilePtr> tiles) { m_Tiles = std::move(tiles); }
    int MaxPolyCount() const { return m_Record.MaxPolyCount; }
    void SetMaxPolyCount(int count);
    bool ShouldTest() const { return m_Record.ShouldTest; }
    void SetShouldTest(bool test);
    bool IsDirty() const { return m_Record.IsDirty; }
    void SetIsDirty(bool dirty) { m_Record.IsDirty = dirty; }
    // The values as the segment file holds them, with the tiles' names in run order.
    RESegmentData Record() const;

    // Appends `tile`; with `addToScene` it is placed under the segment's scene object.
    void AddTileToSegment(const TilePtr& tile, bool addToScene = true);
    // Only for a tile in the list: takes it out of the list, the selection and the scene.
    void RemoveTileFromList(const TilePtr& tile);
    bool HoldsTileNamed(const std::string& name) const;

    // The polygon window: the largest sum over `numTilesToCheck` consecutive tiles (windows
    // that run past the last tile count 0 there); 0 for an empty segment.
    int GetMaxPolys(int numTilesToCheck) const;
    int GetPolysAtTileIndex(int index) const;

    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    std::string _GetHeirarchyName() override;
    void _AddToScene(eng::Object* parent, eng::Vec3 position) override;
    void _SetPosition(eng::Vec3 position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override;
    eng::Vec3 _GetWorldPosition() override;
    int _GetPolyCountIncludingChildren() override;
    void _Refresh() override;

private:
    RESegmentData m_Record; // its tile names are filled only by Record()
    std::vector<TilePtr> m_Tiles;
    eng::Vec3 m_Position{0.0f};
    bool m_Placed = false;
};

} // namespace fq
