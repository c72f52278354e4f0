/*
 * Draws buttons, labels and pictures between BeginItem and EndItem, which open and close a window
 * for the item unless a scroll view is open. Both look at the stack of scroll views to decide, so
 * it must not change between them. The stack outlives the frame, so each BeginScrollView needs its
 * EndScrollView.
 */
#include "editor/legacy/legacy_gui_draw.h"

#include "engine/ui/imgui/gui_items.h"
#include "services/utility/drawing_settings.h"

#include <cstdint>
#include <fmt/format.h>
#include <imgui.h>
#include <vector>

namespace fq::legacy_gui {

namespace {

constexpr ImGuiWindowFlags kItemWindow = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

constexpr float kWheelPixels = 40.0f; // scroll of one wheel notch

// The origin is the screen point where the content's 0, 0 lies when nothing is scrolled.
struct ScrollState {
    ImVec2 origin;
    ImVec2 scroll;
};
std::vector<ScrollState> scrollStack; // open scroll views, innermost last

// ImGui knows a window by its name, so the pointer must stay the same from frame to frame and
// differ between items.
std::string WindowId(const void* id) {
    return fmt::format("##legacy{}", reinterpret_cast<std::uintptr_t>(id));
}

ImVec4 Colour(eng::Vec4 c) {
    return ImVec4(c.r, c.g, c.b, c.a);
}

// Places the cursor at the item's rectangle, in its own window when no scroll view is open.
// Returns false when the item's window is collapsed away.
bool BeginItem(const GUIRect& rect, const void* id) {
    if (!scrollStack.empty()) {
        const ScrollState& state = scrollStack.back();
        // With an origin of y 100 and a scroll of 200, an item at y 250 lands at 150.
        ImGui::SetCursorScreenPos(
            ImVec2(state.origin.x + rect.x - state.scroll.x, state.origin.y + rect.y - state.scroll.y));
        return true;
    }
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    const bool open = ImGui::Begin(WindowId(id).c_str(), nullptr, kItemWindow);
    // Begin has already taken these values for the window, so they are popped before any content
    // is drawn.
    ImGui::PopStyleVar(2);
    ImGui::SetWindowFontScale(DrawingSettings::ScaleMultiplier());
    return open;
}

void EndItem() {
    // ImGui wants an End for every Begin, even one that returned false, so callers run this
    // outside their check.
    if (scrollStack.empty())
        ImGui::End();
}

} // namespace

bool Button(const GUIRect& rect, std::string_view text, const GUIStyle& style, const void* id) {
    bool clicked = false;
    if (BeginItem(rect, id)) {
        // The background is optional, so the pushes are counted; popping another number would
        // unbalance ImGui's colour stack.
        int colours = 0;
        if (style.background.a > 0.0f) {
            ImGui::PushStyleColor(ImGuiCol_Button, Colour(style.background));
            ++colours;
        }
        ImGui::PushStyleColor(ImGuiCol_Text, Colour(style.textColour));
        ++colours;
        // ImGui shows only what stands before the ##; the pointer after it keeps buttons with
        // equal texts apart in a shared window.
        const std::string label = fmt::format("{}##b{}", text, reinterpret_cast<std::uintptr_t>(id));
        clicked = ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height));
        eng::gui::NoteLastItem(text);
        ImGui::PopStyleColor(colours);
    }
    EndItem();
    return clicked;
}

void Label(const GUIRect& rect, std::string_view text, const GUIStyle& style, const void* id) {
    if (BeginItem(rect, id)) {
        ImGui::PushStyleColor(ImGuiCol_Text, Colour(style.textColour));
        // The wrap position is counted from the window's left edge, so the cursor's own x is added
        // to the width.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + rect.width);
        // Both ends are passed because a string_view need not end in a null.
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
    }
    EndItem();
}

void Texture(const GUIRect& rect, eng::TextureId texture, float alpha, const void* id) {
    if (BeginItem(rect, id)) {
        // The interface layer hands our renderer's texture ids through as ImGui's.
        ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)),
                     ImVec2(rect.width, rect.height), ImVec2(0, 0), ImVec2(1, 1), ImVec4(1, 1, 1, alpha));
    }
    EndItem();
}

eng::Vec2 BeginScrollView(const GUIRect& rect, eng::Vec2 scroll, const GUIRect& view, const void* id) {
    // The view scrolls itself: the window only clips, and the wheel moves the scroll directly.
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(WindowId(id).c_str(), nullptr, kItemWindow);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(DrawingSettings::ScaleMultiplier());
    // A notch up lowers the scroll, say from 100 to 60. No limit is applied here; that is left to
    // the caller.
    if (ImGui::IsWindowHovered())
        scroll.y -= ImGui::GetIO().MouseWheel * kWheelPixels;
    // Pushed after the wheel is applied, so the items of this frame already use the returned
    // scroll.
    scrollStack.push_back({ImVec2(rect.x + view.x, rect.y + view.y), ImVec2(scroll.x, scroll.y)});
    return scroll;
}

void EndScrollView() {
    // Without an open view, End would close a window that was not opened here.
    if (scrollStack.empty())
        return;
    scrollStack.pop_back();
    ImGui::End();
}

eng::Vec2 MousePosition() {
    const ImVec2 p = ImGui::GetIO().MousePos;
    return eng::Vec2(p.x, p.y);
}

} // namespace fq::legacy_gui
