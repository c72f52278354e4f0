#pragma once
// The menus' backdrop: blue sun rays fanning from a point above the middle, lighter near it and
// deep blue at the edges. Small pictures of it scale up well.

#include "engine/core/image.h"

namespace eng::ui::theme {

// `centreY` is where the rays meet, as a share of the height from the top.
eng::Image RaysBackdrop(int width, int height, float centreY = 0.22f);

} // namespace eng::ui::theme
