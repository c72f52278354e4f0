#pragma once
// The scene-side counterpart of one tile: it wraps one tile record, shows the tile's model in the
// editor scene, owns one view for every object placed on the tile, draws the tile's hierarchy row
// and inspector, keeps a polygon count with a breakdown by kind, and lets the user add contents,
// move the tile within its segment and take it out of the segment or the workspace.
//
// A tile instance sits in one place: a segment's list or the editor's loose workspace tiles.
// Several instances may wrap one record; each is subscribed to it and hears of every content
// object created or removed. Every edit goes to the record; the instance only mirrors it.
//
// The content views (REPowerupInstance, REObstacleInstance, ...) are made by the tile as
//     XInstance(std::shared_ptr<XData> data, RETileInstance& tile, bool clearSubscriptions)
// or with the tile first. The tile owns them and outlives them (it unselects them when it goes);
// each tells its record through `const std::shared_ptr<XData>& data() const`. They parent their
// models to GetCurrentTransform(), wait for it with DelayedCall, and hand their remove and
// duplicate requests back to the tile (RemoveFromTile, Duplicate). The tile places them with
// DoAddToScene(model, the record's position) once its model is in, and takes them out with
// DoRemoveFromScene.

#include "editor/core/gui_popup.h"
#include "editor/core/re_base_instance.h"
#include "editor/instances/re_model_slot.h"
#include "editor/model/re_data_views.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/rect.h"
#include "services/pools/asset_reference.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fq {

class RETileData;
class RESegmentInstance;
class REPowerupInstance;
class REObstacleInstance;
class REDynamicSwitchInstance;
class RECoinInstance;
class RECoinSetInstance;
class RECoinCurveInstance;

class RETileInstance : public REBaseInstance, public IRETileView {
public:
    static constexpr float kTileLength = 39.99f; // metres along z: the grid's side

    // `clearSubscriptions` is set only for a freshly cloned record: its subscriber lists (and its
    // contents') are emptied before this instance subscribes.
    RETileInstance(std::shared_ptr<RETileData> tileData, bool clearSubscriptions);
    ~RETileInstance() override;
    RETileInstance(const RETileInstance&) = delete;
    RETileInstance& operator=(const RETileInstance&) = delete;

    const std::shared_ptr<RETileData>& data() const { return m_Data; }

    // --- the content views, one per element of the record's lists, in the record's order ---
    std::vector<std::shared_ptr<REPowerupInstance>> EditorPowerups;
    std::vector<std::shared_ptr<REObstacleInstance>> EditorObstacles;
    std::vector<std::shared_ptr<REDynamicSwitchInstance>> EditorDynamicSwitches;
    std::vector<std::shared_ptr<RECoinInstance>> EditorCoins;
    std::vector<std::shared_ptr<RECoinSetInstance>> EditorCoinSets;
    std::vector<std::shared_ptr<RECoinCurveInstance>> EditorCoinCurves;

    // Raised when obstacles are added or removed or an obstacle's kind changes: the switches of
    // the tile rebuild their lists of obstacles to link. The obstacle inspector raises it on a
    // kind change.
    eng::Event<> ObstacleAmountChanged;

    // The segment whose list holds this instance; set by the segment whenever it draws or places
    // its tiles, cleared by the editor when it draws the loose tiles. It decides the model's theme
    // and which removal the inspector offers.
    std::weak_ptr<RESegmentInstance> CurrentParent;

    // The rectangle every inspector of a tile's content (and the segment's) is drawn in, in
    // virtual units: left of the hierarchy, under the inspector header.
    static eng::ui::Rect InspectorRect();
    static void UpdateInspectorRect();

    // --- REBaseInstance ---
    void DoDrawGUIInHierarchy(int level) override;
    void DoDrawExpandedGUI(int level) override;
    RE_PLACED_INSTANCE_HOOKS;
    void DoOnScreenSizeChanged() override;
    void DoOnPostRender() override;
    eng::Object* GetCurrentTransform() override;
    void RemoveChild(REBaseInstance& child) override;
    int DoGetPolyCountIncludingChildren() override;
    void Duplicate(const RECoinSetData& coinSet) override;
    void Duplicate(const RECoinCurveData& coinCurve) override;
    void DoSetDirty() override;

    // --- requests of the content views (queued: they run at the editor's next step) ---
    void RemoveFromTile(const REPowerupInstance& child);
    void RemoveFromTile(const REObstacleInstance& child);
    void RemoveFromTile(const REDynamicSwitchInstance& child);
    void RemoveFromTile(const RECoinInstance& child);
    void RemoveFromTile(const RECoinSetInstance& child);
    void RemoveFromTile(const RECoinCurveInstance& child);
    // The copy arrives through the record's created notification; this tile expands its row and
    // selects the copy while left Shift is held.
    void Duplicate(const REPowerupData& powerup);
    void Duplicate(const REObstacleData& obstacle);
    void Duplicate(const REDynamicSwitchData& dynamicSwitch);
    void Duplicate(const RECoinData& coin);

    // --- IRETileView: the record's notifications ---
    void OnTileTypeChanged(enCellType type) override;
    void OnCoinCreated(RECoinData& coin) override;
    void OnCoinRemoved(RECoinData& coin) override;
    void OnCoinSetCreated(RECoinSetData& coinSet) override;
    void OnCoinSetRemoved(RECoinSetData& coinSet) override;
    void OnCoinCurveCreated(RECoinCurveData& coinCurve) override;
    void OnCoinCurveRemoved(RECoinCurveData& coinCurve) override;
    void OnObstacleCreated(REObstacleData& obstacle) override;
    void OnObstacleRemoved(REObstacleData& obstacle) override;
    void OnDynamicSwitchCreated(REDynamicSwitchData& dynamicSwitch) override;
    void OnDynamicSwitchRemoved(REDynamicSwitchData& dynamicSwitch) override;
    void OnPowerupCreated(REPowerupData& powerup) override;
    void OnPowerupRemoved(REPowerupData& powerup) override;
    void ObstacleAmountUpdated() override { ObstacleAmountChanged.Raise(); }

    // Expands the row; while left Shift is held, also selects `child`.
    void SelectChildObject(REBaseInstance& child);
    // Queue the segment's move of this tile; a loose tile (no segment) does nothing.
    void MoveUpParentSegmentList(const std::shared_ptr<RESegmentInstance>& segment);
    void MoveDownParentSegmentList(const std::shared_ptr<RESegmentInstance>& segment);
    // Queued; asks first, then leaves the record's subscribers and the segment's list.
    void RemoveFromParentSegment(const std::shared_ptr<RESegmentInstance>& segment);
    // Queued, without asking: leaves the record's subscribers and the workspace.
    void RemoveFromWorkspace();
    // Runs once the model is in: places it and the contents, counts polygons.
    void PostInstantiate(eng::Object* parent, eng::Vec3 position);
    // The model for `type` in the parent segment's theme (none without tables).
    AssetReference GetResourcePathFromType(enCellType type) const;
    // Counts the variations of the tile's type in its theme and rebuilds the shared list;
    // without `force`, only when the count differs from the list's length.
    void UpdateVariationWidget(bool force);
    void UpdatePolyCounts();

    // The breakdown of the inspector, in insertion order ("Scenery", "Coins", obstacle kinds,
    // "Dynamic Switch 0", ..., "Powerups").
    const std::vector<std::pair<std::string, int>>& PolyCounts() const { return m_PolyCounts; }
    eng::Vec3 LocalPosition() const { return m_Position; }
    bool HasModel() const;

    static const std::vector<std::string>& TileTypeDropdownContent();
    static const std::vector<std::string>& TileVariationDropdownContent();

private:
    void QueueAction(std::function<void(RETileInstance&)> action);
    // The theme that decides the model and the variation count (a loose tile: `looseTheme`).
    std::pair<enCellTheme, enCellSubTheme> Theme(enCellTheme looseTheme) const;
    template <class Instance, class Data>
    void AddChild(std::vector<std::shared_ptr<Instance>>& list,
                  const std::vector<std::shared_ptr<Data>>& source, Data& item);
    template <class Instance, class Data>
    void DropChild(std::vector<std::shared_ptr<Instance>>& list, const Data& item);
    template <class Instance, class Remove> void QueueRemoval(const Instance& child, Remove remove);
    void CreateChildren(bool clearSubscriptions);
    void PlaceChildren();
    void UnselectChildren();
    void DrawChildRows(int level);
    void AddChildPolyCounts();
    int ChildPolyCount() const;
    void DrawAddButtons();
    void DrawPlacementButtons();

    std::shared_ptr<RETileData> m_Data;
    GUIPopup m_TypeDropDown;
    GUIPopup m_variationDropDown;
    REModelSlot m_Model; // TileMesh, released through the reference it came from
    eng::Ref<eng::Object> m_Parent;
    eng::Vec3 m_Position{0.0f};
    bool m_SelectNextCreatedObject = false;
    std::vector<std::pair<std::string, int>> m_PolyCounts;
    AssetReference assetReference;

    static std::vector<std::string> m_TileTypeDropdownContent;
    static std::vector<std::string> m_TileVariationDropdownContent;
    static eng::ui::Rect m_InspectorWindowRect;
};

} // namespace fq
