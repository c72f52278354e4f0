/*
 * Links an editor object to the live editor: it asks whether the object is selected and draws the
 * header from which its inspector is closed. Selecting and unselecting don't happen during the
 * call. Both go as closures into PendingGUIOperations, and each looks up REMain::Instance again
 * and locks a weak pointer when it runs, so it does nothing if the editor or the object is gone by
 * then.
 */
#include "editor/core/re_base_instance.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "engine/ui/imgui/gui_items.h"

#include <imgui.h>
#include <string>

namespace fq {

bool REBaseInstance::IsSelectedInHierarchy() const {
    return REMain::Instance && REMain::Instance->IsObjectSelected(this);
}

void REBaseInstance::DoOnClickedInHeirarchy() {
    REMain* editor = REMain::Instance;
    if (!editor)
        return;
    // The object may be gone by the next step.
    std::weak_ptr<REBaseInstance> self = weak_from_this();
    editor->PendingGUIOperations.push_back([self] {
        if (REMain* live = REMain::Instance)
            if (auto obj = self.lock())
                live->SetSelectedHeirarchyObject(obj);
    });
}

void REBaseInstance::DoDrawInspectorHeader(std::string_view inspectorName) {
    // Just left of the hierarchy column, 700 units above the bottom edge.
    REMain* editor = REMain::Instance;
    if (!editor)
        return;
    // Positions and sizes are worked out in virtual units and multiplied by the interface scale
    // only as they are handed to ImGui.
    const eng::Vec2 screen = editor->VirtualScreenSize();
    const float scale = REMain::guiScale.x;
    const float left = screen.x - RESettings::HierarchyWidth - RESettings::InspectorWidth;
    const float top = screen.y - RESettings::InspectorHeight;
    ImGui::SetNextWindowPos(ImVec2(left * scale, top * REMain::guiScale.y));
    ImGui::SetNextWindowSize(
        ImVec2(RESettings::InspectorWidth * scale, RESettings::WindowHeaderHeight * REMain::guiScale.y));
    // ImGui tells windows apart by name, so the object's address keeps the headers of two objects
    // with the same title separate.
    const std::string id = "##InspectorHeader" + std::to_string(reinterpret_cast<uintptr_t>(this));
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar;
    if (ImGui::Begin(id.c_str(), nullptr, kFlags)) {
        REUtility::Label(inspectorName, RESettings::LabelSelectedStyle());
        // The offset counts from the window's left edge, so the 24-unit button ends one
        // WindowPadding short of the right edge.
        ImGui::SameLine(ImGui::GetWindowWidth() - 24.0f * scale - ImGui::GetStyle().WindowPadding.x);
        const bool pressed = ImGui::Button("_##InspectorClose", ImVec2(24.0f * scale, 0.0f));
        eng::gui::NoteLastItem("_");
        // A plain button answers the left mouse button only; the queued action closes the
        // inspector by unselecting.
        if (pressed) {
            std::weak_ptr<REBaseInstance> self = weak_from_this();
            editor->PendingGUIOperations.push_back([self] {
                if (REMain* live = REMain::Instance)
                    if (auto obj = self.lock())
                        live->UnselectObjectIfSelected(obj);
            });
        }
    }
    // ImGui requires End even when Begin returned false, so it stays outside the if.
    ImGui::End();
}

} // namespace fq
