#pragma once
// What the immediate-mode interface showed in its last frame, item by item, so that a tool (the
// driver, a test) can find a button by its label and press it with real pointer events.
// Widgets note themselves right after they are drawn; the list is rebuilt every frame.

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng::gui {

struct GuiItem {
    std::string label;  // the text shown, without any "##id" suffix
    std::string window; // the window (panel) it was drawn in
    Vec2 min{0.0f};     // its rectangle in window pixels, from the top left
    Vec2 max{0.0f};
    bool enabled = true;
};

// Records the item that ImGui drew last under `label`. Call between a frame's start and its end.
void NoteLastItem(std::string_view label, bool enabled = true);

// The items noted in the last finished frame, in drawing order.
const std::vector<GuiItem>& ItemsLastFrame();

// Called by the interface layer: the frame's list becomes the last frame's, and a new one starts.
void SwapItemFrames();

} // namespace eng::gui
