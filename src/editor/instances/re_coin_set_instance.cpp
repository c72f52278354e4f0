#include "editor/instances/re_coin_set_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_coin_model.h"
#include "editor/instances/re_content_keys.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_set_data.h"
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

} // namespace

RECoinSetInstance::RECoinSetInstance() : Data(std::make_shared<RECoinSetData>()) {}

RECoinSetInstance::RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data,
                                     bool _clearSubscriptions)
    : Data(std::move(data)), Parent(&parent) {
    if (_clearSubscriptions)
        Data->SubscribedEditorCoinSets = {};
    Data->SubscribedEditorCoinSets.Add(this);
    m_PositionWidget.OnPositionChanged = [this](eng::Vec3 position) { OnGUIPositionModified(position); };
    _UpdateGUIWidgets();
}

RECoinSetInstance::~RECoinSetInstance() {
    Data->SubscribedEditorCoinSets.Remove(this);
}

void RECoinSetInstance::_DrawGUIInHierarchy(int level) {
    DrawLeafHierarchyRow(*this, level);
}

bool RECoinSetInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Set Inspector");
    BeginInspectorArea(this, &_InspectorScrollVector);

    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();

    reui::Space(kGap);
    bool curved = Data->Curved();
    reui::Toggle("Curved", curved);
    Data->SetCurved(curved);

    reui::Space(kGap);
    Data->SetXOffset(m_XOffsetArea.OnDraw());
    Data->SetYOffset(m_YOffsetArea.OnDraw());
    Data->SetZOffset(m_ZOffsetArea.OnDraw());
    const int coinNumOffset = FieldCount(m_CoinNumOffset.OnDraw());
    Data->SetCoinNumOffset(coinNumOffset);
    // An offset that would leave no coin is stored as 0: the field shows what was kept.
    if (Data->CoinNumOffset() != coinNumOffset)
        m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));

    reui::Space(kGap);
    DrawButtonWidgets();

    return EndInspectorArea(&_InspectorScrollVector);
}

void RECoinSetInstance::DrawButtonWidgets() {
    if (reui::Button("Remove Coin", eng::Vec2(0.0f), &RESettings::ButtonRedStyle()) && Parent)
        Parent->RemoveChild(*this);
}

void RECoinSetInstance::_OnScreenSizeChanged() {
    UpdateInspectorRect();
}

void RECoinSetInstance::UpdateInspectorRect() {
    RETileInstance::UpdateInspectorRect();
}

std::string RECoinSetInstance::_GetHeirarchyName() {
    return "Coin Set " + REPositionRowText(Data->Position());
}

void RECoinSetInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_PositionWidget.UpdateStrings();
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

void RECoinSetInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    REBaseInstance::_OnClickedInHeirarchy();
}

void RECoinSetInstance::_AddToScene(eng::Object* /*parent*/, eng::Vec3 /*position*/) {
    if (!Parent)
        return;
    const uint64_t placement = ++m_Placement;
    std::weak_ptr<REBaseInstance> self = weak_from_this();
    Parent->DelayedCall([self, placement] {
        if (auto set = std::static_pointer_cast<RECoinSetInstance>(self.lock()))
            set->PlaceCoins(placement);
    });
}

void RECoinSetInstance::PlaceCoins(uint64_t placement) {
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

void RECoinSetInstance::_SetPosition(eng::Vec3 /*position*/) {
    RECoinModel::PlaceRow(CoinMeshes, Data->CoinPositions());
}

void RECoinSetInstance::_RemoveFromScene() {
    ++m_Placement;
    RECoinModel::DestroyRow(CoinMeshes);
    _PolyCount = 0;
}

void RECoinSetInstance::ReParent(eng::Object* parent) {
    RECoinModel::ReParentRow(CoinMeshes, parent);
}

eng::Vec3 RECoinSetInstance::_GetWorldPosition() {
    if (const std::optional<eng::Vec3> centre = RECoinModel::RowCentre(CoinMeshes))
        return *centre;
    if (Parent)
        if (const eng::Object* model = Parent->GetCurrentTransform())
            return model->Position();
    return eng::Vec3(0.0f);
}

void RECoinSetInstance::_OnPostRender() {
    if (Parent)
        Parent->_OnPostRender();
}

void RECoinSetInstance::_Update(float frameTime) {
    REContentKeys keys;
    keys.position = [this] { return Data->Position(); };
    keys.setPosition = [this](eng::Vec3 p) { Data->SetPosition(p); };
    keys.duplicate = [this] {
        if (Parent)
            Parent->Duplicate(*Data);
    };
    keys.Apply(frameTime);
}

void RECoinSetInstance::ReAddToScene(eng::Vec3 position) {
    _RemoveFromScene();
    _AddToScene(nullptr, position);
}

void RECoinSetInstance::OnRecordChanged() {
    _SetPosition(Data->Position());
    _UpdateGUIWidgets();
    if (Parent)
        Parent->_SetDirty();
}

void RECoinSetInstance::OnCoinSetDataPositionChanged(eng::Vec3 /*position*/) {
    OnRecordChanged();
}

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

void RECoinSetInstance::OnGUIPositionModified(eng::Vec3 position) {
    Data->SetPosition(position);
}

} // namespace fq
