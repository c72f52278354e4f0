#pragma once
// The pieces of the screens whose card stands under the top bar, as tall as the screen allows
// (the inbox and the seasonal events): the screen's panel, that card, and pictures placed by one
// anchor, with the anchors they use.

#include "engine/core/math.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Image;
} // namespace ui
} // namespace eng

namespace fq {

class IMenu;
struct MenuWorld;

namespace card_window {

inline const eng::Vec2 kTopLeft(0.0f, 0.0f), kTopRight(1.0f, 0.0f), kLeft(0.0f, 0.5f), kRight(1.0f, 0.5f),
    kCentre(0.5f, 0.5f), kTop(0.5f, 0.0f), kBottom(0.5f, 1.0f);

// The screen's panel under its holder (the object that carries the screen), shown with the top
// bar; the screen is set up for it.
eng::Object& ScreenPanel(eng::Object& holder, IMenu& screen, MenuWorld& world);

struct Window {
    eng::Object* window = nullptr;
    eng::Object* card = nullptr; // fills the window
};
// A window named `name` under the top bar and clear of the screen's bottom edge, `width` wide on
// wide screens too, with its card.
Window CardWindow(eng::Object& panel, const char* name, float width);

// An icon that keeps its aspect in a square of `size`, anchored and pivoted at `anchor`.
eng::ui::Image& Picture(eng::Object& parent, const std::string& svg, eng::Vec2 anchor, eng::Vec2 position,
                        float size);

} // namespace card_window
} // namespace fq
