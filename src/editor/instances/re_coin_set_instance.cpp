/*
 * Draws the inspector of a coin set and turns the record's notifications into updates of its row
 * of coins. While the inspector is drawn, each field's value is written to the record, and
 * DoUpdateGUIWidgets carries values the other way, from record to fields. Placing and moving the
 * coins is left to the base class, which OnRecordChanged reaches.
 */
#include "editor/instances/re_coin_set_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/instances/re_coin_model.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/model/re_coin_set_data.h"

namespace fq {

namespace {
constexpr float kGap = 8.0f; // virtual units between the inspector's rows
}

RECoinSetInstance::RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data,
                                     bool _clearSubscriptions)
    : RECoinRowInstance(parent, std::move(data), _clearSubscriptions) {
    // Called here and not in the base constructor, where this override could not be reached yet
    // and the offset fields would not have been constructed.
    DoUpdateGUIWidgets();
}

bool RECoinSetInstance::DoDrawInspectorWindow() {
    DoDrawInspectorHeader("Coin Set Inspector");
    BeginInspectorArea(this, &m_InspectorScrollVector);

    DrawPositionField();

    reui::Space(kGap);
    // The toggle works on a local copy, which is then passed to the setter on each draw, clicked
    // or not.
    bool curved = Data->Curved();
    reui::Toggle("Curved", curved);
    Data->SetCurved(curved);

    reui::Space(kGap);
    Data->SetXOffset(m_XOffsetArea.OnDraw());
    Data->SetYOffset(m_YOffsetArea.OnDraw());
    Data->SetZOffset(m_ZOffsetArea.OnDraw());
    // The float field is cut to a whole number before the record sees it, so typing 2.7 asks for 2
    // and the comparison below is between two ints.
    const int coinNumOffset = FieldCount(m_CoinNumOffset.OnDraw());
    Data->SetCoinNumOffset(coinNumOffset);
    // An offset that would leave no coin is stored as 0: the field shows what was kept.
    if (Data->CoinNumOffset() != coinNumOffset)
        m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));

    reui::Space(kGap);
    DrawButtonWidgets();

    return EndInspectorArea(&m_InspectorScrollVector);
}

std::string RECoinSetInstance::DoGetHeirarchyName() {
    return "Coin Set " + REPositionRowText(Data->Position());
}

void RECoinSetInstance::DoUpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_PositionWidget.UpdateStrings();
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

void RECoinSetInstance::ReParent(eng::Object* parent) {
    RECoinModel::ReParentRow(CoinMeshes, parent);
}

// The argument is unused here and in the four notifications below, because OnRecordChanged reads
// the new state from the record itself.
void RECoinSetInstance::OnCoinSetDataCurveChanged(bool /*curved*/) {
    OnRecordChanged();
}

void RECoinSetInstance::OnCoinSetDataLaneOffsetChanged(float /*offset*/) {
    OnRecordChanged();
}

void RECoinSetInstance::OnCoinSetDataYOffsetChanged(float /*offset*/) {
    OnRecordChanged();
}

void RECoinSetInstance::OnCoinSetDataZOffsetChanged(float /*offset*/) {
    OnRecordChanged();
}

void RECoinSetInstance::OnCoinSetDataCoinNumOffsetChanged(int /*offset*/) {
    OnRecordChanged();
}

} // namespace fq
