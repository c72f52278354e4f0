#include "editor/core/gui_popup.h"

#include "editor/core/re_gui_controls.h"
#include "engine/ui/imgui/gui_items.h"

#include <imgui.h>
#include <string>

namespace fq {

int GUIPopup::List(const std::vector<std::string>& items) {
    return List({}, items, {}, {});
}

int GUIPopup::List(const eng::ui::Rect& /*box*/, const std::vector<std::string>& items,
                   const REGUIStyle& /*boxStyle*/, const REGUIStyle& listStyle) {
    ImGui::PushID(this);
    // 1. The open list: one item per row; picking one closes the list.
    if (current == this) {
        const eng::Vec4 c = listStyle.textColor;
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.x, c.y, c.z, c.w));
        for (size_t i = 0; i < items.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            // A long item is shortened to the window's width; tools know it by its whole text.
            const std::string fitted = reui::FitText(items[i], ImGui::GetContentRegionAvail().x);
            const bool picked = ImGui::Selectable(fitted.c_str(), static_cast<int>(i) == selectedItemIndex);
            eng::gui::NoteLastItem(items[i]);
            ImGui::PopID();
            if (picked) {
                selectedItemIndex = static_cast<int32_t>(i);
                current = nullptr;
            }
        }
        ImGui::PopStyleColor();
    }
    // 2. Any release of a mouse button, wherever it is, closes the list.
    for (int button = 0; button < 3; ++button)
        if (ImGui::IsMouseReleased(button))
            current = nullptr;
    // 3. The closed drop-down: a button showing the selected item.
    if (current != this) {
        const bool inRange = selectedItemIndex >= 0 && static_cast<size_t>(selectedItemIndex) < items.size();
        const std::string shown = inRange ? items[static_cast<size_t>(selectedItemIndex)] : std::string();
        // Below its label when the row has no room for it, and never past the window's edge.
        const float padding = ImGui::GetStyle().FramePadding.x * 2.0f;
        reui::FitOnRow(ImGui::CalcTextSize(shown.c_str()).x + padding);
        const std::string fitted = reui::FitText(shown, ImGui::GetContentRegionAvail().x - padding);
        const bool clicked = ImGui::Button((fitted + "##GUIPopup").c_str());
        eng::gui::NoteLastItem(shown);
        if (clicked) {
            if (isClicked) {
                isClicked = false;
            } else {
                current = this;
                isClicked = true;
            }
        }
    }
    // 4. Open exactly while current.
    isVisible = current == this;
    if (!isVisible)
        isClicked = false;
    ImGui::PopID();
    return selectedItemIndex;
}

} // namespace fq
