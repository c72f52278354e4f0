/*
 * Builds outlines as point lists and turns outlines or profiles into meshes by extruding or
 * lathing them. The outline functions return corners in counter-clockwise order, ready for Slab or
 * Decal. Slab and LatheZ make their shape along the kit's own axis, then rotate it and recompute
 * the bounds to match; RodZ goes through LatheZ. Decal relies on FromTo to face a surface normal.
 * Nothing is shared between calls, and only Flip changes the mesh it is given.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace items {

Quat FromTo(Vec3 from, Vec3 to) {
    const float d = glm::dot(from, to);
    // For opposite directions both 1 + d and the cross product vanish, leaving nothing to
    // normalise, so a half turn about a perpendicular axis is used.
    if (d < -0.9999f) {
        const Vec3 axis =
            std::abs(from.x) < 0.9f ? glm::cross(from, Vec3{1, 0, 0}) : glm::cross(from, Vec3{0, 1, 0});
        return glm::angleAxis(eng::kPi, eng::Normalized(axis));
    }
    const Vec3 c = glm::cross(from, to);
    // Adding 1 to the cosine halves the angle, as a quaternion needs: +z to +x gives (1, 0, 1, 0),
    // normalised to 90 degrees about y.
    return glm::normalize(Quat{1.0f + d, c.x, c.y, c.z});
}

Mesh Slab(const std::vector<Vec2>& outline, float thickness, Color color) {
    // Extrude works in x/y with depth along z; a quarter turn about x puts the outline's y on z
    // and the depth on y.
    Mesh m = kit::Extrude(outline, thickness, color);
    m.Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f}));
    m.data.ComputeBounds();
    return m;
}

std::vector<Vec2> DeckOutline(float width, float length, float noseRound, float tailRound, float taper,
                              int arcSteps) {
    const float hw = width * 0.5f, hl = length * 0.5f;
    const float noseHalf = hw * (1.0f - std::clamp(taper, 0.0f, 0.6f));
    // The floor of 0.002 keeps a square corner from collapsing to a repeated point.
    const float rn = std::max(noseHalf * std::clamp(noseRound, 0.0f, 1.0f), 0.002f);
    const float rt = std::max(hw * std::clamp(tailRound, 0.0f, 1.0f), 0.002f);
    // Four corner arcs, counter-clockwise in (x, z): nose right, nose left, tail left, tail right.
    const Vec2 centres[] = {
        {noseHalf - rn, hl - rn}, {-(noseHalf - rn), hl - rn}, {-(hw - rt), -hl + rt}, {hw - rt, -hl + rt}};
    const float radii[] = {rn, rn, rt, rt};
    std::vector<Vec2> pts;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= arcSteps; ++k) {
            // Corner c sweeps quadrant c, so `centres` must keep its order; `arcSteps` must be at
            // least 1.
            const float a = (static_cast<float>(c) + static_cast<float>(k) / static_cast<float>(arcSteps)) *
                            eng::kPi * 0.5f;
            const Vec2 p = centres[c] + radii[c] * Vec2{std::cos(a), std::sin(a)};
            // Fully rounded ends make neighbouring arcs meet at one point; the repeat would add a
            // zero-length edge.
            if (pts.empty() || glm::length(p - pts.back()) > 1e-4f)
                pts.push_back(p);
        }
    if (pts.size() > 2 && glm::length(pts.front() - pts.back()) < 1e-4f)
        pts.pop_back();
    return pts;
}

std::vector<Vec2> Polygon(int sides, float r, float start, Vec2 centre) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        const float a = start + 2.0f * eng::kPi * static_cast<float>(i) / static_cast<float>(sides);
        pts.push_back(centre + Vec2{r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> Star(int points, float outer, float inner, float start) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a =
            start + eng::kPi * 0.5f + eng::kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

Mesh Ellipsoid(Vec3 radii, Color color, int rings, int sides) {
    Mesh s = kit::Sphere(1.0f, color, rings, sides);
    s.Transform(eng::Compose(Vec3{0.0f}, kNoTurn, radii));
    s.data.ComputeBounds();
    return s;
}

Mesh RodZ(float r0, float r1, float length, Color color, int sides) {
    std::vector<Vec2> profile{{0.0f, 0.0f}, {r0, 0.0f}, {r1, length}, {0.0f, length}};
    // A cone's tip already lies on the axis, so the closing point would repeat it.
    if (r1 <= 1e-5f)
        profile.pop_back();
    return LatheZ(profile, sides, color, false);
}

Mesh LatheZ(const std::vector<Vec2>& profile, int sides, Color color, bool smooth) {
    Mesh m = kit::Lathe(profile, sides, color, smooth);
    m.Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f}));
    m.data.ComputeBounds();
    return m;
}

Mesh Decal(const std::vector<Vec2>& outline, float thickness, Color color, Vec3 at, Vec3 normal, float spin) {
    Mesh d = kit::Extrude(outline, thickness, color);
    // The spin applies first, in the outline's own plane, and so ends up about the normal.
    const Quat turn = FromTo(Vec3{0, 0, 1}, eng::Normalized(normal)) * eng::EulerDegrees(0, 0, spin);
    Mesh out;
    out.Add(d, at + eng::Normalized(normal) * (thickness * 0.5f), turn);
    return out;
}

Mesh& Flip(Mesh& mesh) {
    auto& idx = mesh.data.indices;
    // Writing the test as i + 2 avoids unsigned wrap-around on an empty mesh.
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        std::swap(idx[i + 1], idx[i + 2]);
    for (auto& v : mesh.data.vertices)
        v.normal = -v.normal;
    return mesh;
}

} // namespace items
