#pragma once
// The scene object of one coin curve of a tile: one coin model per position along the jump arc
// the record computes, under the tile's model, a row in the hierarchy, an inspector and keyboard
// moves while selected. The record rebuilds the models on every change of its values.
//
// Owned by its tile instance (held by std::shared_ptr); the tile outlives it.

#include "editor/core/gui_popup.h"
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

class RECoinCurveData;

class RECoinCurveInstance : public REBaseInstance, public IRECoinCurveView {
public:
    // A curve that shows nothing; nothing uses it.
    RECoinCurveInstance();
    // `_clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data,
                        bool _clearSubscriptions);
    // The same, in the order the tile makes its content views.
    RECoinCurveInstance(std::shared_ptr<RECoinCurveData> data, REBaseInstance& parent,
                        bool _clearSubscriptions)
        : RECoinCurveInstance(parent, std::move(data), _clearSubscriptions) {}
    ~RECoinCurveInstance() override;
    RECoinCurveInstance(const RECoinCurveInstance&) = delete;
    RECoinCurveInstance& operator=(const RECoinCurveInstance&) = delete;

    const std::shared_ptr<RECoinCurveData>& data() const { return Data; }
    const std::optional<std::vector<eng::Ref<eng::Object>>>& Meshes() const { return CoinMeshes; }

    // The jump kinds in value order, as the dropdown shows them.
    static const std::vector<std::string>& JumpTypeNames();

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

    // --- IRECoinCurveView ---
    bool HasCoinMeshes() const override { return CoinMeshes.has_value(); }
    void ReAddToScene(eng::Vec3 position) override;
    void OnCoinSetDataPositionChanged(eng::Vec3 position) override;
    void OnJumpTypeChanged(CoinJumpType jumpType) override;
    void OnFromCenterChanged(bool fromCenter) override;

    // The position field's change callback.
    void OnGUIPositionModified(eng::Vec3 position);
    void DrawJumpType();
    // The inspector's remove button.
    void DrawButtonWidgets();
    // The inspector area is the one all of a tile's contents share (RETileInstance::InspectorRect).
    void UpdateInspectorRect();

private:
    void OnRecordChanged();
    void PlaceCoins(uint64_t placement);

    std::shared_ptr<RECoinCurveData> Data;
    REBaseInstance* Parent = nullptr;
    uint64_t m_Placement = 0; // the latest placement; one still waiting for the parent is dropped
    std::optional<std::vector<eng::Ref<eng::Object>>> CoinMeshes;
    REGUIFloatWidget m_CurrentSpeed{"Current Speed", 0.0f};
    REGUIFloatWidget m_MinCoin{"Min Coins", 0.0f};
    REGUIFloatWidget m_MaxCoin{"Max Coins", 0.0f};
    REGUIVector3Widget m_PositionWidget;
    GUIPopup m_JumpTypeDropdown;
};

} // namespace fq
