/*
 * Shows a record's coin positions as a row of models and sends edits back through that record. The
 * position field and the keys write to the record, and its notifications lead to OnRecordChanged,
 * which updates the models, the fields and the parent. Placement has two halves: DoAddToScene
 * queues a call on the parent, and PlaceCoins makes the coins when that call runs. The counter
 * m_Placement ties them together, since adding and removing both raise it and a queued call with
 * an older number does nothing.
 */
#include "editor/instances/re_coin_row_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_coin_model.h"
#include "editor/instances/re_content_keys.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_curve_data.h"
#include "editor/model/re_coin_set_data.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fq {

template <class Record, class View>
RECoinRowInstance<Record, View>::RECoinRowInstance() : Data(std::make_shared<Record>()) {}

template <class Record, class View>
RECoinRowInstance<Record, View>::RECoinRowInstance(REBaseInstance& parent, std::shared_ptr<Record> data,
                                                   bool _clearSubscriptions)
    : Data(std::move(data)), Parent(&parent) {
    // Clearing has to come before Add, or this view would be dropped from the list along with the
    // copied entries.
    if (_clearSubscriptions)
        Data->SubscribedEditorCoinSets = {};
    Data->SubscribedEditorCoinSets.Add(this);
    m_PositionWidget.OnPositionChanged = [this](eng::Vec3 position) { OnGUIPositionModified(position); };
}

template <class Record, class View> RECoinRowInstance<Record, View>::~RECoinRowInstance() {
    // The record is shared and can outlive this view, so the bare pointer added by the constructor
    // is taken out here.
    Data->SubscribedEditorCoinSets.Remove(this);
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DoDrawGUIInHierarchy(int level) {
    DrawLeafHierarchyRow(*this, level);
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DrawPositionField() {
    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
}

template <class Record, class View> int RECoinRowInstance<Record, View>::FieldCount(float value) {
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    // NaN compares false with both limits, so clamping would not turn it into a number that can be
    // cast.
    if (std::isnan(value))
        return 0;
    // Clamping comes before the cast because converting a float outside int's range is undefined.
    // So 2.9 gives 2, -2.9 gives -2 and 3000000000 gives 2147483520.
    return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DrawButtonWidgets() {
    // The button is tested first so that it is drawn even when there is no parent to act on the
    // click.
    if (reui::Button("Remove Coin") && Parent)
        Parent->RemoveChild(*this);
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DoOnScreenSizeChanged() {
    UpdateInspectorRect();
}

template <class Record, class View> void RECoinRowInstance<Record, View>::UpdateInspectorRect() {
    RETileInstance::UpdateInspectorRect();
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DoOnClickedInHeirarchy() {
    DoUpdateGUIWidgets();
    REBaseInstance::DoOnClickedInHeirarchy();
}

template <class Record, class View>
void RECoinRowInstance<Record, View>::DoAddToScene(eng::Object* /*parent*/, eng::Vec3 /*position*/) {
    if (!Parent)
        return;
    // Example: adding takes number 1 and removing raises the counter to 2, so the call still
    // waiting with 1 finds a mismatch and makes no coins.
    const uint64_t placement = ++m_Placement;
    // A weak pointer lets the row be destroyed while the call waits; the call then finds nothing
    // to lock. The row must already be held by a shared_ptr at this point, so this cannot be done
    // from a constructor.
    std::weak_ptr<REBaseInstance> self = weak_from_this();
    Parent->DelayedCall([self, placement] {
        if (auto row = std::static_pointer_cast<RECoinRowInstance>(self.lock()))
            row->PlaceCoins(placement);
    });
}

template <class Record, class View> void RECoinRowInstance<Record, View>::PlaceCoins(uint64_t placement) {
    // Taken out of the scene, or placed again, while it waited for the parent's model.
    if (placement != m_Placement || !Parent)
        return;
    const size_t count = Data->CoinPositions().size();
    // The parent's model is asked for now, not when the call was queued, because it may not have
    // existed then.
    const int polys =
        RECoinModel::CreateRow(CoinMeshes, count, Parent->GetCurrentTransform(), shared_from_this());
    if (count > 0)
        m_PolyCount = polys;
    // CreateRow gives the coins no positions, so they are put in place here.
    DoSetPosition(Data->Position());
}

// The argument is ignored: each coin's place is computed by the record, so the record must hold
// the new position before this is called.
template <class Record, class View>
void RECoinRowInstance<Record, View>::DoSetPosition(eng::Vec3 /*position*/) {
    RECoinModel::PlaceRow(CoinMeshes, Data->CoinPositions());
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DoRemoveFromScene() {
    // Raising the number also cancels a placement still waiting for the parent, which would
    // otherwise bring the coins back after the removal.
    ++m_Placement;
    RECoinModel::DestroyRow(CoinMeshes);
    m_PolyCount = 0;
}

// Falls back in steps: the centre of the coins, then the parent's model while the row is not
// placed or is empty, then the origin.
template <class Record, class View> eng::Vec3 RECoinRowInstance<Record, View>::DoGetWorldPosition() {
    if (const std::optional<eng::Vec3> centre = RECoinModel::RowCentre(CoinMeshes))
        return *centre;
    if (Parent)
        if (const eng::Object* model = Parent->GetCurrentTransform())
            return model->Position();
    return eng::Vec3(0.0f);
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DoOnPostRender() {
    if (Parent)
        Parent->DoOnPostRender();
}

template <class Record, class View> void RECoinRowInstance<Record, View>::DoUpdate(float frameTime) {
    REContentKeys keys;
    keys.position = [this] { return Data->Position(); };
    keys.setPosition = [this](eng::Vec3 p) { Data->SetPosition(p); };
    keys.duplicate = [this] {
        if (Parent)
            Parent->Duplicate(*Data);
    };
    keys.Apply(frameTime);
}

template <class Record, class View> void RECoinRowInstance<Record, View>::ReAddToScene(eng::Vec3 position) {
    // Both calls raise m_Placement, so several re-adds before the parent's model exists still end
    // in one row of coins: only the last queued call matches.
    DoRemoveFromScene();
    DoAddToScene(nullptr, position);
}

template <class Record, class View> void RECoinRowInstance<Record, View>::OnRecordChanged() {
    // This moves the models already there; making a different number of them is the work of
    // ReAddToScene.
    DoSetPosition(Data->Position());
    DoUpdateGUIWidgets();
    if (Parent)
        Parent->DoSetDirty();
}

template <class Record, class View>
void RECoinRowInstance<Record, View>::OnCoinSetDataPositionChanged(eng::Vec3 /*position*/) {
    OnRecordChanged();
}

template <class Record, class View>
void RECoinRowInstance<Record, View>::OnGUIPositionModified(eng::Vec3 position) {
    Data->SetPosition(position);
}

// The member bodies are visible only here and the header declares these two forms extern, so a
// further record type needs its own line here.
template class RECoinRowInstance<RECoinSetData, IRECoinSetView>;
template class RECoinRowInstance<RECoinCurveData, IRECoinCurveView>;

} // namespace fq
