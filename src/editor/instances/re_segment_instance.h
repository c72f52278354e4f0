#pragma once
// The editor's segment: a named, ordered list of tile instances with the values that decide
// where and when the run may use it. It is its own record (there is no separate data class).
// A workspace segment lays its tiles out in the scene one behind the other under a scene object
// of its own.

#include "editor/core/gui_popup.h"
#include "editor/core/re_base_instance.h"
#include "editor/model/re_segment_data.h"
#include "engine/core/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class RETileInstance;

class RESegmentInstance : public REBaseInstance {
public:
    using TilePtr = std::shared_ptr<RETileInstance>;
    static constexpr float kTileSpacing = 39.99f; // metres along z between tiles

    RESegmentInstance();
    // A copy with the same values and a new instance of each tile, wrapping the same tile data,
    // not yet placed. The editor-only flag is not copied.
    RESegmentInstance(const RESegmentInstance& copyFrom);
    RESegmentInstance& operator=(const RESegmentInstance&) = delete;
    ~RESegmentInstance() override;

    // A segment with the record's values and no tiles (the caller adds them); it starts clean.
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
    // Spawn distances; the setters mark the segment dirty.
    float MinSpawn() const { return m_Record.MinSpawn; }
    void SetMinSpawn(float distance);
    float MaxSpawn() const { return m_Record.MaxSpawn; }
    void SetMaxSpawn(float distance);
    bool IsEditorDevVersion() const { return m_Record.IsEditorDev; }
    void SetIsEditorDevVersion(bool dev);
    // One flag per theme. A different array marks the segment dirty and, while it is in the
    // scene, places every tile again in the theme it now decides.
    const std::array<bool, kCellThemeCount>& SegmentLocations() const { return m_Record.Locations; }
    void SetSegmentLocations(const std::array<bool, kCellThemeCount>& locations);
    // The flag inside the current array, as the inspector's toggles change it: no reload.
    void SetSegmentLocationFlag(enCellTheme theme, bool allowed);
    SegmentSpawnLocSub SegmentSubLocation() const { return m_Record.SubLocation; }
    void SetSegmentSubLocation(SegmentSpawnLocSub subLocation);
    // Gold, silver and bronze: always three values.
    const std::vector<float>& MedalData();
    void SetMedalData(std::vector<float> medals);
    PortalDifficulty MedalDifficulty() const { return m_Record.MedalDifficulty; }
    void SetMedalDifficulty(PortalDifficulty difficulty);
    // The values as the segment file holds them, with the tiles' names in run order.
    RESegmentData Record() const;

    // Appends `tile`; with `addToScene` it is placed under the segment's scene object.
    void AddTileToSegment(const TilePtr& tile, bool addToScene = true);
    // Only for a tile in the list: takes it out of the list, the selection and the scene.
    void RemoveTileFromList(const TilePtr& tile);
    bool HoldsTileNamed(const std::string& name) const;
    // Swap the tile with its neighbour towards the start (up) or the end (down), then lay the
    // tiles out again; a tile at the end of the list, or not in it, stays where it is.
    void MoveTileUpList(const TilePtr& tile);
    void MoveTileDownList(const TilePtr& tile);
    // "True-False-False-False" and the segment object, as the segment file holds them.
    std::string ConstructLocationsString() const;
    std::string ConstructJSONString() const;

    // The polygon window: the largest sum over `numTilesToCheck` consecutive tiles (windows
    // that run past the last tile count 0 there); 0 for an empty segment.
    int GetMaxPolys(int numTilesToCheck) const;
    int GetPolysAtTileIndex(int index) const;

    void DoDrawGUIInHierarchy(int level) override;
    void DoDrawExpandedGUI(int level) override;
    RE_PLACED_INSTANCE_HOOKS;
    void DoOnScreenSizeChanged() override;
    void DoRefreshPositions() override;
    int DoGetPolyCountIncludingChildren() override;
    void DoRefresh() override;

    // The scene object the tiles hang under, or nullptr while the segment is not placed.
    eng::Object* RenderParent() const;

    static const std::vector<std::string>& SubLocationDropdownContent();
    static const std::vector<std::string>& MedalDifficultyDropdownContent();

private:
    // Places every tile again (after a change of the theme it decides).
    void PlaceTiles();
    void QueueAction(std::function<void(RESegmentInstance&)> action);
    void DrawLocations();
    void DrawMedals();
    void DrawSpawnDistances();
    void DrawButtons();

    RESegmentData m_Record; // its tile names are filled only by Record()
    std::vector<TilePtr> m_Tiles;
    eng::Vec3 m_Position{0.0f};
    eng::Ref<eng::Object> m_RenderParent;
    GUIPopup m_subLocationDropDown;
    GUIPopup medalDifficultyDropdown;
};

} // namespace fq
