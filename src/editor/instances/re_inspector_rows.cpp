#include "editor/instances/re_inspector_rows.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "engine/ui/imgui/gui_items.h"

#include <imgui.h>
#include <string>

namespace fq {

bool InspectorCheckboxRow(std::string_view label, bool& value) {
    const float rowStart = ImGui::GetCursorPosX();
    REUtility::Label(label);
    ImGui::SameLine(rowStart + (RESettings::InspectorWidth - 30.0f) * reui::ScaleX());
    const std::string id = "##" + std::string(label);
    const bool changed = ImGui::Checkbox(id.c_str(), &value);
    eng::gui::NoteLastItem(label);
    return changed;
}

} // namespace fq
