#pragma once
// The hierarchy row of an object without children (power-ups, coins, coin sets and curves): an indent of 20
// units per level and the name, in the selected-label style while selected, that selects the object when any
// mouse button goes down on it. No expand toggle.

#include "engine/core/math.h"

#include <string>

namespace fq {

class REBaseInstance;

void DrawLeafHierarchyRow(REBaseInstance& object, int level);

// A position as the rows name it: "(0.00, 0.50, 12.00)", two decimals, halves away from zero.
std::string REPositionRowText(eng::Vec3 position);

} // namespace fq
