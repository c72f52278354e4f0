#pragma once
// What the scene objects of a coin set and of a coin curve share: one coin model per position the
// record computes, under the parent's model, placed once that model exists; a leaf row in the
// hierarchy; the inspector area of a tile's contents with its position field and "Remove Coin"
// button; the camera target; the parent's overlay; keyboard moves while selected; and the same
// steps for every change the record reports (models moved, fields refilled, parent marked dirty).
//
// `Record` is RECoinSetData or RECoinCurveData, `View` the interface it reports to; the two forms
// are made in re_coin_row_instance.cpp. Owned by its parent instance (held by std::shared_ptr);
// the parent outlives it. What it asks of the parent is the object base's: GetCurrentTransform,
// DelayedCall, RemoveChild, Duplicate, DoSetDirty and DoOnPostRender.

#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_vector3_widget.h"
#include "editor/model/re_data_views.h"
#include "engine/core/handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fq {

template <class Record, class View> class RECoinRowInstance : public REBaseInstance, public View {
public:
    ~RECoinRowInstance() override;
    RECoinRowInstance(const RECoinRowInstance&) = delete;
    RECoinRowInstance& operator=(const RECoinRowInstance&) = delete;

    const std::shared_ptr<Record>& data() const { return Data; }
    // The coin models, one slot per coin position; none while the row is not placed.
    const std::optional<std::vector<eng::Ref<eng::Object>>>& Meshes() const { return CoinMeshes; }

    // --- REBaseInstance ---
    void DoDrawGUIInHierarchy(int level) override;
    void DoOnScreenSizeChanged() override;
    void DoOnClickedInHeirarchy() override;
    void DoAddToScene(eng::Object* parent, eng::Vec3 position) override;
    void DoSetPosition(eng::Vec3 position) override;
    void DoRemoveFromScene() override;
    void DoRefreshPositions() override {}
    eng::Vec3 DoGetWorldPosition() override;
    void DoOnPostRender() override;
    void DoUpdate(float frameTime) override;

    // --- IRECoinGroupView ---
    bool HasCoinMeshes() const override { return CoinMeshes.has_value(); }
    void ReAddToScene(eng::Vec3 position) override;
    void OnCoinSetDataPositionChanged(eng::Vec3 position) override;

    // The position field's change callback.
    void OnGUIPositionModified(eng::Vec3 position);
    // The inspector's remove button.
    void DrawButtonWidgets();
    // The inspector area is the one all of a tile's contents share (RETileInstance::InspectorRect).
    void UpdateInspectorRect();

protected:
    // A row that shows nothing; nothing uses it.
    RECoinRowInstance();
    // `_clearSubscriptions` empties the record's list of views first (a freshly copied record).
    RECoinRowInstance(REBaseInstance& parent, std::shared_ptr<Record> data, bool _clearSubscriptions);

    // What every change the record reports does: the models to their places, the fields from the
    // record, the parent marked as changed.
    void OnRecordChanged();
    // The label "Position:" and the position field.
    void DrawPositionField();
    // A count typed into a number field: its whole part (toward zero), held inside what an int
    // holds.
    static int FieldCount(float value);

    std::shared_ptr<Record> Data;
    REBaseInstance* Parent = nullptr;
    std::optional<std::vector<eng::Ref<eng::Object>>> CoinMeshes;
    REGUIVector3Widget m_PositionWidget;

private:
    void PlaceCoins(uint64_t placement);

    uint64_t m_Placement = 0; // the latest placement; one still waiting for the parent is dropped
};

class RECoinSetData;
class RECoinCurveData;
extern template class RECoinRowInstance<RECoinSetData, IRECoinSetView>;
extern template class RECoinRowInstance<RECoinCurveData, IRECoinCurveView>;

} // namespace fq
