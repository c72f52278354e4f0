#pragma once
// Layout parts shared by the screens that celebrate a reward: the level-up and item-unlocked
// popups, the gun choice, the new best score, the crate opening and its card reveal. Each is
// built from the theme's widgets.

#include "engine/core/handle.h"

#include <cstdint>
#include <string>
#include <vector>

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

// A row of six star places, centred at `top` below the parent's top edge: per place a background
// and a filled star over it, and under both, when `emptySlots` is set, a smaller empty slot.
struct StarRow {
    std::vector<eng::Ref<eng::Object>> filled, backs, empty;
};
struct StarRowLook {
    float size = 44.0f;          // each star, pixels
    float gap = 6.0f;            // between stars, pixels
    uint32_t back = 0xFFD6C8C4u; // the background star, packed as the renderer packs colours (#c4c8d6)
    bool emptySlots = true;
};
StarRow Stars(eng::Object& parent, float top, const StarRowLook& look);

} // namespace fq
