/*
 * Opens and closes the ImGui window that inspectors draw their widgets in. The rectangle is kept
 * in unscaled units, multiplied by the GUI scale to place the window and divided out again to test
 * the pointer.
 */
#include "editor/instances/re_inspector_area.h"

#include "editor/core/re_main.h"
#include "editor/instances/re_tile_instance.h"

#include <imgui.h>
#include <string>

namespace fq {

void BeginInspectorArea(const void* owner, eng::Vec2* scroll) {
    const eng::ui::Rect rect = RETileInstance::InspectorRect();
    const eng::Vec3 scale = REMain::guiScale;
    ImGui::SetNextWindowPos(ImVec2(rect.min.x * scale.x, rect.min.y * scale.y));
    ImGui::SetNextWindowSize(ImVec2(rect.size.x * scale.x, rect.size.y * scale.y));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings;
    if (!scroll)
        flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    // The owner's address keeps the ID, and with it ImGui's scroll state, separate for two objects
    // alive together.
    const std::string id = "##Inspector" + std::to_string(reinterpret_cast<uintptr_t>(owner));
    // The window keeps its own scroll position between frames; the object's copy follows it.
    ImGui::Begin(id.c_str(), nullptr, flags);
}

bool EndInspectorArea(eng::Vec2* scroll) {
    // Read before End, while this window is still the current one.
    if (scroll)
        scroll->y = ImGui::GetScrollY();
    ImGui::End();
    const eng::ui::Rect rect = RETileInstance::InspectorRect();
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const eng::Vec3 scale = REMain::guiScale;
    // At a scale of 2, a pointer at pixel 600 is tested as 300.
    return rect.Contains({mouse.x / scale.x, mouse.y / scale.y});
}

} // namespace fq
