#pragma once
// The row of ability stars that the item screen, the shop's offers and the reward screens show:
// per place a grey star with a gold one over it; the gold ones up to the item's rating and the
// grey ones up to its most are shown.

#include "engine/core/handle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {
class Object;
} // namespace eng

namespace fq {

struct StarRow {
    std::vector<eng::Ref<eng::Object>> filled, backs, empty;
};
struct StarRowLook {
    float size = 44.0f;          // each star, pixels
    float gap = 6.0f;            // between stars, pixels
    uint32_t back = 0xFFD6C8C4u; // the background star, packed as the renderer packs colours (#c4c8d6)
    // Under each place a smaller empty slot, which shows where the grey star is hidden.
    bool emptySlots = true;
    // Places a row; the rest go on in rows below, the rows centred together on the holder.
    int perRow = 6;
};
inline constexpr int kStarPlaces = 6;

// Six star places in a holder "Stars" made under `parent`, centred across it, `top` pixels below
// its top edge.
StarRow Stars(eng::Object& parent, float top, const StarRowLook& look);
// Six star places in a holder the caller has made and placed, from its left edge and centred
// on its height (in rows of `perRow`).
StarRow StarPlaces(eng::Object& holder, const StarRowLook& look);

// Shows the first `stars` gold stars and the first `maxStars` grey ones.
void ShowStars(std::span<const eng::Ref<eng::Object>> filled, std::span<const eng::Ref<eng::Object>> backs,
               int stars, int maxStars);

} // namespace fq
