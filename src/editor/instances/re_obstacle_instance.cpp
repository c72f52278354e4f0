/*
 * Shows one obstacle record in the editor's scene and turns edits into changes of that record. The
 * pose widgets and ApplyKeys call the record's setters; its notifications come back through the
 * On...Changed methods, which refresh the widgets, mark the tile dirty and, for the pose, scale
 * and type, update the model. The model loads asynchronously, so ObstacleMesh may be null and
 * OnModelLoaded finishes what had to wait. It stands at the start node, while the middle and end
 * nodes get preview copies when they differ from the start. Coin sets have views of their own,
 * which follow the record's list.
 */
#include "editor/instances/re_obstacle_instance.h"

#include "editor/core/re_main.h"
#include "editor/core/re_material_manager.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_coin_set_instance.h"
#include "editor/instances/re_posed_model.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_obstacle_data.h"
#include "editor/model/re_tile_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "run/assets/obstacle_prefabs.h"
#include "run/levels/obstacle_definition.h"
#include "run/levels/obstacle_type.h"

#include <algorithm>

namespace fq {

// Shared by all instances and filled by the first one constructed. An entry's index is the enum
// value, which lets DoUpdateGUIWidgets select an item with a plain cast.
std::vector<std::string> REObstacleInstance::m_ObstacleTypeDropdownContent;
std::vector<std::string> REObstacleInstance::m_HitSoundDropdownContent;
std::vector<std::string> REObstacleInstance::m_IdleSoundDropdownContent;
std::vector<std::string> REObstacleInstance::m_AnimationOverrideDropDownContent;

namespace {

// One entry per value, from 0 up, so that an entry's index is its value.
template <class Enum> std::vector<std::string> NamesInValueOrder(int count) {
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int value = 0; value < count; ++value)
        names.push_back(EnumNamesOf(Enum{}).NameOrNumber(static_cast<Enum>(value)));
    return names;
}

// Skips an object that is already being destroyed, and clears the handle in either case, so a
// second call does nothing.
void DestroyObject(eng::Ref<eng::Object>& object) {
    if (eng::Object* live = object.Get(); live && !live->PendingDestroy())
        live->GetScene().Destroy(*live);
    object = nullptr;
}

} // namespace

// Leaves the record unset, a state that many methods below test for before they do anything.
REObstacleInstance::REObstacleInstance() {
    BuildDropdownContents();
}

// `data` must not be null: it is used at once. With `clearSubscribedObstacles` the views
// registered so far are dropped first, which leaves this instance as the record's only obstacle
// view.
REObstacleInstance::REObstacleInstance(std::shared_ptr<REObstacleData> data, RETileInstance& tile,
                                       bool clearSubscribedObstacles)
    : Data(std::move(data)), TileParent(&tile) {
    if (clearSubscribedObstacles)
        Data->SubscribedObstacles = {};
    Data->SubscribedObstacles.Add(this);

    // The callbacks write to the record and not to the model. The model moves when the record's
    // notification reaches OnPositionsChanged or OnRotationsChanged, so widgets and keys take the
    // same path.
    m_StartPositionWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetStartPosition(v); };
    m_MidPositionWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetMidPosition(v); };
    m_EndPositionWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetEndPosition(v); };
    m_StartRotationWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetStartRotation(v); };
    m_MidRotationWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetMidRotation(v); };
    m_EndRotationWidget.OnPositionChanged = [this](eng::Vec3 v) { Data->SetEndRotation(v); };

    BuildDropdownContents();

    m_ActivationDistanceWidget.SetValue(Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(Data->RotationActivationDistance());
    m_EnableAnimateActivationDistanceWidget.SetValue(Data->EnableAnimateActivationDistance());
    m_SpeedWidget.SetValue(Data->Speed());
    m_RotationSpeedWidget.SetValue(Data->RotationSpeed());

    // Makes views for the coin sets the record already holds. Sets added later get theirs in
    // OnCoinSetCreated.
    for (const std::shared_ptr<RECoinSetData>& coinSet : Data->CoinSetData)
        EditorCoinSets.push_back(std::make_shared<RECoinSetInstance>(*this, coinSet, false));

    DoUpdateGUIWidgets();
}

// The record can outlive this view, so the view unsubscribes before it goes. The preview copies
// are destroyed by hand because the model slot knows nothing of them; the slot releases the main
// model in its own destructor.
REObstacleInstance::~REObstacleInstance() {
    if (Data)
        Data->SubscribedObstacles.Remove(this);
    DestroyPreviewCopies();
    // A coin set left selected would outlive the obstacle it hangs from.
    if (REMain* editor = REMain::Instance)
        for (const std::shared_ptr<RECoinSetInstance>& coinSet : EditorCoinSets)
            editor->UnselectObjectIfSelected(coinSet);
}

// Each list is built only while it is empty, so constructing further instances costs four checks.
void REObstacleInstance::BuildDropdownContents() {
    if (m_ObstacleTypeDropdownContent.empty())
        m_ObstacleTypeDropdownContent = NamesInValueOrder<ZRObstacleType>(kObstacleTypeCount);
    // The last enumerator's value plus 1 is the count, since values start at 0. An enumerator
    // added after HIT_CONTAINER would be missing from the list until this line names it; the idle
    // sounds and animations below work the same way.
    if (m_HitSoundDropdownContent.empty())
        m_HitSoundDropdownContent =
            NamesInValueOrder<ObstacleHitSound>(static_cast<int>(ObstacleHitSound::HIT_CONTAINER) + 1);
    if (m_IdleSoundDropdownContent.empty())
        m_IdleSoundDropdownContent =
            NamesInValueOrder<ObstacleIdleSound>(static_cast<int>(ObstacleIdleSound::CAR) + 1);
    if (m_AnimationOverrideDropDownContent.empty())
        m_AnimationOverrideDropDownContent =
            NamesInValueOrder<ObstacleAnimation>(static_cast<int>(ObstacleAnimation::SWIM) + 1);
}

// --- names and widgets ---

std::string REObstacleInstance::DoGetHeirarchyName() {
    if (!Data)
        return "Obstacle: ";
    return "Obstacle: " + EnumNamesOf(ZRObstacleType{}).NameOrNumber(Data->ObsType());
}

// Copies the record's values into the widgets, one way. The notification handlers call it too, so
// a change made by keys or by another view shows up in this inspector.
void REObstacleInstance::DoUpdateGUIWidgets() {
    if (!Data)
        return;
    m_StartPositionWidget.SetPosition(Data->StartPosition());
    m_MidPositionWidget.SetPosition(Data->MidPosition());
    m_EndPositionWidget.SetPosition(Data->EndPosition());
    m_StartRotationWidget.SetPosition(Data->StartRotation());
    m_MidRotationWidget.SetPosition(Data->MidRotation());
    m_EndRotationWidget.SetPosition(Data->EndRotation());
    m_ActivationDistanceWidget.SetValue(Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(Data->RotationActivationDistance());
    m_EnableAnimateActivationDistanceWidget.SetValue(Data->EnableAnimateActivationDistance());
    m_SpeedWidget.SetValue(Data->Speed());
    m_RotationSpeedWidget.SetValue(Data->RotationSpeed());
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(Data->ObsType()));
    m_HitSoundDropDown.SetSelectedItemIndex(static_cast<int>(Data->HitSound()));
    m_IdleSoundDropDown.SetSelectedItemIndex(static_cast<int>(Data->IdleSound()));
    m_AnimationOverrideDropDown.SetSelectedItemIndex(static_cast<int>(Data->AnimationOverride()));
}

// The copies help with editing the selected obstacle. ApplyKeys makes them again the next time it
// runs for nodes that differ from the start.
void REObstacleInstance::DoOnLostFocusInHeirarchy() {
    DestroyPreviewCopies();
    REBaseInstance::DoOnLostFocusInHeirarchy();
}

// --- the scene ---

void REObstacleInstance::DoAddToScene(eng::Object* /*parent*/, eng::Vec3 /*position*/) {
    if (!Data)
        return;
    SetMeshFromType(Data->ObsType());
    // The model is on its way: each coin set waits for it (DelayedCall) before making its coins.
    for (const std::shared_ptr<RECoinSetInstance>& coinSet : EditorCoinSets)
        coinSet->DoAddToScene(ObstacleMesh.Get(), coinSet->data()->Position());
}

// The old model is removed before anything can return early, so a kind without a prefab shows
// nothing rather than the previous kind's model.
void REObstacleInstance::SetMeshFromType(ZRObstacleType type) {
    DoRemoveFromScene();
    REMain* editor = REMain::Instance;
    if (!editor || !editor->obstaclePrefabs)
        return;
    // The editor shows every obstacle in the suburb's art, whatever its segment's theme.
    const AssetReference reference =
        editor->obstaclePrefabs->CreateMeshForObstacleType(type, enCellTheme::Suburb);
    if (!reference)
        return;
    // The slot belongs to this instance: a load that arrives after it has gone reaches no one.
    m_Model.Load(&editor->GetEngine(), reference, nullptr,
                 [this](eng::Object& model) { OnModelLoaded(model); });
}

// Runs when the slot's copy exists. ObstacleMesh is set first because the steps after it depend on
// the model. The pose is read from the record now, not when the load began, so edits made
// meanwhile are kept. The delayed actions come last, when the model is already posed and coin sets
// that waited for it can be placed.
void REObstacleInstance::OnModelLoaded(eng::Object& model) {
    ObstacleMesh = &model;
    ReadyPosedModel(model, *this, TileParent, Data->StartPosition(), Data->StartRotation(), m_Bounds);
    // After a change of kind the coins wait under the tile; they come back under the new model.
    for (const std::shared_ptr<RECoinSetInstance>& coinSet : EditorCoinSets)
        coinSet->ReParent(&model);
    DoUpdateGUIWidgets();
    InvokeDelayedActions();
}

// Each missing piece is logged by name and leaves the object's parent unchanged. The tile's own
// model may be missing as well, so a valid tile alone isn't enough.
void REObstacleInstance::ParentObjectToTile(eng::Object* object, RETileInstance* tile) {
    if (!object) {
        eng::Log::Warning("ParentObjectToTile: object null");
        return;
    }
    if (!tile) {
        eng::Log::Warning("ParentObjectToTile: tile null");
        return;
    }
    eng::Object* tileModel = tile->GetCurrentTransform();
    if (!tileModel) {
        eng::Log::Warning("ParentObjectToTile: tile.TileMesh null");
        return;
    }
    object->SetParent(tileModel, true);
}

void REObstacleInstance::DoRemoveFromScene() {
    // Releasing the model destroys what hangs under it, the coin sets' coins included.
    m_Model.Release();
    // The slot has dropped its copy, so this second handle to the same object is cleared with it.
    // The preview copies don't hang under the model and have to go separately.
    ObstacleMesh = nullptr;
    DestroyPreviewCopies();
    m_PolyCount = 0;
}

void REObstacleInstance::DestroyPreviewCopies() {
    DestroyObject(ObstacleMidMesh);
    DestroyObject(ObstacleEndMesh);
}

// Follows the modifiers ApplyKeys uses, with Shift tested before Control or Command. A node equal
// to the start has no copy, so the test falls through: Shift held with no end copy gives the start
// model's position. Before the model has loaded the result is the origin.
eng::Vec3 REObstacleInstance::DoGetWorldPosition() {
    if (REUtility::ShiftHeld() && ObstacleEndMesh)
        return ObstacleEndMesh->Position();
    if (REUtility::CommandControlHeld() && ObstacleMidMesh)
        return ObstacleMidMesh->Position();
    if (eng::Object* model = ObstacleMesh.Get())
        return model->Position();
    return eng::Vec3(0.0f);
}

// The bounds are drawn at DoGetWorldPosition, so the box jumps to the middle or end copy while its
// modifier is held.
void REObstacleInstance::DoOnPostRender() {
    if (TileParent)
        TileParent->DoOnPostRender();
    REMain* editor = REMain::Instance;
    if (!editor || !Data)
        return;
    eng::RenderSystem& rendering = editor->GetEngine().Rendering();
    for (const auto& [from, to] : PathLines())
        rendering.DrawLine(from, to, RESettings::LineObstaclePositionColor);
    m_Bounds.Draw(rendering, DoGetWorldPosition());
}

// Gives up to two segments, start to middle and middle to end, and leaves out one whose ends
// coincide. With start and middle at (0, 0, 0) and end at (0, 0, 10), only the second is returned;
// an obstacle that doesn't move returns none.
std::vector<std::pair<eng::Vec3, eng::Vec3>> REObstacleInstance::PathLines() const {
    std::vector<std::pair<eng::Vec3, eng::Vec3>> lines;
    if (!Data)
        return lines;
    // The nodes are in the tile model's frame: the path goes where the tile is, not at the
    // scene's origin.
    eng::Object* tileModel = TileParent ? TileParent->GetCurrentTransform() : nullptr;
    // The lift of 0.01 is added after the transform, so it points up in the world however the tile
    // is turned or scaled. Without a tile model the local position is used as it is.
    const auto world = [tileModel](eng::Vec3 local) {
        const eng::Vec3 p = tileModel ? tileModel->TransformPoint(local) : local;
        return p + eng::Vec3(0.0f, 0.01f, 0.0f);
    };
    const eng::Vec3 start = Data->StartPosition(), mid = Data->MidPosition(), end = Data->EndPosition();
    if (!REVectorsEqual(start, mid))
        lines.emplace_back(world(start), world(mid));
    if (!REVectorsEqual(mid, end))
        lines.emplace_back(world(mid), world(end));
    return lines;
}

// --- keyboard editing ---

void REObstacleInstance::ApplyKeys(const REPoseKeys& keys, float frameTime) {
    if (!Data)
        return;
    REObstacleData& d = *Data;

    // 1. The deltas. Control or Command with Shift and D duplicates instead of moving.
    const eng::Vec3 p = keys.Move(frameTime, !(keys.shift && keys.command));
    eng::Vec3 r = keys.Turn(frameTime);
    if (keys.comma)
        r.y += 90.0f;
    if (keys.period)
        r.y -= 90.0f;

    // 2. Onto one node: Shift the end, Control or Command the middle, else the start with the
    // nodes that sit on it or are locked to it.
    if (keys.shift) {
        d.SetEndPosition(d.EndPosition() + p);
        d.SetEndRotation(d.EndRotation() + r);
    } else if (keys.command) {
        d.SetMidPosition(d.MidPosition() + p);
        d.SetMidRotation(d.MidRotation() + r);
    } else {
        // The start is read once, before any setter, and the other nodes are compared with that
        // old value. With start and middle at (0, 0, 0), end at (0, 0, 10) and an offset of (1, 0,
        // 0), the middle follows to (1, 0, 0) and the end stays. With the position lock on, the
        // end goes to (1, 0, 10).
        const eng::Vec3 start = d.StartPosition();
        if (REVectorsEqual(d.EndPosition(), start) || relativePositionLocked)
            d.SetEndPosition(d.EndPosition() + p);
        if (REVectorsEqual(d.MidPosition(), start) || relativePositionLocked)
            d.SetMidPosition(d.MidPosition() + p);
        d.SetStartPosition(start + p);
        // Rotation has its own comparison and its own lock, so a node can turn with the start
        // without moving with it.
        const eng::Vec3 startRotation = d.StartRotation();
        if (REVectorsEqual(d.EndRotation(), startRotation) || relativeRotationLocked)
            d.SetEndRotation(d.EndRotation() + r);
        if (REVectorsEqual(d.MidRotation(), startRotation) || relativeRotationLocked)
            d.SetMidRotation(d.MidRotation() + r);
        d.SetStartRotation(startRotation + r);
    }

    // 3. Duplicate.
    if (keys.dPressed && keys.command && keys.shift && TileParent)
        TileParent->Duplicate(d);

    // 4, 5. The see-through copies.
    UpdatePreviewCopy(ObstacleMidMesh, d.MidPosition(), d.MidRotation());
    UpdatePreviewCopy(ObstacleEndMesh, d.EndPosition(), d.EndRotation());

    // 6, 7. Lane steps.
    const auto laneStep = [&](float (*step)(float)) {
        // With a modifier held, one node changes its x and nothing follows it.
        if (keys.shift) {
            eng::Vec3 end = d.EndPosition();
            end.x = step(end.x);
            d.SetEndPosition(end);
            return;
        }
        if (keys.command) {
            eng::Vec3 mid = d.MidPosition();
            mid.x = step(mid.x);
            d.SetMidPosition(mid);
            return;
        }
        eng::Vec3 start = d.StartPosition();
        const float lane = step(start.x);
        // The distance the start travels, which locked nodes repeat. If the start steps from 0 to
        // 1.5, a locked node at x = 1 goes to 2.5: it keeps its distance and needn't land on a
        // lane.
        const float shift = lane - start.x;
        const auto follow = [&](eng::Vec3 node) {
            if (REVectorsEqual(node, start))
                return eng::Vec3(lane, start.y, start.z);
            if (relativePositionLocked)
                node.x += shift;
            return node;
        };
        // Both nodes must be worked out before start.x changes. The lambda holds `start` by
        // reference, so after the assignment a node sitting on the old start would no longer
        // compare equal and would be left behind.
        d.SetEndPosition(follow(d.EndPosition()));
        d.SetMidPosition(follow(d.MidPosition()));
        start.x = lane;
        d.SetStartPosition(start);
    };
    if (keys.leftBracket)
        laneStep(&LaneStepLeft);
    // With both brackets pressed in one frame the left step is written first, and this one starts
    // from its result.
    if (keys.rightBracket)
        laneStep(&LaneStepRight);
}

// Keeps a copy for a node that differs from the start in position or rotation, and destroys it
// once both match again. While the model is still loading no copy can be made; a later call tries
// again.
void REObstacleInstance::UpdatePreviewCopy(eng::Ref<eng::Object>& copy, eng::Vec3 position,
                                           eng::Vec3 rotation) {
    if (REVectorsEqual(position, Data->StartPosition()) && REVectorsEqual(rotation, Data->StartRotation())) {
        DestroyObject(copy);
        return;
    }
    eng::Object* model = ObstacleMesh.Get();
    if (!copy && model) {
        eng::Object& made = model->GetScene().Instantiate(*model);
        // A copy only shows the node: a click goes through it.
        std::vector<eng::Collider*> colliders;
        made.GetComponentsInChildren(colliders, true);
        for (eng::Collider* collider : colliders)
            collider->SetEnabled(false);
        if (eng::Object* tileModel = TileParent ? TileParent->GetCurrentTransform() : nullptr)
            made.SetParent(tileModel, true);
        REMaterialManager::SetAllChildRenderersBasic(&made, true, true);
        copy = &made;
    }
    // Runs for a new copy and for one kept from before. The pose is local and set after the
    // parenting, because the record's nodes are in the tile model's frame.
    if (eng::Object* live = copy.Get()) {
        live->SetLocalPosition(position);
        live->SetLocalEulerAngles(rotation);
    }
}

// --- the record's notifications ---

void REObstacleInstance::MarkTileDirty() {
    if (TileParent && TileParent->data())
        TileParent->data()->SetIsDirty(true);
}

void REObstacleInstance::OnTypeChanged(ZRObstacleType type) {
    // The coins hang under the model, which is about to go: they wait under the tile.
    eng::Object* tileModel = TileParent ? TileParent->GetCurrentTransform() : nullptr;
    // Views are found by their record, so a view whose record is no longer in the list keeps its
    // parent. This has to happen before SetMeshFromType, as releasing the model destroys what
    // hangs under it.
    for (const std::shared_ptr<RECoinSetData>& record : Data->CoinSetData)
        for (const std::shared_ptr<RECoinSetInstance>& coinSet : EditorCoinSets)
            if (coinSet->data() == record) {
                coinSet->ReParent(tileModel);
                break;
            }
    // A load still on its way would bring the old kind: it is replaced as well.
    if (ObstacleMesh || m_Model.Loading())
        SetMeshFromType(type);
    MarkTileDirty();
}

// The model stands at the start node, so the middle and end aren't used here. They show through
// the preview copies and the path lines, which take them from the record.
void REObstacleInstance::OnPositionsChanged(eng::Vec3 start, eng::Vec3 /*mid*/, eng::Vec3 /*end*/) {
    if (eng::Object* model = ObstacleMesh.Get())
        model->SetLocalPosition(start);
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnRotationsChanged(eng::Vec3 start, eng::Vec3 /*mid*/, eng::Vec3 /*end*/) {
    if (eng::Object* model = ObstacleMesh.Get())
        model->SetLocalEulerAngles(start);
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

// One factor for the three axes: 2 becomes (2, 2, 2).
void REObstacleInstance::OnScaleChanged(float scale) {
    if (eng::Object* model = ObstacleMesh.Get())
        model->SetLocalScale(eng::Vec3(scale));
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

// Speeds, distances, sounds and the animation override change nothing on the model, so this
// handler and those like it below refresh the widgets and mark the tile dirty.
void REObstacleInstance::OnSpeedChanged(float /*speed*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnRotationSpeedChanged(float /*rotationSpeed*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnActivationDistanceChanged(float /*distance*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnRotationActivationDistanceChanged(float /*distance*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnEnableAnimateActivationDistanceChanged(float /*distance*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnAnimationOverrideChanged(ObstacleAnimation /*animation*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnHitSoundChanged(ObstacleHitSound /*sound*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnIdleSoundChanged(ObstacleIdleSound /*sound*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

// The dynamic switch sets this flag on the obstacle picked in its dropdown. DoUpdateGUIWidgets has
// no widget for the linked, enable or animate flags, so for these three handlers the dirty mark is
// the part that counts.
void REObstacleInstance::OnLinkedBoolChanged(bool /*linked*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnEnableBoolChanged(bool /*enable*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

void REObstacleInstance::OnAnimateBoolChanged(bool /*animate*/) {
    DoUpdateGUIWidgets();
    MarkTileDirty();
}

// --- coin sets ---

void REObstacleInstance::OnCoinSetCreated(RECoinSetData& coinSet) {
    // The notification brings a plain reference, while the view needs the shared pointer, so the
    // record's list is searched by address. The set must already be in that list when this runs,
    // or no view is made.
    const auto found =
        std::find_if(Data->CoinSetData.begin(), Data->CoinSetData.end(),
                     [&](const std::shared_ptr<RECoinSetData>& item) { return item.get() == &coinSet; });
    if (found == Data->CoinSetData.end())
        return;
    auto instance = std::make_shared<RECoinSetInstance>(*this, *found, false);
    EditorCoinSets.push_back(instance);
    // While the model is on its way the set waits for it, as the sets placed with it do.
    if (ObstacleMesh || m_Model.Loading())
        instance->DoAddToScene(ObstacleMesh.Get(), coinSet.Position());
    if (TileParent)
        TileParent->DoSetDirty();
}

void REObstacleInstance::OnCoinSetRemoved(RECoinSetData& coinSet) {
    const auto found = std::find_if(
        EditorCoinSets.begin(), EditorCoinSets.end(),
        [&](const std::shared_ptr<RECoinSetInstance>& item) { return item->data().get() == &coinSet; });
    if (found == EditorCoinSets.end())
        return;
    // A reference of its own keeps the view alive until the method returns, although the erase
    // below drops the list's.
    const std::shared_ptr<RECoinSetInstance> instance = *found;
    instance->DoRemoveFromScene();
    // Unsubscribed explicitly, so that a coin set record still held elsewhere doesn't call a view
    // that was taken out.
    coinSet.SubscribedEditorCoinSets.Remove(instance.get());
    EditorCoinSets.erase(found);
    if (TileParent)
        TileParent->DoSetDirty();
}

// A child of another type is ignored.
void REObstacleInstance::RemoveChild(REBaseInstance& child) {
    if (auto* coinSet = dynamic_cast<RECoinSetInstance*>(&child))
        RemoveFromTile(*coinSet);
}

// Queues the removal instead of doing it here, because removing the record's coin set leads to
// OnCoinSetRemoved, which drops a view that may still be drawing its own inspector. The queue
// holds weak pointers, so a pending removal keeps neither side alive.
void REObstacleInstance::RemoveFromTile(RECoinSetInstance& coinSet) {
    REMain* editor = REMain::Instance;
    if (!editor)
        return;
    // Either may be gone by the next step.
    std::weak_ptr<REObstacleData> record = Data;
    std::weak_ptr<REBaseInstance> child = coinSet.weak_from_this();
    editor->PendingGUIOperations.push_back([record, child] {
        const std::shared_ptr<REObstacleData> obstacle = record.lock();
        const std::shared_ptr<REBaseInstance> instance = child.lock();
        // Casting a null pointer gives null, so the test below also covers a view that has gone. A
        // second request for the same set therefore does nothing once its view is destroyed.
        auto* view = dynamic_cast<RECoinSetInstance*>(instance.get());
        if (!obstacle || !view || !view->data())
            return;
        // The locked `instance` keeps the view alive through the removal, so it can still be
        // unselected afterwards. The editor is looked up again since it may have closed after the
        // request was queued.
        obstacle->RemoveCoinSet(*view->data());
        if (REMain* live = REMain::Instance)
            live->UnselectObjectIfSelected(instance);
    });
}

} // namespace fq
