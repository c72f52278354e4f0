#include "editor/instances/re_inspector_rows.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"
#include "engine/ui/imgui/gui_items.h"

#include <algorithm>
#include <imgui.h>
#include <string>

namespace fq {

bool InspectorCheckboxRow(std::string_view label, bool& value) {
    REUtility::Label(label);
    // The box at the row's right end, inside the inspector's scroll bar when it shows one.
    const float labelEnd =
        ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + ImGui::GetStyle().ItemSpacing.x;
    ImGui::SameLine(std::max(labelEnd, ImGui::GetWindowContentRegionMax().x - ImGui::GetFrameHeight()));
    const std::string id = "##" + std::string(label);
    const bool changed = ImGui::Checkbox(id.c_str(), &value);
    eng::gui::NoteLastItem(label);
    return changed;
}

} // namespace fq
