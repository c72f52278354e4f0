#include "editor/core/gui_popup.h"

#include "engine/ui/imgui/gui_items.h"

#include <imgui.h>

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
            const bool picked = ImGui::Selectable(items[i].c_str(), static_cast<int>(i) == selectedItemIndex);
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
        const bool clicked = ImGui::Button((shown + "##GUIPopup").c_str());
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
