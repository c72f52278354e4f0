/*
 * Shows one coin of a tile as a model, a hierarchy row and an inspector. The record owns the
 * position: an edit in the inspector only writes the record, and OnCoinDataPositionChanged brings
 * the model and the widgets up to date. Creating the model is put off through the tile's
 * DelayedCall, so the other methods must cope with there being no model yet.
 */
#include "editor/instances/re_coin_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_coin_model.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_data.h"
#include "editor/model/re_tile_data.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace fq {

namespace {
constexpr float kGap = 8.0f; // virtual units between the inspector's rows
}

RECoinInstance::RECoinInstance(RETileInstance& tile, std::shared_ptr<RECoinData> data,
                               bool clearSubscriptions)
    : RETileContentInstance(tile, std::move(data), clearSubscriptions) {
    // The callback holds a plain pointer to this object, so it must not be copied to anything that
    // outlives the coin.
    m_PositionWidget.OnPositionChanged = [this](eng::Vec3 position) { OnGUIPositionModified(position); };
    // Filled now, not only on a click in the hierarchy: a coin picked in the 3D view would
    // otherwise show zeros, and editing one field would write them into the other two.
    DoUpdateGUIWidgets();
}

bool RECoinInstance::DoDrawInspectorWindow() {
    DoDrawInspectorHeader("Coin Inspector");
    BeginInspectorArea(this, &m_InspectorScrollVector);
    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
    reui::Space(kGap);
    if (reui::Button("Remove Coin from Tile"))
        TileParent->RemoveFromTile(*this);
    return EndInspectorArea(&m_InspectorScrollVector);
}

std::string RECoinInstance::DoGetHeirarchyName() {
    return "Coin " + REPositionRowText(Data->Position());
}

void RECoinInstance::DoUpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_PositionWidget.UpdateStrings();
}

// The delayed call holds a weak pointer, so it neither keeps a removed coin alive nor touches a
// destroyed one. The coin must already be owned by a shared_ptr here; otherwise the weak pointer
// is empty and no model appears.
void RECoinInstance::DoAddToScene(eng::Object* /*parent*/, eng::Vec3 position) {
    std::weak_ptr<REBaseInstance> self = weak_from_this();
    TileParent->DelayedCall([self, position] {
        auto coin = std::static_pointer_cast<RECoinInstance>(self.lock());
        if (!coin)
            return;
        eng::Log::Info("RECoinInstance._AddToScene");
        // Clears an earlier model first, so adding the coin twice still leaves one model.
        coin->DoRemoveFromScene();
        eng::Object* model = RECoinModel::Create(coin->TileParent->GetCurrentTransform(), coin, true, false);
        coin->CoinMesh = model;
        coin->m_PolyCount = REUtility::CalculateObjectTriangleCount(model);
        // Comes after CoinMesh is set, because DoSetPosition moves whatever model CoinMesh holds.
        coin->DoSetPosition(position);
    });
}

// The position is local to the model's parent, the tile. Without a model nothing happens; the
// record still has the value.
void RECoinInstance::DoSetPosition(eng::Vec3 position) {
    if (eng::Object* mesh = CoinMesh.Get())
        mesh->SetLocalPosition(position);
}

// Also runs before the first model is made, when CoinMesh is still empty. The triangle count is
// reset along with the model it was measured from.
void RECoinInstance::DoRemoveFromScene() {
    RECoinModel::Destroy(CoinMesh.Get());
    CoinMesh = nullptr;
    m_PolyCount = 0;
}

// Falls back in steps: the model's world position, then the tile's while the coin has no model,
// then the origin when neither exists.
eng::Vec3 RECoinInstance::DoGetWorldPosition() {
    if (eng::Object* mesh = CoinMesh.Get())
        return mesh->Position();
    if (eng::Object* tile = TileParent->GetCurrentTransform())
        return tile->Position();
    return eng::Vec3(0.0f);
}

// Does not write to the record, so a change coming from there is not sent back to it.
void RECoinInstance::OnCoinDataPositionChanged(eng::Vec3 position) {
    DoSetPosition(position);
    DoUpdateGUIWidgets();
}

void RECoinInstance::OnGUIPositionModified(eng::Vec3 position) {
    Data->SetPosition(position);
}

} // namespace fq
