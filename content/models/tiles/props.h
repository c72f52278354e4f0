#pragma once
// Props several art sets share: trees, lamps, chevron warning signs.

#include "build.h"

namespace tiles {

// A broadleaf tree: a trunk and a few faceted crowns.
Mesh BroadTree(Color crown, uint32_t seed, float height = 4.5f);
// A tree for the back rows, seen only from afar: one crown on its trunk.
Mesh FarTree(Color crown, uint32_t seed, float height = 5.5f);
// A pine: stacked faceted cones.
Mesh Pine(uint32_t seed, float height = 6.0f);
// A board of yellow chevrons on a post-free panel, facing -z, centred on the origin.
// arrows: -1 left, +1 right, 0 both ways.
Mesh ChevronBoard(float width, float height, int arrows, Color board, Color arrow);
// A post with a small chevron sign at the roadside, facing -z.
Mesh TurnSign(int arrows);

} // namespace tiles
