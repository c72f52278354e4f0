#pragma once
// The editor-scene view of one dynamic switch of a tile: its model under the tile's model, its
// hierarchy row, its inspector (where the obstacle it sets off is chosen among the tile's
// obstacles), keyboard moves and turns while selected, and its bounding box drawn after the
// scene. Every edit goes to the record; the view follows the record's notifications.

#include "editor/core/gui_popup.h"
#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_vector3_widget.h"
#include "editor/instances/re_bounds_lines.h"
#include "editor/instances/re_model_slot.h"
#include "editor/instances/re_pose_keys.h"
#include "editor/model/re_data_views.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <memory>
#include <string>
#include <vector>

namespace fq {

class REDynamicSwitchData;
class RETileInstance;

class REDynamicSwitchInstance : public REBaseInstance, public IREDynamicSwitchView {
public:
    // Nothing calls it: only the dropdown state.
    REDynamicSwitchInstance();
    // Made by the tile instance only. `clearSubscriptions` empties the record's views first (a
    // freshly copied record). The tile outlives the instance.
    REDynamicSwitchInstance(std::shared_ptr<REDynamicSwitchData> data, RETileInstance& tile,
                            bool clearSubscriptions);
    ~REDynamicSwitchInstance() override;
    REDynamicSwitchInstance(const REDynamicSwitchInstance&) = delete;
    REDynamicSwitchInstance& operator=(const REDynamicSwitchInstance&) = delete;

    const std::shared_ptr<REDynamicSwitchData>& data() const { return Data; }

    // --- the object base ---
    void DoDrawGUIInHierarchy(int level) override;
    bool DoDrawInspectorWindow() override;
    void DoOnScreenSizeChanged() override { UpdateInspectorRect(); }
    std::string DoGetHeirarchyName() override;
    void DoUpdateGUIWidgets() override;
    // Loads the model; both arguments are ignored.
    void DoAddToScene(eng::Object* parent, eng::Vec3 position) override;
    void DoRemoveFromScene() override;
    eng::Vec3 DoGetWorldPosition() override;
    void DoOnPostRender() override;
    eng::Object* GetCurrentTransform() override { return switchMesh.Get(); }
    void RemoveChild(REBaseInstance& child) override;
    using REBaseInstance::Duplicate;
    void Duplicate(const RECoinSetData& /*coinSet*/) override {}
    void DoUpdate(float frameTime) override { ApplyKeys(REPoseKeys::Read(), frameTime); }
    // One frame of keyboard editing with `keys` held or pressed for `frameTime` seconds.
    void ApplyKeys(const REPoseKeys& keys, float frameTime);

    // --- the record's notifications ---
    void OnScaleChanged(float scale) override;
    void OnPositionsChanged(eng::Vec3 position) override;
    void OnRotationsChanged(eng::Vec3 rotation) override;
    void OnLinkedObstacleIndexChanged(int index) override;
    // Makes a coin set view for this switch, hangs its coins under the switch model when there
    // is one and marks the tile changed, but keeps no hold on the view: it goes when the call
    // returns, and the coins it placed stay under the model until the model goes.
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& coinSet) override;
    void OnCoinSetRemoved(RECoinSetData& /*coinSet*/) override {}

    // --- other operations ---
    void SetMesh();
    // Rebuilds the shared list of obstacle names from this switch's tile.
    void UpdateObstacleList();
    static void UpdateInspectorRect();

    const std::shared_ptr<REDynamicSwitchData> Data;
    RETileInstance* const TileParent = nullptr;
    eng::Ref<eng::Object> switchMesh;
    REModelBounds m_Bounds; // measured when the model loads

    // The names of the kinds of a tile's obstacles, in the tile's order, as the switch that last
    // rebuilt it found them (shared by every switch).
    static std::vector<std::string> m_ObstacleToLinkDropdownContent;

private:
    void DrawLinkedObstacleDropdownWidget();
    void DrawButtonWidgets();
    void OnModelLoaded(eng::Object& model);
    void MarkTileDirty();

    REGUIVector3Widget m_PositionWidget, m_RotationWidget;
    GUIPopup m_ObstacleToLinkDropdown;
    REModelSlot m_Model;
    eng::Subscription m_ObstacleAmountSubscription; // the tile's obstacle list changed
};

} // namespace fq
