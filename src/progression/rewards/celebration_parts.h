#pragma once
// Layout parts shared by the screens that celebrate a reward: the level-up and item-unlocked
// popups, the gun choice, the new best score, the crate opening and its card reveal. Each is
// built from the theme's widgets.

#include <string>

namespace eng {
class Object;
namespace ui {
class Text;
class UiResources;
} // namespace ui
} // namespace eng

namespace fq {

// The rays backdrop over the whole panel, turning about a point `centreY` (0 top .. 1 bottom) down.
void RaysPanel(eng::Object& panel, eng::ui::UiResources* resources, float centreY);

// A label on one line that shrinks to fit its box, down to under half its size.
eng::ui::Text& FitLabel(eng::Object& parent, const std::string& text, float size);

} // namespace fq
