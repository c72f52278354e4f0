#pragma once
// The scene object of one coin set, on a tile or on an obstacle: one coin model per position the
// record computes, under the parent's model (so a set on an obstacle moves and turns with it), a
// row in the hierarchy, the "Coin Set Inspector" and keyboard moves while selected.
//
// Owned by its parent instance (held by std::shared_ptr); the parent outlives it. What it asks of
// the parent is the object base's: GetCurrentTransform, DelayedCall, RemoveChild, Duplicate,
// _SetDirty and _OnPostRender.

#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_float_widget.h"
#include "editor/core/re_gui_vector3_widget.h"
#include "editor/model/re_data_views.h"
#include "engine/core/handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fq {

class RECoinSetData;

class RECoinSetInstance : public REBaseInstance, public IRECoinSetView {
public:
    // A set that shows nothing; nothing uses it.
    RECoinSetInstance();
    // `_clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data, bool _clearSubscriptions);
    // The same, in the order the tile makes its content views.
    RECoinSetInstance(std::shared_ptr<RECoinSetData> data, REBaseInstance& parent, bool _clearSubscriptions)
        : RECoinSetInstance(parent, std::move(data), _clearSubscriptions) {}
    ~RECoinSetInstance() override;
    RECoinSetInstance(const RECoinSetInstance&) = delete;
    RECoinSetInstance& operator=(const RECoinSetInstance&) = delete;

    const std::shared_ptr<RECoinSetData>& data() const { return Data; }
    // The coin models, one slot per coin position; none while the set is not placed.
    const std::optional<std::vector<eng::Ref<eng::Object>>>& Meshes() const { return CoinMeshes; }

    // --- REBaseInstance ---
    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(eng::Object* parent, eng::Vec3 position) override;
    void _SetPosition(eng::Vec3 position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override {}
    eng::Vec3 _GetWorldPosition() override;
    void _OnPostRender() override;
    void _Update(float frameTime) override;

    // --- IRECoinSetView ---
    bool HasCoinMeshes() const override { return CoinMeshes.has_value(); }
    void ReAddToScene(eng::Vec3 position) override;
    void OnCoinSetDataPositionChanged(eng::Vec3 position) override;
    void OnCoinSetDataCurveChanged(bool curved) override;
    void OnCoinSetDataLaneOffsetChanged(float offset) override;
    void OnCoinSetDataYOffsetChanged(float offset) override;
    void OnCoinSetDataZOffsetChanged(float offset) override;
    void OnCoinSetDataCoinNumOffsetChanged(int offset) override;

    // The position field's change callback.
    void OnGUIPositionModified(eng::Vec3 position);
    // The inspector's remove button.
    void DrawButtonWidgets();
    // The inspector area is the one all of a tile's contents share (RETileInstance::InspectorRect).
    void UpdateInspectorRect();
    // Puts the coin models under `parent`, keeping their places in the world (the obstacle does
    // this around a change of its model).
    void ReParent(eng::Object* parent);

private:
    void OnRecordChanged();
    void PlaceCoins(uint64_t placement);

    std::shared_ptr<RECoinSetData> Data;
    REBaseInstance* Parent = nullptr;
    uint64_t m_Placement = 0; // the latest placement; one still waiting for the parent is dropped
    std::optional<std::vector<eng::Ref<eng::Object>>> CoinMeshes;
    REGUIFloatWidget m_XOffsetArea{"X Offset", 0.0f};
    REGUIFloatWidget m_YOffsetArea{"Y Offset", 0.0f};
    REGUIFloatWidget m_ZOffsetArea{"Z Offset", 0.0f};
    REGUIFloatWidget m_CoinNumOffset{"Coin Num Offset", 0.0f};
    REGUIVector3Widget m_PositionWidget;
};

} // namespace fq
