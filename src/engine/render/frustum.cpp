/*
 * Culls boxes by turning a clip matrix into six planes and testing world-space boxes against them,
 * with TransformBounds carrying local boxes into world space.
 */
#include "engine/render/frustum.h"

#include <cmath>

namespace eng {

Frustum Frustum::FromMatrix(const Mat4& m) {
    // glm indexes by column, so a row takes one component from each. Clip x >= -w then reads
    // dot(r3 + r0, p) >= 0.
    auto row = [&](int i) { return Vec4{m[0][i], m[1][i], m[2][i], m[3][i]}; };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    Frustum f;
    f.planes[0] = r3 + r0; // left
    f.planes[1] = r3 - r0; // right
    f.planes[2] = r3 + r1; // bottom
    f.planes[3] = r3 - r1; // top
    f.planes[4] = r3 + r2; // near
    f.planes[5] = r3 - r2; // far
    for (Vec4& p : f.planes) {
        const float length = glm::length(Vec3(p));
        if (length > 0.0f)
            p /= length;
    }
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents();
    for (const Vec4& p : planes) {
        const Vec3 n{p};
        const float reach = std::abs(n.x) * extents.x + std::abs(n.y) * extents.y + std::abs(n.z) * extents.z;
        // Reach is the box's half-size along the normal: a centre at distance -2 with reach 3
        // gives 1 and stays.
        if (glm::dot(n, center) + p.w + reach < 0.0f)
            return false;
    }
    return true;
}

Bounds TransformBounds(const Bounds& local, const Mat4& world) {
    const Vec3 center = Vec3(world * Vec4(local.Center(), 1.0f));
    const Vec3 e = local.Extents();
    Vec3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(Vec3(world[axis])) * e[axis];
    return {center - extents, center + extents};
}

} // namespace eng
