#pragma once
// The menus' backdrop: blue sun rays fanning from a point above the middle, lighter near it and
// deep blue at the edges. Small pictures of it scale up well.

#include "engine/core/image.h"

namespace eng::ui::theme {

// `centreY` is where the rays meet, as a share of the height from the top.
eng::Image RaysBackdrop(int width, int height, float centreY = 0.22f);

// A soft white glow of `size` by `size` texels fading out from the middle, where its alpha is
// `peakAlpha` (0..255); an image's colour tints it.
eng::Image GlowSpot(int size, float peakAlpha);

} // namespace eng::ui::theme
