/*
 * Shows and edits one coin curve through its inspector. Values travel in a circle:
 * DoUpdateGUIWidgets fills the widgets from the record, and each inspector draw writes what the
 * widgets return back into it. The widgets must therefore be filled before the first draw. Model
 * handling is left to the base class.
 */
#include "editor/instances/re_coin_curve_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/model/re_coin_curve_data.h"

#include <imgui.h>

namespace fq {

namespace {

constexpr float kGap = 8.0f; // virtual units between the inspector's rows

std::vector<std::string> BuildJumpTypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : kCoinJumpTypeNames)
        names.emplace_back(entry.name);
    return names;
}

} // namespace

// Built on the first call and shared by all curves; the returned reference stays valid afterwards.
const std::vector<std::string>& RECoinCurveInstance::JumpTypeNames() {
    static const std::vector<std::string> names = BuildJumpTypeNames();
    return names;
}

RECoinCurveInstance::RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data,
                                         bool _clearSubscriptions)
    : RECoinRowInstance(parent, std::move(data), _clearSubscriptions) {
    JumpTypeNames();
    // The number widgets start at 0, and drawing the inspector stores their values, so without
    // this the first draw would overwrite the record's speed and coin counts with zeros.
    DoUpdateGUIWidgets();
}

bool RECoinCurveInstance::DoDrawInspectorWindow() {
    // The curve's inspector carries the coin set's title.
    DoDrawInspectorHeader("Coin Set Inspector");
    BeginInspectorArea(this, &m_InspectorScrollVector);

    DrawPositionField();

    reui::Space(kGap);
    ImGui::NewLine();
    reui::Space(kGap);
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    // Coin counts are edited in float widgets, so they are converted to whole numbers before they
    // are stored.
    const int minCoins = FieldCount(m_MinCoin.OnDraw());
    Data->SetMinCoins(minCoins);
    const int maxCoins = FieldCount(m_MaxCoin.OnDraw());
    Data->SetMaxCoins(maxCoins);

    reui::Space(kGap);
    DrawJumpType();

    reui::Space(kGap);
    // The toggle edits a local copy, so the change reaches the record through its setter.
    bool fromCenter = Data->FromCenter();
    reui::Toggle("From Center", fromCenter);
    Data->SetFromCenter(fromCenter);

    reui::Space(kGap);
    DrawButtonWidgets();

    return EndInspectorArea(&m_InspectorScrollVector);
}

void RECoinCurveInstance::DrawJumpType() {
    REUtility::Label("Type Of Jump:");
    ImGui::SameLine();
    // The enum value doubles as the index into the names, so kCoinJumpTypeNames must list the
    // kinds in value order, starting at 0.
    const int current = static_cast<int>(Data->JumpType());
    m_JumpTypeDropdown.SetSelectedItemIndex(current);
    const int chosen = m_JumpTypeDropdown.List(JumpTypeNames());
    // The record is written only when another entry was picked, and an index outside the list is
    // dropped before the cast. With three names, for example, 3 and -1 are both ignored.
    if (chosen != current && chosen >= 0 && chosen < static_cast<int>(JumpTypeNames().size()))
        Data->SetJumpType(static_cast<CoinJumpType>(chosen));
}

std::string RECoinCurveInstance::DoGetHeirarchyName() {
    return "Coin Curve " + REPositionRowText(Data->Position());
}

void RECoinCurveInstance::DoUpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_PositionWidget.UpdateStrings();
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
    m_JumpTypeDropdown.SetSelectedItemIndex(static_cast<int>(Data->JumpType()));
}

// The new value is not needed here; a change of jump type is handled like any other change of the
// record.
void RECoinCurveInstance::OnJumpTypeChanged(CoinJumpType /*jumpType*/) {
    OnRecordChanged();
}

void RECoinCurveInstance::OnFromCenterChanged(bool /*fromCenter*/) {
    OnRecordChanged();
}

} // namespace fq
