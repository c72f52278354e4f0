// The dynamic switch's hierarchy row and inspector.
#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_dynamic_switch_instance.h"
#include "editor/instances/re_inspector_area.h"
#include "editor/instances/re_leaf_row.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_dynamic_switch_data.h"
#include "editor/model/re_obstacle_data.h"
#include "editor/model/re_tile_data.h"
#include "engine/scene/object.h"

#include <imgui.h>

namespace fq {

void REDynamicSwitchInstance::DoDrawGUIInHierarchy(int level) {
    DrawLeafHierarchyRow(*this, level);
}

bool REDynamicSwitchInstance::DoDrawInspectorWindow() {
    if (!Data)
        return false;
    DoDrawInspectorHeader("Dynamic Switch Inspector");
    BeginInspectorArea(this, &m_InspectorScrollVector);
    DrawLinkedObstacleDropdownWidget();
    REUtility::Label("Position:");
    m_PositionWidget.OnDraw();
    REUtility::Label("Rotation:");
    m_RotationWidget.OnDraw();
    reui::Space(8.0f);
    DrawButtonWidgets();
    return EndInspectorArea(&m_InspectorScrollVector);
}

void REDynamicSwitchInstance::DrawLinkedObstacleDropdownWidget() {
    REUtility::Label("Linked Obstacle:");
    if (!TileParent || !TileParent->data() || TileParent->data()->Obstacles.empty())
        return;
    // The shared list may have been built by a switch of another tile: this switch shows and
    // links the obstacles of its own tile.
    const std::vector<std::shared_ptr<REObstacleData>>& obstacles = TileParent->data()->Obstacles;
    UpdateObstacleList();
    ImGui::SameLine();
    // The record changes its link without telling its views (an obstacle before it was removed):
    // the dropdown shows what the record holds, so that only a pick writes it.
    m_ObstacleToLinkDropdown.SetSelectedItemIndex(Data->LinkedObstacleIndex());
    const int picked = m_ObstacleToLinkDropdown.List(m_ObstacleToLinkDropdownContent);
    if (picked == Data->LinkedObstacleIndex() || picked < 0 ||
        static_cast<size_t>(picked) >= obstacles.size())
        return;
    // The obstacle linked before keeps its flag: another switch may still set it off.
    obstacles[static_cast<size_t>(picked)]->SetLinkedObstacle(true);
    Data->SetLinkedObstacleIndex(picked);
}

void REDynamicSwitchInstance::DrawButtonWidgets() {
    if (reui::Button("Remove DynamicSwitch from Tile") && TileParent)
        TileParent->RemoveFromTile(*this);
}

} // namespace fq
