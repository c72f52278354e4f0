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
    std::string window; // the window (panel) it was drawn in; for a scroll view, the panel
    Vec2 min{0.0f};     // its rectangle in window pixels, from the top left
    Vec2 max{0.0f};
    bool enabled = true;
    bool visible = true; // false when its window's clipping hid it
};

// Records the item that ImGui drew last under `label`. Call between a frame's start and its end.
void NoteLastItem(std::string_view label, bool enabled = true);

// The items noted in the last finished frame, in drawing order.
const std::vector<GuiItem>& ItemsLastFrame();

// The window (by its name) that a press at `point` would reach now: the front-most one there
// that takes the pointer; empty over none.
std::string WindowAt(Vec2 point);

// The lines of text the interface showed in the last finished frame, top to bottom per window:
// labels, button texts, field contents and drop-down choices, items on one row joined by three
// blanks; nothing that does not show (no marks around controls, no tick-box states).
const std::vector<std::string>& TextsLastFrame();

// The label as shown: `label` without its "##id" part.
std::string_view ShownLabel(std::string_view label);

// Called by the interface layer: the frame's lists become the last frame's, and new ones start.
void SwapItemFrames();
void SetTextsOfFrame(std::vector<std::string> texts);
// The texts of a frame are gathered from ImGui's own text log, one window at a time (the log
// stops at each window's end; the next noted item starts it again). Begin after NewFrame, end
// before Render.
void BeginTextCapture();
std::vector<std::string> EndTextCapture();

} // namespace eng::gui
