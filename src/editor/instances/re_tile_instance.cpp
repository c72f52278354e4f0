/*
 * Turns one tile record into a themed model with its contents under it, and draws the hierarchy
 * row and inspector that edit the record. An edit made in the inspector goes to the record; a type
 * change comes back through OnTileTypeChanged, which syncs the drop-downs and reloads the model.
 * Loading is asynchronous: DoAddToScene stores parent and position and starts the load, and
 * PostInstantiate then places the model and its contents. Buttons that change lists or open
 * dialogs go through QueueAction, so nothing is added, moved or removed while the interface is
 * still drawing it. The drop-down contents and the inspector rectangle are static, shared by all
 * tiles.
 */
#include "editor/instances/re_tile_instance.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_material_manager.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_hierarchy_row.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/model/re_tile_data.h"
#include "editor/windows/rename_dialog.h"
#include "editor/windows/yes_no_dialog.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "run/assets/tile_prefabs.h"

#include <imgui.h>

namespace fq {

namespace {

// In ImGui units, passed to reui::Space.
constexpr float kGap = 16.0f; // between the inspector's groups

// Null before the editor exists, so callers must check the result or hand it to something that
// accepts null.
eng::Engine* EditorEngine() {
    return REMain::Instance ? &REMain::Instance->GetEngine() : nullptr;
}

} // namespace

std::vector<std::string> RETileInstance::m_TileTypeDropdownContent;
// Holds the labels for the tile that rebuilt it last, so a tile must call UpdateVariationWidget
// before it offers the list.
std::vector<std::string> RETileInstance::m_TileVariationDropdownContent;
// The starting value fits a 1280 by 800 screen: the corner lies at x 770, y 132, and the area runs
// to x 1040 and down to the bottom edge at 800. UpdateInspectorRect replaces it when the screen
// size changes.
eng::ui::Rect RETileInstance::m_InspectorWindowRect{{1280.0f - 510.0f, 800.0f - 668.0f}, {270.0f, 668.0f}};

// A null record is allowed and gives a tile without contents or model. The model is not loaded
// here: its callback needs shared_from_this, which works only once a shared_ptr owns the tile.
RETileInstance::RETileInstance(std::shared_ptr<RETileData> tileData, bool clearSubscriptions)
    : m_Data(std::move(tileData)) {
    if (m_Data) {
        // Emptying has to come before Add, or the tile would drop its own subscription along with
        // those copied from the source record.
        if (clearSubscriptions)
            m_Data->SubscribedTiles = {};
        m_Data->SubscribedTiles.Add(this);
    }
    TileTypeDropdownContent();
    CreateChildren(clearSubscriptions);
    // Without this the drop-downs would start at their own default index, and the first inspector
    // draw would write that index into the record.
    DoUpdateGUIWidgets();
}

// The record holds a plain pointer to this view, so the tile must leave the subscribers before it
// is gone, or the next notification would reach a dead object.
RETileInstance::~RETileInstance() {
    if (m_Data)
        m_Data->SubscribedTiles.Remove(this);
    // The selection can share ownership of a content view, and such a view refers back to this
    // tile; dropping it from the selection keeps it from outliving the tile there.
    UnselectChildren();
}

// Filled on first use and kept from then on. The inspector casts the chosen position straight to
// enCellType, and DoUpdateGUIWidgets casts back, so entry n must be the name of the value n: the
// enum has to count from 0 without gaps, in the order of Entries().
const std::vector<std::string>& RETileInstance::TileTypeDropdownContent() {
    if (m_TileTypeDropdownContent.empty())
        for (const auto& entry : eng::NamesOf<enCellType>().Entries())
            m_TileTypeDropdownContent.emplace_back(entry.name);
    return m_TileTypeDropdownContent;
}

const std::vector<std::string>& RETileInstance::TileVariationDropdownContent() {
    return m_TileVariationDropdownContent;
}

eng::ui::Rect RETileInstance::InspectorRect() {
    return m_InspectorWindowRect;
}

// The static rectangle serves all tiles, so one call moves the inspector for each of them. Without
// an editor the original screen size stands in.
void RETileInstance::UpdateInspectorRect() {
    // The bottom 668 units left of the hierarchy, directly under the 32-unit inspector header.
    const eng::Vec2 screen = REMain::Instance ? REMain::Instance->VirtualScreenSize()
                                              : eng::Vec2(REMain::originalWidth, REMain::originalHeight);
    m_InspectorWindowRect.min = {screen.x - RESettings::HierarchyWidth - RESettings::InspectorWidth,
                                 screen.y - RESettings::InspectorHeight + RESettings::WindowHeaderHeight};
    m_InspectorWindowRect.size = {RESettings::InspectorWidth,
                                  RESettings::InspectorHeight - RESettings::WindowHeaderHeight};
}

void RETileInstance::DoOnScreenSizeChanged() {
    UpdateInspectorRect();
}

std::string RETileInstance::DoGetHeirarchyName() {
    return m_Data ? m_Data->Name : std::string();
}

// Copies from the record to the widgets only. It must follow a type change made elsewhere, because
// the inspector writes the widget's index back to the record at its next draw and a stale index
// would undo the change.
void RETileInstance::DoUpdateGUIWidgets() {
    if (!m_Data)
        return;
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(m_Data->Type()));
    m_variationDropDown.SetSelectedItemIndex(m_Data->Variation());
}

void RETileInstance::DoSetDirty() {
    if (m_Data)
        m_Data->SetIsDirty(true);
}

// Postpones an action until the editor works through its pending operations. The lock keeps the
// tile alive while the action runs, even if the action removes it from its owner. The tile must
// already be held by a shared_ptr; otherwise the weak pointer is empty and the action is dropped
// silently.
void RETileInstance::QueueAction(std::function<void(RETileInstance&)> action) {
    REMain* editor = REMain::Instance;
    if (!editor)
        return;
    // The tile may be gone by the next step.
    std::weak_ptr<REBaseInstance> weak = weak_from_this();
    editor->PendingGUIOperations.push_back([weak, action = std::move(action)] {
        if (auto self = weak.lock())
            action(static_cast<RETileInstance&>(*self));
    });
}

// --- the model ---

std::pair<enCellTheme, enCellSubTheme> RETileInstance::Theme(enCellTheme looseTheme) const {
    // The segment may flag several locations, but a tile shows one theme: Suburb wins over Forest,
    // and ArmyBase is what remains when neither is set. A segment flagged for both Forest and
    // Suburb therefore gets suburb models.
    const std::shared_ptr<RESegmentInstance> segment = CurrentParent.lock();
    if (!segment)
        return {looseTheme, enCellSubTheme::MainTheme};
    const auto& locations = segment->SegmentLocations();
    enCellTheme theme = enCellTheme::ArmyBase;
    if (locations[static_cast<size_t>(enCellTheme::Suburb)])
        theme = enCellTheme::Suburb;
    else if (locations[static_cast<size_t>(enCellTheme::Forest)])
        theme = enCellTheme::Forest;
    return {theme, segment->SegmentSubLocation()};
}

// Run, During_Glide and TutorialEnd share the straight tile, the one lookup that also uses the
// sub-theme. The start tile ignores the theme, and the three mega-ramp pieces ignore the
// variation. Returns an empty reference without an editor, tables or record.
AssetReference RETileInstance::GetResourcePathFromType(enCellType type) const {
    const TilePrefabs* tables = REMain::Instance ? REMain::Instance->tilePrefabs : nullptr;
    if (!tables || !m_Data)
        return nullptr;
    const auto [theme, sub] = Theme(enCellTheme::ArmyBase);
    const int variation = m_Data->Variation();
    switch (type) {
    case enCellType::StartTile:
        return tables->startTile;
    case enCellType::Mega_Ramp_Hill:
        return tables->GetMegaRampHillTile(theme);
    case enCellType::Mega_Ramp:
        return tables->GetMegaRampEndTile(theme);
    case enCellType::Mega_Ramp_Start:
        return tables->GetMegaRampStartTile(theme);
    case enCellType::Bridge_Over:
        return tables->GetBridgeTile(theme, variation);
    case enCellType::Bridge_Under:
        return tables->GetBridgeUnderTile(theme, variation);
    case enCellType::Entrance:
        return tables->GetEntranceTile(theme, variation);
    case enCellType::Exit:
        return tables->GetExitTile(theme, variation);
    case enCellType::Junction:
        return tables->GetJunctionTile(theme, variation);
    case enCellType::Junction_Turn_Right:
        return tables->GetTurnRightTile(theme, variation);
    case enCellType::Junction_Turn_Left:
        return tables->GetTurnLeftTile(theme, variation);
    case enCellType::Straight_Raised:
        return tables->GetStraightRaisedTile(theme, variation);
    case enCellType::Straight_Tall:
        return tables->GetStraightTallTile(theme, variation);
    case enCellType::Run:
    case enCellType::During_Glide:
    case enCellType::TutorialEnd:
        break;
    }
    return tables->GetStraightTile(theme, sub, variation);
}

// Also serves as reload: OnTileTypeChanged calls it with the stored parent and position. Both are
// stored first because the load callback reads them back, and a move during the load must win over
// the position given here.
void RETileInstance::DoAddToScene(eng::Object* parent, eng::Vec3 position) {
    m_Parent = parent;
    m_Position = position;
    // Any current model goes, and a load still on its way comes to nothing: one model at most.
    DoRemoveFromScene();
    if (!m_Data)
        return;
    // Kept in a member so that the reference the model came from lives as long as the tile.
    assetReference = GetResourcePathFromType(m_Data->Type());
    m_Model.Load(EditorEngine(), assetReference, parent, [this](eng::Object& model) {
        REMaterialManager::SetAllChildRenderersBasic(&model);
        REUtility::ApplyMouseSelectorsToGameObject(&model, shared_from_this());
        // Counted before PostInstantiate, which copies the number into the breakdown.
        m_PolyCount = REUtility::CalculateObjectTriangleCount(&model);
        // The latest placement: the segment may have laid its tiles out again meanwhile.
        PostInstantiate(m_Parent.Get(), m_Position);
    });
}

// The position comes from the caller, and the parent is not used, since the model already hangs
// under it. Contents are placed before the delayed actions run, so actions that waited for the
// model find the tile complete.
void RETileInstance::PostInstantiate(eng::Object* /*parent*/, eng::Vec3 position) {
    DoSetPosition(position);
    PlaceChildren();
    UpdatePolyCounts();
    InvokeDelayedActions();
    // Forced, because the type or the theme may have changed since the count was last stored, and
    // the count alone would not show it.
    UpdateVariationWidget(true);
}

// Remembers the position even without a model; the load callback applies it later, so a segment
// can lay out tiles that are still loading.
void RETileInstance::DoSetPosition(eng::Vec3 position) {
    m_Position = position;
    if (eng::Object* model = m_Model.Model())
        model->SetLocalPosition(position);
}

void RETileInstance::DoRemoveFromScene() {
    // The contents' models hang under the tile's and go with it.
    m_Model.Release();
}

// The model's own position is used when there is one. Otherwise the segment's position and the
// local one are added: a segment at z 100 with the tile at local z 40 gives 140.
eng::Vec3 RETileInstance::DoGetWorldPosition() {
    if (eng::Object* model = m_Model.Model())
        return model->Position();
    // While the model loads (or has none), where it will stand: the camera keeps its aim.
    if (const std::shared_ptr<RESegmentInstance> segment = CurrentParent.lock())
        return segment->DoGetWorldPosition() + m_Position;
    return m_Position;
}

bool RETileInstance::HasModel() const {
    return m_Model.Model() != nullptr;
}

eng::Object* RETileInstance::GetCurrentTransform() {
    return m_Model.Model();
}

int RETileInstance::DoGetPolyCountIncludingChildren() {
    return m_PolyCount + ChildPolyCount();
}

// Takes a snapshot: the breakdown keeps the numbers of this moment, while
// DoGetPolyCountIncludingChildren adds up the contents afresh at each call. Clearing first matters
// because AddChildPolyCounts adds to keys it already finds.
void RETileInstance::UpdatePolyCounts() {
    m_PolyCounts.clear();
    m_PolyCounts.emplace_back("Scenery", m_PolyCount);
    AddChildPolyCounts();
}

void RETileInstance::UpdateVariationWidget(bool force) {
    if (!m_Data)
        return;
    // The labels depend only on how many there are, so two tiles with 3 variations each can share
    // "Variation 0" to "Variation 2". A tile with 5 finds 3 labels and rebuilds. An empty list
    // leads to a recount.
    if (!force && !m_TileVariationDropdownContent.empty() &&
        m_Data->typeVariations == static_cast<int>(m_TileVariationDropdownContent.size()))
        return;
    // A loose tile's variations are counted in the suburb's tables; its model getters keep the
    // variation within what its theme has.
    const auto [theme, sub] = Theme(enCellTheme::Suburb);
    const TilePrefabs* tables = REMain::Instance ? REMain::Instance->tilePrefabs : nullptr;
    m_Data->typeVariations = tables ? tables->GetTileAmount(theme, sub, m_Data->Type()) : 1;
    m_TileVariationDropdownContent.clear();
    for (int i = 0; i < m_Data->typeVariations; ++i)
        m_TileVariationDropdownContent.push_back("Variation " + std::to_string(i));
    // With index 4 selected and 3 variations left, the widget falls back to 0. The record is not
    // touched here; the inspector stores the new index when it sees that the two differ.
    if (m_variationDropDown.GetSelectedItemIndex() >= m_Data->typeVariations)
        m_variationDropDown.SetSelectedItemIndex(0);
}

// Called by the record for each view of it, and by the inspector after a variation change. The
// widgets come first, so that this view's next inspector draw does not send the old type back.
void RETileInstance::OnTileTypeChanged(enCellType /*type*/) {
    DoUpdateGUIWidgets();
    // Only a view in the scene reloads: one of a segment outside the workspace would otherwise
    // put a loose model at the origin.
    if (HasModel() || m_Model.Loading())
        DoAddToScene(m_Parent.Get(), m_Position);
    // A new type can move the tiles that follow (a mega-ramp hill lowers them).
    if (const std::shared_ptr<RESegmentInstance> segment = CurrentParent.lock())
        segment->DoRefreshPositions();
    UpdateVariationWidget(false);
}

void RETileInstance::DoOnPostRender() {
    eng::Object* model = m_Model.Model();
    eng::Engine* engine = EditorEngine();
    if (!model || !engine)
        return;
    // A square grid over the tile, one line along z and one along x every grid step, a
    // centimetre above the tile's base.
    const eng::Vec3 centre = model->Position();
    const float half = kTileLength * 0.5f;
    const float y = centre.y + 0.01f;
    // The lower bound keeps the loop finite for a step of zero and limits the lines: at 0.2 there
    // are 200 each way.
    const float step = std::max(RESettings::Gridstep, 0.2f);
    eng::RenderSystem& render = engine->Rendering();
    // Starts at the near edge, centre minus 19.995. With a step of 1, s runs from 0 to 39, which
    // gives 40 lines each way, the last 0.99 short of the far edge.
    for (float s = 0.0f; s < kTileLength; s += step) {
        const float x = centre.x - half + s;
        const float z = centre.z - half + s;
        render.DrawLine({x, y, centre.z - half}, {x, y, centre.z + half}, RESettings::GridColor);
        render.DrawLine({centre.x - half, y, z}, {centre.x + half, y, z}, RESettings::GridColor);
    }
}

// --- moving and removing the tile ---

void RETileInstance::MoveUpParentSegmentList(const std::shared_ptr<RESegmentInstance>& segment) {
    if (!segment)
        return;
    // The queue holds the segment weakly, so a waiting move neither keeps a closed segment alive
    // nor touches it after it is gone.
    std::weak_ptr<RESegmentInstance> weak = segment;
    QueueAction([weak](RETileInstance& tile) {
        if (auto live = weak.lock())
            live->MoveTileUpList(std::static_pointer_cast<RETileInstance>(tile.shared_from_this()));
    });
}

void RETileInstance::MoveDownParentSegmentList(const std::shared_ptr<RESegmentInstance>& segment) {
    if (!segment)
        return;
    std::weak_ptr<RESegmentInstance> weak = segment;
    QueueAction([weak](RETileInstance& tile) {
        if (auto live = weak.lock())
            live->MoveTileDownList(std::static_pointer_cast<RETileInstance>(tile.shared_from_this()));
    });
}

// Two waits lie between the click and the removal, first the queue and then the user's answer.
// Tile and segment may vanish in either, so the dialog holds both weakly and gives up if one is
// missing.
void RETileInstance::RemoveFromParentSegment(const std::shared_ptr<RESegmentInstance>& segment) {
    if (!segment)
        return;
    std::weak_ptr<RESegmentInstance> weakSegment = segment;
    QueueAction([weakSegment](RETileInstance& tile) {
        // The reference is good only while this action runs; the dialog answers later and needs a
        // handle of its own.
        std::weak_ptr<REBaseInstance> weakTile = tile.weak_from_this();
        BaseWindow::GetWindow<YesNoDialog>().Open(
            "Are you sure you want to remove this tile from the segment?", [weakSegment, weakTile](bool yes) {
                if (!yes)
                    return;
                const auto live = std::static_pointer_cast<RETileInstance>(weakTile.lock());
                const std::shared_ptr<RESegmentInstance> owner = weakSegment.lock();
                if (!live || !owner)
                    return;
                // Leaves the record explicitly rather than waiting for the destructor, since
                // something else may still hold the instance after the segment lets go.
                if (live->m_Data)
                    live->m_Data->SubscribedTiles.Remove(live.get());
                owner->RemoveTileFromList(live);
            });
    });
}

void RETileInstance::RemoveFromWorkspace() {
    QueueAction([](RETileInstance& tile) {
        // Shares ownership during the call, so the tile is still there while the workspace drops
        // it.
        const auto self = std::static_pointer_cast<RETileInstance>(tile.shared_from_this());
        if (tile.m_Data)
            tile.m_Data->SubscribedTiles.Remove(&tile);
        if (REMain* editor = REMain::Instance)
            editor->RemoveFromWorkspace(self);
    });
}

// --- the interface ---

void RETileInstance::DoDrawGUIInHierarchy(int level) {
    DrawHierarchyRow(*this, level);
    DoDrawExpandedGUI(level + 1);
}

void RETileInstance::DoDrawExpandedGUI(int level) {
    if (m_Expanded)
        DrawChildRows(level);
}

// The ImGui ids nest: the tile's own id is pushed inside the inspector area and must be popped
// before the area ends, and each drop-down gets a further id so that the two popups stay apart.
bool RETileInstance::DoDrawInspectorWindow() {
    DoDrawInspectorHeader("Tile Inspector");
    BeginInspectorArea(this, &m_InspectorScrollVector);
    ImGui::PushID(this);

    REUtility::Label(DoGetHeirarchyName());
    const std::string polys = "Polys: " + std::to_string(DoGetPolyCountIncludingChildren());
    ImGui::SameLine();
    // After SameLine the available width is what is left of the current row; NewLine then moves to
    // the next one.
    if (ImGui::GetContentRegionAvail().x < ImGui::CalcTextSize(polys.c_str()).x)
        ImGui::NewLine(); // a long name pushes the count onto the next row
    REUtility::Label(polys);
    // A long name pushes the button onto the next row rather than out of the inspector.
    const float renameWidth = ImGui::CalcTextSize("Rename").x + ImGui::GetStyle().FramePadding.x * 2.0f;
    // With a 40-unit caption and 4 units of padding on each side the button needs 48: it stays on
    // the row when 60 are left and wraps when 45 are left.
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < renameWidth)
        ImGui::NewLine();
    if (reui::Button("Rename"))
        QueueAction([](RETileInstance& tile) {
            RenameDialog& dialog = BaseWindow::GetWindow<RenameDialog>();
            dialog.IsTile = true;
            dialog.OriginalName = tile.DoGetHeirarchyName();
            // The dialog may be answered after the tile or its record is gone; the name is then
            // dropped.
            std::weak_ptr<RETileData> weak = tile.m_Data;
            dialog.finishAction = [weak](const std::string& name) {
                if (auto data = weak.lock())
                    data->Name = name;
            };
            dialog.Open();
        });

    reui::Space(kGap);
    for (const auto& [key, count] : m_PolyCounts)
        REUtility::Label(key + ": " + std::to_string(count));
    reui::Space(kGap);

    if (m_Data) {
        REUtility::Label("Type:");
        ImGui::SameLine();
        ImGui::PushID("type");
        const int type = m_TypeDropDown.List(TileTypeDropdownContent());
        ImGui::PopID();
        // The record acts only on a change.
        if (type >= 0 && type < static_cast<int>(m_TileTypeDropdownContent.size()))
            m_Data->SetType(static_cast<enCellType>(type));

        // Another tile may have filled the shared labels since this one was last drawn, so they
        // are checked before the list is shown.
        UpdateVariationWidget(false);
        REUtility::Label("Variation:");
        ImGui::SameLine();
        ImGui::PushID("variation");
        const int variation = m_variationDropDown.List(m_TileVariationDropdownContent);
        ImGui::PopID();
        // The comparison keeps an unchanged index from reloading the model at each draw.
        if (variation >= 0 && variation != m_Data->Variation()) {
            m_Data->SetVariation(variation);
            // Only this instance reloads: the record tells no one of a new variation.
            OnTileTypeChanged(m_Data->Type());
        }
    }

    reui::Space(kGap);
    DrawAddButtons();
    reui::Space(kGap);
    DrawPlacementButtons();

    ImGui::PopID();
    return EndInspectorArea(&m_InspectorScrollVector);
}

// The creators capture nothing, so they convert to plain function pointers and the queued action
// carries no reference to tile or record. The new object's view is not made here; it arrives
// through the record's created notification.
void RETileInstance::DrawAddButtons() {
    // Shift held at the press reveals the new object in the hierarchy once it is made.
    const auto add = [this](const char* label, void (*create)(RETileData&)) {
        if (reui::Button(label))
            QueueAction([create](RETileInstance& tile) {
                // Set before the create call, because AddChild reads and clears the flag when the
                // notification comes in.
                if (REUtility::ShiftHeld())
                    tile.m_SelectNextCreatedObject = true;
                if (tile.m_Data)
                    create(*tile.m_Data);
            });
    };
    add("+ Powerup", [](RETileData& data) { data.CreateNewPowerup(); });
    ImGui::SameLine();
    // Making the obstacle raises the obstacle count on every view of the record (the switches
    // rebuild their lists of obstacles to link).
    add("+ Obstacle", [](RETileData& data) { data.CreateNewObstacle(); });
    add("+ Coin Set", [](RETileData& data) { data.CreateNewCoinSet(); });
    ImGui::SameLine();
    add("+ Coin Curve", [](RETileData& data) { data.CreateNewCoinCurve(); });
    add("+ Dynamic Switch", [](RETileData& data) { data.CreateNewDynamicSwitch(); });
}

void RETileInstance::DrawPlacementButtons() {
    // Locked once, so all the buttons of this draw agree on whether the tile is in a segment.
    const std::shared_ptr<RESegmentInstance> segment = CurrentParent.lock();
    // A loose tile shows the move buttons too; they do nothing.
    if (reui::Button("Move Up List"))
        MoveUpParentSegmentList(segment);
    if (reui::Button("Move Down List"))
        MoveDownParentSegmentList(segment);
    reui::Space(32.0f);
    if (segment) {
        if (reui::Button("Remove Tile From Segment"))
            RemoveFromParentSegment(segment);
    } else if (reui::Button("Remove Tile From Workspace")) {
        RemoveFromWorkspace();
    }
}

} // namespace fq
