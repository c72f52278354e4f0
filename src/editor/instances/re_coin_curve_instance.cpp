#include "editor/instances/re_coin_curve_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_coin_model.h"
#include "editor/instances/re_content_keys.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_curve_data.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace fq {

namespace {

constexpr float kGap = 8.0f; // virtual units between the inspector's rows

// A count typed into a number field: its whole part (toward zero), held inside what an int holds.
int FieldCount(float value) {
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

std::vector<std::string> BuildJumpTypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : kCoinJumpTypeNames)
        names.emplace_back(entry.name);
    return names;
}

} // namespace

const std::vector<std::string>& RECoinCurveInstance::JumpTypeNames() {
    static const std::vector<std::string> names = BuildJumpTypeNames();
    return names;
}

RECoinCurveInstance::RECoinCurveInstance() : Data(std::make_shared<RECoinCurveData>()) {}

RECoinCurveInstance::RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data,
                                         bool _clearSubscriptions)
    : Data(std::move(data)), Parent(&parent) {
    if (_clearSubscriptions)
        Data->SubscribedEditorCoinSets = {};
    Data->SubscribedEditorCoinSets.Add(this);
    m_PositionWidget.OnPositionChanged = [this](eng::Vec3 position) { OnGUIPositionModified(position); };
    JumpTypeNames();
    _UpdateGUIWidgets();
}

RECoinCurveInstance::~RECoinCurveInstance() {
    Data->SubscribedEditorCoinSets.Remove(this);
}

void RECoinCurveInstance::_DrawGUIInHierarchy(int level) {
    DrawLeafHierarchyRow(*this, level);
}

bool RECoinCurveInstance::_DrawInspectorWindow() {
    // The curve's inspector carries the coin set's title.
    _DrawInspectorHeader("Coin Set Inspector");
    BeginInspectorArea(this, &_InspectorScrollVector);

    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();

    reui::Space(kGap);
    ImGui::NewLine();
    reui::Space(kGap);
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    const int minCoins = FieldCount(m_MinCoin.OnDraw());
    Data->SetMinCoins(minCoins);
    const int maxCoins = FieldCount(m_MaxCoin.OnDraw());
    Data->SetMaxCoins(maxCoins);

    reui::Space(kGap);
    DrawJumpType();

    reui::Space(kGap);
    bool fromCenter = Data->FromCenter();
    reui::Toggle("From Center", fromCenter);
    Data->SetFromCenter(fromCenter);

    reui::Space(kGap);
    DrawButtonWidgets();

    return EndInspectorArea(&_InspectorScrollVector);
}

void RECoinCurveInstance::DrawJumpType() {
    REUtility::Label("Type Of Jump:");
    ImGui::SameLine();
    const int current = static_cast<int>(Data->JumpType());
    m_JumpTypeDropdown.SetSelectedItemIndex(current);
    const int chosen = m_JumpTypeDropdown.List(JumpTypeNames());
    if (chosen != current && chosen >= 0 && chosen < static_cast<int>(JumpTypeNames().size()))
        Data->SetJumpType(static_cast<CoinJumpType>(chosen));
}

void RECoinCurveInstance::DrawButtonWidgets() {
    if (reui::Button("Remove Coin", eng::Vec2(0.0f), &RESettings::ButtonRedStyle()) && Parent)
        Parent->RemoveChild(*this);
}

void RECoinCurveInstance::_OnScreenSizeChanged() {
    UpdateInspectorRect();
}

void RECoinCurveInstance::UpdateInspectorRect() {
    RETileInstance::UpdateInspectorRect();
}

std::string RECoinCurveInstance::_GetHeirarchyName() {
    return "Coin Curve " + REPositionRowText(Data->Position());
}

void RECoinCurveInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_PositionWidget.UpdateStrings();
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
    m_JumpTypeDropdown.SetSelectedItemIndex(static_cast<int>(Data->JumpType()));
}

void RECoinCurveInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    REBaseInstance::_OnClickedInHeirarchy();
}

void RECoinCurveInstance::_AddToScene(eng::Object* /*parent*/, eng::Vec3 /*position*/) {
    if (!Parent)
        return;
    const uint64_t placement = ++m_Placement;
    std::weak_ptr<REBaseInstance> self = weak_from_this();
    Parent->DelayedCall([self, placement] {
        if (auto curve = std::static_pointer_cast<RECoinCurveInstance>(self.lock()))
            curve->PlaceCoins(placement);
    });
}

void RECoinCurveInstance::PlaceCoins(uint64_t placement) {
    // Taken out of the scene, or placed again, while it waited for the parent's model.
    if (placement != m_Placement || !Parent)
        return;
    const size_t count = Data->CoinPositions().size();
    const int polys =
        RECoinModel::CreateRow(CoinMeshes, count, Parent->GetCurrentTransform(), shared_from_this());
    if (count > 0)
        _PolyCount = polys;
    _SetPosition(Data->Position());
}

void RECoinCurveInstance::_SetPosition(eng::Vec3 /*position*/) {
    RECoinModel::PlaceRow(CoinMeshes, Data->CoinPositions());
}

void RECoinCurveInstance::_RemoveFromScene() {
    ++m_Placement;
    RECoinModel::DestroyRow(CoinMeshes);
    _PolyCount = 0;
}

eng::Vec3 RECoinCurveInstance::_GetWorldPosition() {
    if (const std::optional<eng::Vec3> centre = RECoinModel::RowCentre(CoinMeshes))
        return *centre;
    if (Parent)
        if (const eng::Object* model = Parent->GetCurrentTransform())
            return model->Position();
    return eng::Vec3(0.0f);
}

void RECoinCurveInstance::_OnPostRender() {
    if (Parent)
        Parent->_OnPostRender();
}

void RECoinCurveInstance::_Update(float frameTime) {
    REContentKeys keys;
    keys.position = [this] { return Data->Position(); };
    keys.setPosition = [this](eng::Vec3 p) { Data->SetPosition(p); };
    keys.duplicate = [this] {
        if (Parent)
            Parent->Duplicate(*Data);
    };
    keys.Apply(frameTime);
}

void RECoinCurveInstance::ReAddToScene(eng::Vec3 position) {
    _RemoveFromScene();
    _AddToScene(nullptr, position);
}

void RECoinCurveInstance::OnRecordChanged() {
    _SetPosition(Data->Position());
    _UpdateGUIWidgets();
    if (Parent)
        Parent->_SetDirty();
}

void RECoinCurveInstance::OnCoinSetDataPositionChanged(eng::Vec3 /*position*/) {
    OnRecordChanged();
}

void RECoinCurveInstance::OnJumpTypeChanged(CoinJumpType /*jumpType*/) {
    OnRecordChanged();
}

void RECoinCurveInstance::OnFromCenterChanged(bool /*fromCenter*/) {
    OnRecordChanged();
}

void RECoinCurveInstance::OnGUIPositionModified(eng::Vec3 position) {
    Data->SetPosition(position);
}

} // namespace fq
