#pragma once
// The controls of the editor's interface over ImGui. Sizes and gaps are in the interface's
// virtual units (a 1280 x 800 reference screen): each helper multiplies them by the interface
// scale. Every control notes itself for the driver (engine/ui/imgui/gui_items.h).

#include "editor/core/re_gui_style.h"
#include "engine/core/math.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace fq::reui {

// Virtual units to pixels along x and along y.
float ScaleX();
float ScaleY();
eng::Vec2 ToPixels(eng::Vec2 virtualSize);

// A button acting on the left mouse button only (the editor's rule for its buttons); a zero
// width or height fits the label. `style` colours its text.
bool Button(std::string_view label, eng::Vec2 size = eng::Vec2(0.0f), const REGUIStyle* style = nullptr);
// A button acting on any of the three mouse buttons: the window's close "X" and the few
// destructive buttons that never asked which button was used.
bool AnyButton(std::string_view label, eng::Vec2 size = eng::Vec2(0.0f), const REGUIStyle* style = nullptr);
// A tick box; returns true when the click changed `value`.
// `noteAs` names the box for tools where its label alone would not tell rows apart.
bool Toggle(std::string_view label, bool& value, std::string_view noteAs = {});
// A one-line text area `width` units wide (0: the rest of the row); `id` must be unique in its window.
// Returns true while the text changes.
bool TextArea(std::string_view id, std::string& text, float width);
// `text` as it fits `width` pixels in the current font: whole when it does, else cut at a
// character boundary and ended with "..." (only "..." when not even one character fits).
std::string FitText(std::string_view text, float width);
// Starts a new row when an item `width` pixels wide would run past the window's edge on this one
// (after a SameLine); an item at the start of a row stays there.
void FitOnRow(float width);
// Whether each of `labels` fits a button of an equal share of the rest of the row.
bool LabelsFitShares(std::initializer_list<std::string_view> labels);
// The width, in virtual units, of one of `count` controls that share the rest of the row.
float RowShare(int count);
// A vertical gap.
void Space(float units);

} // namespace fq::reui
