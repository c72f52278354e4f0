#pragma once
// The immediate-mode drawing under the older controls. Outside a scroll view each item gets a
// small borderless window of its own at its rectangle; inside one it is drawn in the view's
// window, shifted by the scroll. Texts scale with the screen (DrawingSettings). Every drawn item
// is noted for the driver under its label.

#include "editor/legacy/gui_control.h"
#include "engine/render/renderer.h"

#include <string>
#include <string_view>

namespace fq::legacy_gui {

// True when clicked with the left button this frame.
bool Button(const GUIRect& rect, std::string_view text, const GUIStyle& style, const void* id);
void Label(const GUIRect& rect, std::string_view text, const GUIStyle& style, const void* id);
void Texture(const GUIRect& rect, eng::TextureId texture, float alpha, const void* id);
// Opens a scrolled view over `rect` whose content is `view` large; returns the scroll after the
// user's wheel or drag. Items until EndScrollView are drawn inside it.
eng::Vec2 BeginScrollView(const GUIRect& rect, eng::Vec2 scroll, const GUIRect& view, const void* id);
void EndScrollView();
// The pointer, pixels from the top left.
eng::Vec2 MousePosition();

} // namespace fq::legacy_gui
