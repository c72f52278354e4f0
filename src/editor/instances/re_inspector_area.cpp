#include "editor/instances/re_inspector_area.h"

#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/instances/re_tile_instance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <imgui.h>
#include <string>

namespace fq {

namespace {

eng::Vec2 VirtualScreen() {
    if (REMain* editor = REMain::Instance)
        return editor->VirtualScreenSize();
    return {REMain::originalWidth, REMain::originalHeight};
}

eng::Vec2 Scale() {
    return {REMain::guiScale.x > 0.0f ? REMain::guiScale.x : 1.0f,
            REMain::guiScale.y > 0.0f ? REMain::guiScale.y : 1.0f};
}

} // namespace

eng::ui::Rect REStandardInspectorRect() {
    const eng::Vec2 screen = VirtualScreen();
    const float height = RESettings::InspectorHeight - RESettings::WindowHeaderHeight;
    return {{screen.x - RESettings::HierarchyWidth - RESettings::InspectorWidth,
             screen.y - RESettings::InspectorHeight + RESettings::WindowHeaderHeight},
            {RESettings::InspectorWidth, height}};
}

eng::ui::Rect REInitialInspectorRect() {
    const eng::Vec2 screen = VirtualScreen();
    const float height = RESettings::InspectorHeight - RESettings::WindowHeaderHeight;
    return {{screen.x - RESettings::HierarchyWidth - RESettings::InspectorWidth, screen.y - height},
            {RESettings::InspectorWidth, height}};
}

void BeginInspectorArea(const REBaseInstance& owner, const eng::ui::Rect& rect, std::string_view name) {
    const eng::Vec2 s = Scale();
    ImGui::SetNextWindowPos(ImVec2(rect.min.x * s.x, rect.min.y * s.y));
    ImGui::SetNextWindowSize(ImVec2(rect.size.x * s.x, rect.size.y * s.y));
    const std::string id =
        std::string("##") + std::string(name) + std::to_string(reinterpret_cast<uintptr_t>(&owner));
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings;
    ImGui::Begin(id.c_str(), nullptr, kFlags);
}

void EndInspectorArea(eng::Vec2& scroll) {
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::End();
}

int REFieldCount(float value) {
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

bool REPointerInside(const eng::ui::Rect& rect) {
    if (!ImGui::GetCurrentContext())
        return false;
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const eng::Vec2 s = Scale();
    return rect.Contains({mouse.x / s.x, mouse.y / s.y});
}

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
    const std::string id = "##Inspector" + std::to_string(reinterpret_cast<uintptr_t>(owner));
    // The window keeps its own scroll position between frames; the object's copy follows it.
    ImGui::Begin(id.c_str(), nullptr, flags);
}

bool EndInspectorArea(eng::Vec2* scroll) {
    if (scroll)
        scroll->y = ImGui::GetScrollY();
    ImGui::End();
    const eng::ui::Rect rect = RETileInstance::InspectorRect();
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const eng::Vec3 scale = REMain::guiScale;
    return rect.Contains({mouse.x / scale.x, mouse.y / scale.y});
}

} // namespace fq
