#pragma once
// Shapes the item recipes share: flat slabs from outlines, stripes laid on a surface, coarse
// ellipsoids and small helpers for placing pieces.

#include "kit/model_builder.h"

#include <vector>

namespace items {

using kit::Color;
using kit::Mesh;
using kit::Quat;
using kit::Vec2;
using kit::Vec3;

inline constexpr Quat kNoTurn{1, 0, 0, 0};

// The turn that carries direction `from` onto `to` (both unit length).
Quat FromTo(Vec3 from, Vec3 to);
// A flat slab: `outline` is (x, z) counter-clockwise seen from above, `thickness` along y,
// centred on y = 0.
Mesh Slab(const std::vector<Vec2>& outline, float thickness, Color color);
// A board-like outline: `width` across x, `length` along z, ends rounded by `noseRound` and
// `tailRound` (0 square .. 1 a full half circle), the nose narrowed by `taper` (0 .. 0.6).
std::vector<Vec2> DeckOutline(float width, float length, float noseRound, float tailRound, float taper,
                              int arcSteps = 5);
// A regular polygon (x, z) of `sides`, radius `r`, first corner at angle `start` radians.
std::vector<Vec2> Polygon(int sides, float r, float start = 0.0f, Vec2 centre = {0, 0});
// A star of `points` with outer radius `outer` and inner radius `inner`.
std::vector<Vec2> Star(int points, float outer, float inner, float start = 0.0f);
Mesh Ellipsoid(Vec3 radii, Color color, int rings = 6, int sides = 10);
// A cylinder (or cone when r1 != r0) along +z from z = 0 to z = length.
Mesh RodZ(float r0, float r1, float length, Color color, int sides = 10);
// A lathe profile turned to run along +z (profile x = radius, y = distance along z).
Mesh LatheZ(const std::vector<Vec2>& profile, int sides, Color color, bool smooth = true);
// A thin decal (flat piece of `outline`, in its own x/y plane) laid on a surface at `at` facing
// `normal`, turned `spin` degrees about the normal.
Mesh Decal(const std::vector<Vec2>& outline, float thickness, Color color, Vec3 at, Vec3 normal,
           float spin = 0.0f);
// Reverses every triangle (for inner surfaces).
Mesh& Flip(Mesh& mesh);

} // namespace items
