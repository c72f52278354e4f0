/*
 * Draws a row as an indent and a text label, and formats a position for use in such a name. Since
 * a label isn't a button, the click is taken from a mouse-down check on the item just drawn, and
 * the object's handler runs after the ID is popped.
 */
#include "editor/instances/re_leaf_row.h"

#include "editor/core/re_base_instance.h"
#include "editor/core/re_gui_controls.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/model/re_json_parsing.h"

#include <imgui.h>
#include <string>

namespace fq {

void DrawLeafHierarchyRow(REBaseInstance& object, int level) {
    ImGui::PushID(&object);
    if (level > 0) {
        ImGui::Dummy(ImVec2(static_cast<float>(level) * RESettings::HeirarchyTabSize * reui::ScaleX(), 0.0f));
        ImGui::SameLine(0.0f, 0.0f);
    }
    const std::string name = object.DoGetHeirarchyName();
    ImGui::PushTextWrapPos(0.0f); // a long name wraps at the column's edge
    if (object.IsSelectedInHierarchy())
        REUtility::Label(name, RESettings::LabelSelectedStyle());
    else
        REUtility::Label(name);
    ImGui::PopTextWrapPos();
    // The label notes itself for the driver.
    bool clicked = false;
    // Must directly follow the label: another item drawn in between would become the one that is
    // tested.
    REUtility::CheckLastGUIObjectMouseDown([&] { clicked = true; });
    ImGui::PopID();
    if (clicked)
        object.DoOnClickedInHeirarchy();
}

std::string REPositionRowText(eng::Vec3 position) {
    return "(" + REJSONParsing::TwoDecimalText(position.x) + ", " +
           REJSONParsing::TwoDecimalText(position.y) + ", " + REJSONParsing::TwoDecimalText(position.z) + ")";
}

} // namespace fq
