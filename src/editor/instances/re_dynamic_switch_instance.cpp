/*
 * Keeps the model, fields and obstacle list of one dynamic switch in step with its record. Fields
 * and keys write to the record, whose notifications then move the model, refill the fields and
 * mark the tile's record dirty. The model arrives through a callback: SetMesh starts the load and
 * OnModelLoaded poses the model, refreshes the fields and releases the actions that waited for it.
 * Until then switchMesh is empty and the notifications change only the fields and the dirty mark.
 * The dropdown's names are static, so the switches share one list, rebuilt from the tile of
 * whichever switch asked last.
 */
#include "editor/instances/re_dynamic_switch_instance.h"

#include "editor/core/re_main.h"
#include "editor/instances/re_coin_set_instance.h"
#include "editor/instances/re_posed_model.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_coin_set_data.h"
#include "editor/model/re_dynamic_switch_data.h"
#include "editor/model/re_obstacle_data.h"
#include "editor/model/re_tile_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/levels/obstacle_type.h"

namespace fq {

std::vector<std::string> REDynamicSwitchInstance::m_ObstacleToLinkDropdownContent;

REDynamicSwitchInstance::REDynamicSwitchInstance() = default;

REDynamicSwitchInstance::REDynamicSwitchInstance(std::shared_ptr<REDynamicSwitchData> data,
                                                 RETileInstance& tile, bool clearSubscriptions)
    : Data(std::move(data)), TileParent(&tile) {
    // Done before Add, since clearing afterwards would remove this view too and it would hear of
    // no change.
    if (clearSubscriptions)
        Data->SubscribedSwitches = {};
    Data->SubscribedSwitches.Add(this);

    m_PositionWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetStartPosition(v); };
    m_RotationWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetStartRotation(v); };

    // The list is shared, so a new switch fills it only when it is empty; OnModelLoaded later
    // rebuilds it from this switch's own tile.
    if (m_ObstacleToLinkDropdownContent.empty())
        UpdateObstacleList();
    // Held by this instance, so the tile never calls one that has gone.
    m_ObstacleAmountSubscription = tile.ObstacleAmountChanged.Subscribe([this] { UpdateObstacleList(); });

    DoUpdateGUIWidgets();
}

REDynamicSwitchInstance::~REDynamicSwitchInstance() {
    // The default constructor leaves Data null, which is why it is tested here and in other
    // methods.
    if (Data)
        Data->SubscribedSwitches.Remove(this);
}

std::string REDynamicSwitchInstance::DoGetHeirarchyName() {
    return "DynamicSwitch: " + std::to_string(Data ? Data->LinkedObstacleIndex() : 0);
}

void REDynamicSwitchInstance::DoUpdateGUIWidgets() {
    if (!Data)
        return;
    m_PositionWidget.SetPosition(Data->StartPosition());
    m_RotationWidget.SetPosition(Data->StartRotation());
    // The record stores the link as an index into the tile's obstacles, and the same number
    // selects the dropdown entry.
    m_ObstacleToLinkDropdown.SetSelectedItemIndex(Data->LinkedObstacleIndex());
}

// The list is cleared before the tile is checked, so without a tile record it ends up empty and
// does not keep old names.
void REDynamicSwitchInstance::UpdateObstacleList() {
    // The tile's obstacle records, in the order of its obstacle views.
    m_ObstacleToLinkDropdownContent.clear();
    if (!TileParent || !TileParent->data())
        return;
    // Entry i has to stand for obstacle i. Two obstacles of the same kind therefore give two equal
    // names; merging them would shift the indexes after them.
    for (const std::shared_ptr<REObstacleData>& obstacle : TileParent->data()->Obstacles)
        m_ObstacleToLinkDropdownContent.push_back(
            EnumNamesOf(ZRObstacleType{}).NameOrNumber(obstacle->ObsType()));
}

void REDynamicSwitchInstance::UpdateInspectorRect() {
    RETileInstance::UpdateInspectorRect();
}

// --- the scene ---

void REDynamicSwitchInstance::DoAddToScene(eng::Object* /*parent*/, eng::Vec3 /*position*/) {
    SetMesh();
}

void REDynamicSwitchInstance::SetMesh() {
    // The old model is released before the checks, so calling this again replaces the model, and
    // without an editor or prefabs the switch is left with none.
    DoRemoveFromScene();
    REMain* editor = REMain::Instance;
    if (!editor || !editor->obstaclePrefabs || !Data)
        return;
    m_Model.Load(&editor->GetEngine(), editor->obstaclePrefabs->dynamicSwitch, nullptr,
                 [this](eng::Object& model) { OnModelLoaded(model); });
}

void REDynamicSwitchInstance::OnModelLoaded(eng::Object& model) {
    // Set first because GetCurrentTransform hands out this handle, and the delayed actions at the
    // end may ask for it.
    switchMesh = &model;
    // The pose is read from the record now, so edits made while the model was loading are
    // included.
    ReadyPosedModel(model, *this, TileParent, Data->StartPosition(), Data->StartRotation(), m_Bounds);
    UpdateObstacleList();
    DoUpdateGUIWidgets();
    // Kept last: a waiting action such as a coin row's placement hangs its objects under the
    // model, which must be known and posed by then.
    InvokeDelayedActions();
}

void REDynamicSwitchInstance::DoRemoveFromScene() {
    m_Model.Release();
    switchMesh = nullptr;
    m_PolyCount = 0;
}

eng::Vec3 REDynamicSwitchInstance::DoGetWorldPosition() {
    if (eng::Object* model = switchMesh.Get())
        return model->Position();
    return eng::Vec3(0.0f);
}

void REDynamicSwitchInstance::DoOnPostRender() {
    if (TileParent)
        TileParent->DoOnPostRender();
    REMain* editor = REMain::Instance;
    if (!editor)
        return;
    m_Bounds.Draw(editor->GetEngine().Rendering(), DoGetWorldPosition());
}

void REDynamicSwitchInstance::RemoveChild(REBaseInstance& child) {
    // A switch record has no coin sets; a set's view asking to go is only unselected.
    if (!dynamic_cast<RECoinSetInstance*>(&child))
        return;
    REMain* editor = REMain::Instance;
    if (!editor)
        return;
    // The request can come from a button of the child's own inspector while it is being drawn, so
    // unselecting is queued. The weak pointer covers a child that is gone by the time the queue
    // runs.
    std::weak_ptr<REBaseInstance> weak = child.weak_from_this();
    editor->PendingGUIOperations.push_back([weak] {
        if (REMain* live = REMain::Instance)
            if (const std::shared_ptr<REBaseInstance> instance = weak.lock())
                live->UnselectObjectIfSelected(instance);
    });
}

void REDynamicSwitchInstance::OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& coinSet) {
    if (!coinSet)
        return;
    // It has to be held by a shared_ptr even for this short time, because DoAddToScene makes a
    // weak pointer to the view and places no coins if that is empty. The `false` leaves the
    // record's other views subscribed.
    const auto view = std::make_shared<RECoinSetInstance>(*this, coinSet, false);
    // With the model in the scene the coins are made at once; without it the placement would
    // wait for the model, and the view is gone by then.
    if (eng::Object* model = switchMesh.Get())
        view->DoAddToScene(model, coinSet->Position());
    MarkTileDirty();
}

// --- keyboard editing ---

void REDynamicSwitchInstance::ApplyKeys(const REPoseKeys& keys, float frameTime) {
    if (!Data)
        return;
    REDynamicSwitchData& d = *Data;
    // Control or Command with D duplicates instead of moving.
    d.SetStartPosition(d.StartPosition() + keys.Move(frameTime, !keys.command));
    d.SetStartRotation(d.StartRotation() + keys.Turn(frameTime));
    // The quarter turn is added to the rotation just written, so it combines with a held turn.
    // From a y rotation of 30 a comma gives 120 and a period then returns it to 30; nothing here
    // wraps the angle at 360.
    if (keys.comma)
        d.SetStartRotation(d.StartRotation() + eng::Vec3(0.0f, 90.0f, 0.0f));
    if (keys.period)
        d.SetStartRotation(d.StartRotation() - eng::Vec3(0.0f, 90.0f, 0.0f));

    // Duplicating comes after the move and the turns, so the record passed on holds this frame's
    // changes to them, but not yet a lane step.
    if (keys.dPressed && keys.command && TileParent)
        TileParent->Duplicate(d);

    // Only x is stepped; y and z are written back as they stand after this frame's move.
    if (keys.leftBracket) {
        eng::Vec3 position = d.StartPosition();
        position.x = LaneStepLeft(position.x);
        d.SetStartPosition(position);
    }
    if (keys.rightBracket) {
        eng::Vec3 position = d.StartPosition();
        position.x = LaneStepRight(position.x);
        d.SetStartPosition(position);
    }
}

// --- the record's notifications ---

void REDynamicSwitchInstance::MarkTileDirty() {
    if (TileParent && TileParent->data())
        TileParent->data()->SetIsDirty(true);
}

// The record's position is local to the tile's model. Without a loaded model only the fields and
// the dirty mark change, and OnModelLoaded applies the position later.
void REDynamicSwitchInstance::OnPositionsChanged(eng::Vec3 position) {
    if (eng::Object* model = switchMesh.Get())
        model->SetLocalPosition(position);
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REDynamicSwitchInstance::OnRotationsChanged(eng::Vec3 rotation) {
    if (eng::Object* model = switchMesh.Get())
        model->SetLocalEulerAngles(rotation);
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REDynamicSwitchInstance::OnScaleChanged(float scale) {
    eng::Log::Info("REDynamicSwitchInstance.OnScaleChanged");
    if (eng::Object* model = switchMesh.Get())
        model->SetLocalScale(eng::Vec3(scale));
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

// The link has no effect on the model, so only the fields and the tile's dirty mark are updated.
void REDynamicSwitchInstance::OnLinkedObstacleIndexChanged(int /*index*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

} // namespace fq
