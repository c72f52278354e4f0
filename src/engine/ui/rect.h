#pragma once
// An axis-aligned rectangle: top-left corner and size, y down.

#include "engine/core/math.h"

#include <algorithm>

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

} // namespace eng::ui
