// The obstacle's hierarchy row and inspector.
#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_coin_set_instance.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_inspector_rows.h"
#include "editor/instances/re_obstacle_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_obstacle_data.h"
#include "engine/scene/object.h"

#include <imgui.h>

namespace fq {

namespace {

// The dropdown's pick, when it is a value of the list and differs from `current`.
template <class Enum>
bool Picked(GUIPopup& dropDown, const std::vector<std::string>& items, Enum current, Enum& picked) {
    // A negative index, one past the list's end or the current value all count as no pick, and
    // `picked` is then left untouched. With five entries and a current value of 2, a result of 2
    // returns false, while 3 returns true with `picked` set to the value 3.
    const int index = dropDown.List(items);
    if (index < 0 || static_cast<size_t>(index) >= items.size() || index == static_cast<int>(current))
        return false;
    // The cast is right only while the list has one entry per value, in value order starting at 0.
    picked = static_cast<Enum>(index);
    return true;
}

} // namespace

// Draws the row and then, one level deeper, the coin set rows. The pointer serves as the ImGui ID,
// so that the "+" buttons of several obstacles, which share a label, do not clash.
void REObstacleInstance::DoDrawGUIInHierarchy(int level) {
    ImGui::PushID(this);
    if (level > 0) {
        // An empty item makes the indent, and SameLine with zero spacing keeps the row on that
        // line. Level 0 starts at the edge.
        ImGui::Dummy(ImVec2(static_cast<float>(level) * RESettings::HeirarchyTabSize * reui::ScaleX(), 0.0f));
        ImGui::SameLine(0.0f, 0.0f);
    }
    // Only an obstacle with coin sets has rows to open.
    if (!EditorCoinSets.empty()) {
        if (reui::Button(m_Expanded ? "-" : "+", eng::Vec2(20.0f, 20.0f)))
            m_Expanded = !m_Expanded;
        ImGui::SameLine();
    }
    const std::string name = DoGetHeirarchyName();
    ImGui::PushTextWrapPos(0.0f); // a long name wraps at the column's edge
    if (IsSelectedInHierarchy())
        REUtility::Label(name, RESettings::LabelSelectedStyle());
    else
        REUtility::Label(name);
    ImGui::PopTextWrapPos();
    // This looks at the last item drawn, so it has to follow the label with no other item between
    // them.
    REUtility::CheckLastGUIObjectMouseDown([this] { DoOnClickedInHeirarchy(); });
    ImGui::PopID();
    DoDrawExpandedGUI(level + 1);
}

void REObstacleInstance::DoDrawExpandedGUI(int level) {
    if (!m_Expanded)
        return;
    // A row's click may queue the removal of its set; the list itself changes only later.
    const std::vector<std::shared_ptr<RECoinSetInstance>> coinSets = EditorCoinSets;
    // The copied shared pointers also keep each set alive until the loop ends.
    for (const std::shared_ptr<RECoinSetInstance>& coinSet : coinSets)
        coinSet->DoDrawGUIInHierarchy(level);
}

// Returning before BeginInspectorArea when there is no record keeps the begin and end calls
// paired.
bool REObstacleInstance::DoDrawInspectorWindow() {
    if (!Data)
        return false;
    DoDrawInspectorHeader("Obstacle Inspector");
    BeginInspectorArea(this, &m_InspectorScrollVector);

    DrawTypeDropdownWidget();
    DrawHitSoundDropdownWidget();
    DrawIdleSoundDropdownWidget();
    DrawAnimationOverrideDropDownWidget();

    // The checkbox edits a local copy, and the setter runs only when the row reports a change.
    bool linked = Data->LinkedObstacle();
    if (InspectorCheckboxRow("Linked Obstacle?", linked))
        Data->SetLinkedObstacle(linked);

    // The record acts only on a change.
    Data->SetActivationDistance(m_ActivationDistanceWidget.OnDraw());
    // These setters run on every frame the inspector is drawn. The fields must therefore already
    // hold the record's values, or an old number in a field would be written over the record.
    Data->SetRotationActivationDistance(m_RotationActivationDistanceWidget.OnDraw());
    Data->SetEnableAnimateActivationDistance(m_EnableAnimateActivationDistanceWidget.OnDraw());
    Data->SetSpeed(m_SpeedWidget.OnDraw());
    Data->SetRotationSpeed(m_RotationSpeedWidget.OnDraw());

    reui::Space(10.0f);
    REUtility::Label("Start/Mid/End Position:");
    // The row writes straight into the view's own flag, so no setter follows. The rotation lock
    // below works the same way.
    InspectorCheckboxRow("Lock Pos relative to start", relativePositionLocked);
    m_StartPositionWidget.OnDraw();
    m_MidPositionWidget.OnDraw();
    m_EndPositionWidget.OnDraw();

    reui::Space(10.0f);
    REUtility::Label("Start/Mid/End Rotation:");
    InspectorCheckboxRow("Lock Rot relative to start", relativeRotationLocked);
    m_StartRotationWidget.OnDraw();
    m_MidRotationWidget.OnDraw();
    m_EndRotationWidget.OnDraw();

    // The record keeps enable and disable exclusive.
    bool enable = Data->EnableOnActivationDistance();
    if (InspectorCheckboxRow("Enable On Activ. Dist.", enable))
        Data->SetEnableOnActivationDistance(enable);
    // Read only after the Enable row has been applied: if ticking that one cleared this flag, the
    // box already shows it in the same frame.
    bool disable = Data->DisableOnActivationDistance();
    if (InspectorCheckboxRow("Disable On Activ. Dist.", disable))
        Data->SetDisableOnActivationDistance(disable);
    bool animate = Data->AnimateOnActivationDistance();
    if (InspectorCheckboxRow("Animate On Activ. Dist.", animate))
        Data->SetAnimateOnActivationDistance(animate);

    reui::Space(8.0f);
    DrawButtonWidgets();
    return EndInspectorArea(&m_InspectorScrollVector);
}

void REObstacleInstance::DrawTypeDropdownWidget() {
    REUtility::Label("Type:");
    ImGui::SameLine();
    ZRObstacleType type{};
    if (!Picked(m_TypeDropDown, m_ObstacleTypeDropdownContent, Data->ObsType(), type))
        return;
    // The record changes before the event is raised, so that listeners who read it find the new
    // type.
    Data->SetObsType(type);
    // The tile's switches list the obstacles by kind.
    if (TileParent)
        TileParent->ObstacleAmountChanged.Raise();
}

void REObstacleInstance::DrawHitSoundDropdownWidget() {
    REUtility::Label("Hit Sound:");
    ImGui::SameLine();
    ObstacleHitSound sound{};
    // Unlike a new type, a new sound raises no event on the tile; the record's setter is all that
    // runs.
    if (Picked(m_HitSoundDropDown, m_HitSoundDropdownContent, Data->HitSound(), sound))
        Data->SetHitSound(sound);
}

void REObstacleInstance::DrawIdleSoundDropdownWidget() {
    REUtility::Label("Idle Sound:");
    ImGui::SameLine();
    ObstacleIdleSound sound{};
    if (Picked(m_IdleSoundDropDown, m_IdleSoundDropdownContent, Data->IdleSound(), sound))
        Data->SetIdleSound(sound);
}

void REObstacleInstance::DrawAnimationOverrideDropDownWidget() {
    REUtility::Label("Animation Override:");
    ImGui::SameLine();
    ObstacleAnimation animation{};
    if (Picked(m_AnimationOverrideDropDown, m_AnimationOverrideDropDownContent, Data->AnimationOverride(),
               animation))
        Data->SetAnimationOverride(animation);
}

void REObstacleInstance::DrawButtonWidgets() {
    if (reui::Button("Remove Obstacle from Tile") && TileParent)
        TileParent->RemoveFromTile(*this);
    if (reui::Button("Add Coin Set")) {
        if (REMain* editor = REMain::Instance) {
            // The record may be gone by the next step.
            std::weak_ptr<REObstacleData> record = Data;
            // Creation waits in the editor's queue instead of happening in the middle of drawing.
            // The operation captures the record weakly and not this view, so it neither keeps the
            // record alive nor depends on the view still existing.
            editor->PendingGUIOperations.push_back([record] {
                if (const std::shared_ptr<REObstacleData> obstacle = record.lock())
                    obstacle->CreateNewCoinSet();
            });
        }
    }
}

void REObstacleInstance::UpdateInspectorRect() {
    RETileInstance::UpdateInspectorRect();
}

} // namespace fq
