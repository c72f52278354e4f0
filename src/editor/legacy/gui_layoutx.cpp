/*
 * Draws one row per item and turns mouse presses on a row into a new selection or a callback.
 */
#include "editor/legacy/gui_layoutx.h"

#include "engine/ui/imgui/gui_items.h"

#include <imgui.h>

namespace fq {

int GUILayoutx::SelectionList(int selected, const std::vector<std::string>& items,
                              const DoubleClickCallback& callback) {
    for (size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index as id keeps rows with equal texts apart.
        ImGui::PushID(index);
        ImGui::Selectable(items[i].c_str(), index == selected);
        eng::gui::NoteLastItem(items[i]);
        if (ImGui::IsItemHovered()) {
            for (int button = 0; button < 3; ++button) {
                // The second press of a double click also counts as a click, so this test comes
                // first to leave the selection alone.
                if (ImGui::IsMouseDoubleClicked(button)) {
                    if (callback)
                        callback(index);
                } else if (ImGui::IsMouseClicked(button)) {
                    selected = index;
                }
            }
        }
        ImGui::PopID();
    }
    return selected;
}

} // namespace fq
