/*
 * Draws the row in immediate mode on a single line, left to right, and only records a click on the
 * name while doing so. The object's handler runs last, when the ID and colour stacks are back as
 * the row found them, so whatever the handler does can't unbalance them.
 */
#include "editor/instances/re_hierarchy_row.h"

#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "engine/ui/imgui/gui_items.h"

#include <imgui.h>
#include <string>

namespace fq {

void DrawHierarchyRow(REBaseInstance& object, int level) {
    const float scale = REMain::guiScale.x;
    ImGui::PushID(&object);
    if (level > 0) {
        // With 20 units per level, level 2 at a scale of 1.5 indents by 2 * 20 * 1.5 = 60 pixels.
        ImGui::Dummy(ImVec2(static_cast<float>(level) * RESettings::HeirarchyTabSize * scale, 0.0f));
        ImGui::SameLine(0.0f, 0.0f);
    }
    const char* toggle = object.m_Expanded ? "-" : "+";
    if (ImGui::Button(toggle, ImVec2(20.0f * scale, 20.0f * REMain::guiScale.y)))
        object.m_Expanded = !object.m_Expanded;
    eng::gui::NoteLastItem(toggle);
    ImGui::SameLine();
    const std::string name = object.DoGetHeirarchyName();
    // Read once, so that the colour push and its pop further down take the same branch.
    const bool selected = object.IsSelectedInHierarchy();
    if (selected)
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.0f, 1.0f, 0.0f, 1.0f));
    // A long name is shortened to the column's width; tools still find the row by its name.
    const std::string shown = reui::FitText(name, ImGui::GetContentRegionAvail().x);
    // The part after ## counts for the ID but isn't shown: an object named "+" still differs from
    // its toggle.
    ImGui::Selectable((shown + "##row").c_str(), false, ImGuiSelectableFlags_AllowItemOverlap);
    const bool clicked = ImGui::IsItemHovered() && (ImGui::IsMouseClicked(ImGuiMouseButton_Left) ||
                                                    ImGui::IsMouseClicked(ImGuiMouseButton_Right) ||
                                                    ImGui::IsMouseClicked(ImGuiMouseButton_Middle));
    eng::gui::NoteLastItem(name);
    if (selected)
        ImGui::PopStyleColor();
    ImGui::PopID();
    if (clicked)
        object.DoOnClickedInHeirarchy();
}

} // namespace fq
