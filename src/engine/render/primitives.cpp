/*
 * Builds vertex and index lists for a rounded box, a sphere and a cylinder. Each shape lays out
 * rows or rings of vertices first and then joins neighbours into triangles that run clockwise seen
 * from outside. Vertices are repeated wherever a normal or a texture coordinate has to differ at
 * the same place, as at the seam of a sphere or the rim of a cylinder. The bounds are computed
 * last, once the vertices are in place.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Adds the quad a b c d (clockwise seen from the front) as two triangles.
void Quad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

} // namespace

MeshData MakeBevelBox(Vec3 size, float bevel, Rgba8 color, int bevelSteps) {
    MeshData mesh;
    // The lower limit keeps a side of zero from dividing by zero in the texture coordinates below.
    const Vec3 half = glm::max(size * 0.5f, Vec3{1e-4f});
    // For a size of (2, 1, 1) and a bevel of 0.8, half is (1, 0.5, 0.5), so b becomes 0.5 and the
    // inner box shrinks to (0.5, 0, 0): a line along x with rounding all round it.
    const float b = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - Vec3{b};
    const int steps = b > 0.0f ? std::max(bevelSteps, 1) : 0;

    // Grid positions along one axis of a face: the flat part's two edges, and within each
    // bevel half of the quarter turn (the neighbouring face makes the other half), spaced
    // evenly in angle once pushed out onto the rounding.
    auto axisStops = [&](float h, float in) {
        // With h = 0.5, b = 0.1 and three steps, in is 0.4 and the stops are about -0.5, -0.458,
        // -0.427, -0.4 and the same four mirrored. That gives 8 by 8 vertices and 49 quads a face.
        // The outermost tangent is 1, so the grid ends exactly halfway round the edge, where the
        // next face takes over.
        std::vector<float> stops;
        for (int i = steps; i >= 1; --i)
            stops.push_back(-in - b * std::tan(static_cast<float>(i) / static_cast<float>(steps) * kPi * 0.25f));
        stops.push_back(-in);
        // When the flat part has no width its two edges fall together, and a second stop would add
        // a strip of empty quads.
        if (in > 1e-6f)
            stops.push_back(in);
        for (int i = 1; i <= steps; ++i)
            stops.push_back(in + b * std::tan(static_cast<float>(i) / static_cast<float>(steps) * kPi * 0.25f));
        (void)h;
        return stops;
    };

    struct Face {
        int normalAxis;
        float sign;
        int uAxis;
        int vAxis;
    };
    // u x v points along the normal, so (u0,v0) (u0,v1) (u1,v1) is clockwise seen from outside.
    const Face faces[] = {{0, 1.0f, 1, 2}, {0, -1.0f, 2, 1}, {1, 1.0f, 2, 0},
                          {1, -1.0f, 0, 2}, {2, 1.0f, 0, 1}, {2, -1.0f, 1, 0}};
    for (const Face& f : faces) {
        const std::vector<float> us = axisStops(half[f.uAxis], inner[f.uAxis]);
        const std::vector<float> vs = axisStops(half[f.vAxis], inner[f.vAxis]);
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (float v : vs) {
            for (float u : us) {
                Vec3 q{0.0f};
                q[f.normalAxis] = f.sign * half[f.normalAxis];
                q[f.uAxis] = u;
                q[f.vAxis] = v;
                // The nearest point of the inner box is the centre of the rounding: the direction
                // from it to the grid point is the normal, and the surface lies b along it. Over
                // the flat part this points straight out of the face.
                const Vec3 core = glm::clamp(q, -inner, inner);
                Vec3 n = Normalized(q - core);
                // Without a bevel the grid point lies on the inner box itself and there is no
                // direction to take, so the face's own normal is used.
                if (n == Vec3{0.0f})
                    n[f.normalAxis] = f.sign;
                Vertex vertex;
                vertex.position = core + n * b;
                vertex.normal = n;
                vertex.color = color;
                // Taken from the flat grid before rounding, so each face spans 0 to 1 in both
                // directions.
                vertex.uv = {(u + half[f.uAxis]) / (2.0f * half[f.uAxis]), (v + half[f.vAxis]) / (2.0f * half[f.vAxis])};
                mesh.vertices.push_back(vertex);
            }
        }
        const auto nu = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < nu; ++i) {
                const uint32_t a = base + j * nu + i;
                Quad(mesh, a, a + nu, a + nu + 1, a + 1);
            }
    }
    mesh.ComputeBounds();
    return mesh;
}

MeshData MakeSphere(float radius, Rgba8 color, int segments, int rings) {
    MeshData mesh;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings); // 0 at the top
        // The last column repeats the first position with u = 1 instead of 0; sharing the vertices
        // would squeeze the whole texture backwards into the last segment. With 24 segments and 12
        // rings this makes 25 * 13 = 325 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float around = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n{std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around)};
            Vertex v;
            v.position = n * radius;
            v.normal = n;
            v.color = color;
            v.uv = {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)};
            mesh.vertices.push_back(v);
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * row + s;
            // Going round turns +z towards +x; from outside that is clockwise with "down" first.
            Quad(mesh, a, a + 1, a + row + 1, a + row);
        }
    mesh.ComputeBounds();
    return mesh;
}

MeshData MakeCylinder(float radius, float height, Rgba8 color, int segments) {
    MeshData mesh;
    segments = std::max(segments, 3);
    const float top = height * 0.5f;
    auto vertex = [&](Vec3 p, Vec3 n, Vec2 uv) {
        Vertex v;
        v.position = p;
        v.normal = n;
        v.color = color;
        v.uv = uv;
        mesh.vertices.push_back(v);
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    };
    // Each column adds its top vertex and then its bottom one, so column s sits at indices 2s and
    // 2s + 1. The quads below depend on that order and on the sides being added before the caps.
    for (int s = 0; s <= segments; ++s) {
        const float around = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 n{std::sin(around), 0.0f, std::cos(around)};
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        vertex(n * radius + Vec3{0.0f, top, 0.0f}, n, {u, 0.0f});
        vertex(n * radius - Vec3{0.0f, top, 0.0f}, n, {u, 1.0f});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = s * 2;
        Quad(mesh, a, a + 2, a + 3, a + 1);
    }
    // The caps need vertices of their own, because their normals point up or down while those of
    // the side point outwards.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? top : -top;
        const Vec3 n{0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f};
        const uint32_t center = vertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float around = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 d{std::sin(around), 0.0f, std::cos(around)};
            vertex(d * radius + Vec3{0.0f, y, 0.0f}, n, {0.5f + d.x * 0.5f, 0.5f - d.z * 0.5f});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // The rim runs from +z towards +x, which is anticlockwise seen from above and
            // clockwise from below, so the top cap swaps its two rim vertices.
            const uint32_t a = center + 1 + s;
            if (cap == 0)
                mesh.indices.insert(mesh.indices.end(), {center, a + 1, a});
            else
                mesh.indices.insert(mesh.indices.end(), {center, a, a + 1});
        }
    }
    mesh.ComputeBounds();
    return mesh;
}

} // namespace eng
