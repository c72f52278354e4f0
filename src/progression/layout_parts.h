#pragma once
// Pieces that screens of progression share: the card that stands under the top bar, as tall as
// the screen allows (the inbox and the seasonal events), pictures placed by one anchor with the
// anchors they use, and the level star with its number.

#include "engine/core/math.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

namespace progression_layout {

inline const eng::Vec2 kTopLeft(0.0f, 0.0f), kTopRight(1.0f, 0.0f), kLeft(0.0f, 0.5f), kRight(1.0f, 0.5f),
    kCentre(0.5f, 0.5f), kTop(0.5f, 0.0f), kBottom(0.5f, 1.0f);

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

// The level icon filling `star`, and over it a number on one line, shrinking to fit inside
// `insets`.
eng::ui::Text& LevelStar(eng::Object& star, const std::string& number, float size, eng::Vec4 insets);

} // namespace progression_layout
} // namespace fq
