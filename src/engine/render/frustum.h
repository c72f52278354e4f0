#pragma once
// A view volume as six planes, for culling boxes before they are drawn.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

struct Frustum {
    Vec4 planes[6]; // xyz inward normal, w offset: inside where dot(n, p) + w >= 0

    // The volume that the projection * view matrix `m` (clip z from -w to w) keeps.
    static Frustum FromMatrix(const Mat4& m);
    // True when the box may be seen (boxes near a corner may pass though just outside).
    bool Intersects(const Bounds& worldBox) const;
};

// The axis-aligned box around `local` once transformed by `world`.
Bounds TransformBounds(const Bounds& local, const Mat4& world);

} // namespace eng
