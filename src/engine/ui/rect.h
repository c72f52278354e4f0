#pragma once
// An axis-aligned rectangle: top-left corner and size, y down.

#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    bool Overlaps(const Rect& o) const {
        return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y &&
               o.min.y < min.y + size.y;
    }
    Rect Intersect(const Rect& o) const {
        const Vec2 lo = glm::max(min, o.min);
        const Vec2 hi = glm::min(Max(), o.Max());
        return {lo, glm::max(hi - lo, Vec2(0.0f))};
    }
    Vec4 AsClip() const { return Vec4(min.x, min.y, size.x, size.y); }
    static Rect FromClip(Vec4 c) { return {Vec2(c.x, c.y), Vec2(c.z, c.w)}; }
    bool operator==(const Rect&) const = default;
};

// Layout space to window pixels: screen = origin + scale * p.
struct ScreenMap {
    Vec2 origin{0.0f};
    Vec2 scale{1.0f};
    Vec2 Apply(Vec2 p) const { return origin + scale * p; }
    Rect Apply(const Rect& r) const { return {Apply(r.min), r.size * scale}; }
    Vec2 Inverse(Vec2 s) const { return (s - origin) / scale; }
};

// A 2D affine map of window pixels: p -> x * p.x + y * p.y + t. Rotated interface elements
// draw through one; the identity leaves everything upright.
struct Affine2 {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 t{0.0f};

    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + t; }
    Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
    bool IsIdentity() const { return x == Vec2(1.0f, 0.0f) && y == Vec2(0.0f, 1.0f) && t == Vec2(0.0f); }
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    // This map after `first`.
    Affine2 operator*(const Affine2& first) const {
        return {ApplyVector(first.x), ApplyVector(first.y), Apply(first.t)};
    }
    // The linear part `m` (columns x, y) acting about `centre`.
    static Affine2 About(Vec2 centre, Vec2 mx, Vec2 my) {
        Affine2 a{mx, my, Vec2(0.0f)};
        a.t = centre - a.ApplyVector(centre);
        return a;
    }
    // The inverse; the identity when the map is degenerate (see Determinant).
    Affine2 Inverse() const {
        const float d = Determinant();
        if (std::abs(d) < 1e-8f)
            return {};
        const Vec2 ix(y.y / d, -x.y / d), iy(-y.x / d, x.x / d);
        Affine2 inv{ix, iy, Vec2(0.0f)};
        inv.t = -inv.ApplyVector(t);
        return inv;
    }
};

} // namespace eng::ui
