#include "engine/ui/imgui/gui_items.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace eng::gui {

namespace {
struct ItemFrames {
    std::vector<GuiItem> current;
    std::vector<GuiItem> last;
    std::vector<std::string> texts;
};
ItemFrames& Frames() {
    static ItemFrames frames;
    return frames;
}
} // namespace

std::string_view ShownLabel(std::string_view label) {
    const size_t hashes = label.find("##");
    return hashes == std::string_view::npos ? label : label.substr(0, hashes);
}

void NoteLastItem(std::string_view label, bool enabled) {
    if (!ImGui::GetCurrentContext() || !ImGui::GetCurrentWindowRead())
        return;
    GuiItem item;
    item.label = std::string(ShownLabel(label));
    item.window = ImGui::GetCurrentWindowRead()->Name;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    item.min = Vec2{min.x, min.y};
    item.max = Vec2{max.x, max.y};
    // Disabled by an enclosing BeginDisabled as well as by the caller.
    item.enabled = enabled && (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
    item.visible = ImGui::IsItemVisible();
    Frames().current.push_back(std::move(item));
}

const std::vector<GuiItem>& ItemsLastFrame() {
    return Frames().last;
}

const std::vector<std::string>& TextsLastFrame() {
    return Frames().texts;
}

void SwapItemFrames() {
    ItemFrames& frames = Frames();
    frames.last.swap(frames.current);
    frames.current.clear();
}

void SetTextsOfFrame(std::vector<std::string> texts) {
    Frames().texts = std::move(texts);
}

} // namespace eng::gui
