#pragma once
// Small pieces the play-test screens' layouts share, composed from the theme's widgets.

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text_layout.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Image;
class Slider;
class Text;
} // namespace ui
} // namespace eng

namespace fq::playtest {

inline constexpr eng::Vec2 kTop{0.5f, 0.0f}, kBottom{0.5f, 1.0f}, kCentre{0.5f, 0.5f}, kTopLeft{0.0f, 0.0f},
    kTopRight{1.0f, 0.0f}, kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};

// A label placed at an anchor of its parent; it shrinks to fit its box.
eng::ui::Text& PlacedLabel(eng::Object& parent, const std::string& text, float size, eng::Vec2 anchor,
                           eng::Vec2 position, eng::Vec2 box,
                           eng::ui::HAlign align = eng::ui::HAlign::Center);
// A bar that shows a share and takes no touch: a track with a fill of `color`.
eng::ui::Slider& DisplayBar(eng::Object& parent, const char* name, eng::Rgba8 color, float height);
// A full-screen colour that also takes the touches behind it.
eng::ui::Image& Backdrop(eng::Object& parent, const char* name, eng::Rgba8 color);

} // namespace fq::playtest
