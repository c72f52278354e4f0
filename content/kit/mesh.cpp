/*
 * Builds triangle meshes from parametric shapes, and merges, recolours and compacts them. The
 * builders append vertices through AddVertex and pass their indices, with a rough outward
 * direction, to AddTriangle, which settles the winding so that no builder has to track corner
 * order. Sphere, Cylinder and Cone only supply a profile to Lathe, Box is a RoundedBox without
 * radius, and Transform and Mirrored go through Mesh::Add. RoundedBox, Lathe and Extrude emit
 * separate vertices per face or band, let Weld join the matching ones, then compute the bounds.
 * Weld renumbers vertices, so an index kept from before it is stale.
 */
#include "mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace kit {

namespace {

using eng::Vertex;

Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

// Appends a triangle whose front faces along `outward`, whatever order the corners come in.
void AddTriangle(eng::MeshData& d, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const Vec3 pa = d.vertices[a].position, pb = d.vertices[b].position, pc = d.vertices[c].position;
    // The cross product is twice the triangle's area in length, so the squared test below drops
    // slivers and collapsed quads, such as those at a sphere's poles. Builders therefore cannot
    // assume that each call adds three indices.
    const Vec3 n = Cross(pb - pa, pc - pa);
    if (glm::dot(n, n) < 1e-18f)
        return; // degenerate: nothing to draw
    // Only the sign of this dot product matters, so outward need not be unit length or exactly
    // perpendicular to the triangle.
    if (glm::dot(n, outward) < 0.0f)
        std::swap(b, c);
    d.indices.insert(d.indices.end(), {a, b, c});
}

// Returns the new vertex's index, which stays valid while vertices are only appended.
uint32_t AddVertex(eng::MeshData& d, Vec3 position, Vec3 normal, eng::Rgba8 color) {
    d.vertices.push_back(Vertex{position, eng::Normalized(normal), color, Vec2{0.0f}});
    return static_cast<uint32_t>(d.vertices.size() - 1);
}

// Grid coordinates along one axis of a rounded box: denser on the bevels.
std::vector<float> BevelCoords(float half, float radius, int segments) {
    std::vector<float> c;
    // Callers keep radius at or below half, so inner is never negative and the coordinates never
    // run backwards.
    const float inner = half - radius;
    if (radius <= 0.0f || segments <= 0)
        return {-half, half};
    // Cosine spacing runs from the outer face to the start of the flat part. With half 1, radius
    // 0.2 and 2 segments this gives -1, -0.941 and -0.8; the second loop mirrors them, for 2 *
    // (segments + 1) values in ascending order.
    for (int k = 0; k <= segments; ++k) {
        const float a = static_cast<float>(k) / static_cast<float>(segments) * eng::kPi * 0.5f;
        c.push_back(-inner - radius * std::cos(a));
    }
    for (int k = segments; k >= 0; --k) {
        const float a = static_cast<float>(k) / static_cast<float>(segments) * eng::kPi * 0.5f;
        c.push_back(inner + radius * std::cos(a));
    }
    // the two middle entries are -inner and +inner: one flat span between the bevels
    return c;
}

// Shoelace formula: positive for counter-clockwise outlines, negative for clockwise. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. The last point joins back to the first,
// so the outline must not rely on a repeated closing point.
float SignedArea(std::span<const Vec2> poly) {
    float a = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// Ear clipping of a simple polygon; returns index triples into `poly`.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> poly) {
    std::vector<std::array<uint32_t, 3>> tris;
    // The corners still to be cut, as indices into poly. Each clip removes one, so a simple
    // polygon of n corners yields n - 2 triangles.
    std::vector<uint32_t> idx(poly.size());
    for (uint32_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    const bool ccw = SignedArea(poly) > 0.0f;
    auto cross2 = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // A point is outside only when the three edge tests disagree in sign, so this works for either
    // winding, and a point exactly on an edge counts as inside and blocks the ear.
    auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        const float d1 = cross2(a, b, p), d2 = cross2(b, c, p), d3 = cross2(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        return !(neg && pos);
    };
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < 10000) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i],
                           ic = idx[(i + 1) % idx.size()];
            // An ear's tip must be convex, which means turning the same way as the whole outline.
            // Reflex and collinear corners are passed over; a collinear one can become clippable
            // once a neighbour has gone.
            const float turn = cross2(poly[ia], poly[ib], poly[ic]);
            if ((ccw && turn <= 0.0f) || (!ccw && turn >= 0.0f))
                continue;
            bool ear = true;
            for (uint32_t other : idx)
                if (other != ia && other != ib && other != ic &&
                    inside(poly[other], poly[ia], poly[ib], poly[ic])) {
                    ear = false;
                    break;
                }
            if (!ear)
                continue;
            // For a unit square starting at (0,0) the first ear is (3, 0, 1), which leaves corners
            // 1, 2 and 3 for the final triangle. The scan restarts after each clip because the
            // erase changes the neighbours.
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            break; // not a simple polygon: give what we have
    }
    if (idx.size() == 3)
        tris.push_back({idx[0], idx[1], idx[2]});
    return tris;
}

} // namespace

// ---- Mesh ----

Mesh& Mesh::Add(const Mesh& other, const Mat4& transform) {
    const glm::mat3 linear{transform};
    // Normals need the inverse transpose to stay perpendicular under uneven scale: with x doubled,
    // a normal along (1, 1, 0) becomes (0.5, 1, 0) before normalizing. The inverse exists only if
    // no axis is scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const bool mirrors = glm::determinant(linear) < 0.0f;
    // Must be read before any vertex is appended, since it is the offset that moves the other
    // mesh's indices past the ones already here.
    const uint32_t base = static_cast<uint32_t>(data.vertices.size());
    for (Vertex v : other.data.vertices) {
        v.position = Vec3{transform * eng::Vec4{v.position, 1.0f}};
        v.normal = eng::Normalized(normalMatrix * v.normal);
        data.vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < other.data.indices.size(); i += 3) {
        const uint32_t a = other.data.indices[i] + base, b = other.data.indices[i + 1] + base,
                       c = other.data.indices[i + 2] + base;
        // A mirroring transform reverses the apparent corner order, so two corners are swapped to
        // keep the front, as given by the cross product, on the outside.
        if (mirrors)
            data.indices.insert(data.indices.end(), {a, c, b});
        else
            data.indices.insert(data.indices.end(), {a, b, c});
    }
    data.ComputeBounds();
    return *this;
}

Mesh& Mesh::Add(const Mesh& other, Vec3 position, Quat rotation, Vec3 scale) {
    return Add(other, eng::Compose(position, rotation, scale));
}

// Adds this mesh to an empty one and takes the result, so the normals, winding and bounds are
// handled just as in Add.
Mesh& Mesh::Transform(const Mat4& transform) {
    Mesh moved;
    moved.Add(*this, transform);
    *this = std::move(moved);
    return *this;
}

Mesh& Mesh::Paint(Color color) {
    for (Vertex& v : data.vertices) {
        // The top byte is carried over from the vertex, so painting after an occlusion bake keeps
        // the baked values; the alpha of the given colour is ignored.
        const uint8_t alpha = static_cast<uint8_t>(v.color >> 24);
        v.color = (color.Packed() & 0x00FFFFFFu) | static_cast<eng::Rgba8>(alpha) << 24;
    }
    return *this;
}

Mesh& Mesh::GradeByHeight(float y0, float k0, float y1, float k1) {
    for (Vertex& v : data.vertices) {
        // Example: with y0 = 0, k0 = 0.5, y1 = 2 and k1 = 1, a vertex at y = 1 gets factor 0.75,
        // and a channel of 200 becomes 150. The factor multiplies the current colour, so repeated
        // calls compound.
        const float t = eng::InverseLerp(y0, y1, v.position.y);
        const float k = k0 + (k1 - k0) * t;
        auto scale = [&](int shift) {
            const float c = static_cast<float>((v.color >> shift) & 0xFF) * k;
            // Factors above 1 would spill into the next channel's bits without the clamp: 200 *
            // 1.5 is held at 255.
            return static_cast<eng::Rgba8>(std::clamp(std::lround(c), 0L, 255L)) << shift;
        };
        v.color = scale(0) | scale(8) | scale(16) | (v.color & 0xFF000000u);
    }
    return *this;
}

Mesh& Mesh::Weld() {
    // Vertices are compared as rounded integers, which gives equality and hash the same view.
    // Comparing the arrays one by one keeps padding bytes out of the result.
    struct Key {
        int32_t p[3];
        int16_t n[3];
        eng::Rgba8 c;
        bool operator==(const Key& o) const {
            return std::memcmp(p, o.p, sizeof p) == 0 && std::memcmp(n, o.n, sizeof n) == 0 && c == o.c;
        }
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            size_t h = 1469598103934665603ull;
            auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
            for (int i = 0; i < 3; ++i) {
                // Going through the unsigned type of the same width stops negative values from
                // sign-extending into the upper bits. A hash collision does no harm, as operator==
                // decides.
                mix(static_cast<uint64_t>(static_cast<uint32_t>(k.p[i])));
                mix(static_cast<uint64_t>(static_cast<uint16_t>(k.n[i])));
            }
            mix(k.c);
            return h;
        }
    };
    std::unordered_map<Key, uint32_t, Hash> seen;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> remap(data.vertices.size());
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        const Vertex& v = data.vertices[i];
        Key k{};
        for (int a = 0; a < 3; ++a) {
            // Positions snap to steps of 0.0001 and normals to 0.001, so 0.99996 and 1.00004 both
            // become 10000 and join. Two values on either side of a rounding boundary stay apart
            // however close they are.
            k.p[a] = static_cast<int32_t>(std::lround(v.position[a] * 10000.0f));
            k.n[a] = static_cast<int16_t>(std::lround(v.normal[a] * 1000.0f));
        }
        k.c = v.color;
        // The first vertex with a given key is kept and later ones map to its index. The index
        // list keeps its length and order, which Cylinder relies on to cut off its caps.
        auto [it, fresh] = seen.try_emplace(k, static_cast<uint32_t>(vertices.size()));
        if (fresh)
            vertices.push_back(v);
        remap[i] = it->second;
    }
    for (uint32_t& index : data.indices)
        index = remap[index];
    data.vertices = std::move(vertices);
    return *this;
}

// ---- shapes ----

Mesh RoundedBox(Vec3 size, float radius, Color color, int bevelSegments) {
    Mesh m;
    const Vec3 half = size * 0.5f;
    // The limit is the smallest half extent; beyond it the inner box would turn inside out and the
    // clamp below would get a minimum above its maximum.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - Vec3{radius};
    const eng::Rgba8 packed = color.Packed();
    std::array<std::vector<float>, 3> coords;
    for (int a = 0; a < 3; ++a)
        coords[a] = BevelCoords(half[a], radius, bevelSegments);

    for (int axis = 0; axis < 3; ++axis) {
        for (int sign : {1, -1}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 outward{0.0f};
            outward[axis] = static_cast<float>(sign);
            const auto& cu = coords[u];
            const auto& cv = coords[v];
            const uint32_t base = static_cast<uint32_t>(m.data.vertices.size());
            for (float fv : cv)
                for (float fu : cu) {
                    Vec3 p{0.0f};
                    p[axis] = static_cast<float>(sign) * half[axis];
                    p[u] = fu;
                    p[v] = fv;
                    // Each grid point is pulled onto a sphere of the given radius around its
                    // nearest point in the inner box. With half 1 and radius 0.2, an edge point at
                    // (1, 1) has its centre at (0.8, 0.8) and lands at about (0.941, 0.941). The
                    // neighbouring face computes the same place and normal, so Weld closes the
                    // seam.
                    const Vec3 c = glm::clamp(p, -inner, inner);
                    const Vec3 d = p - c;
                    Vec3 n = outward;
                    Vec3 pos = p;
                    if (radius > 0.0f && glm::dot(d, d) > 1e-12f) {
                        n = eng::Normalized(d);
                        pos = c + n * radius;
                    }
                    AddVertex(m.data, pos, n, packed);
                }
            const uint32_t nu = static_cast<uint32_t>(cu.size());
            for (uint32_t j = 0; j + 1 < cv.size(); ++j)
                for (uint32_t i = 0; i + 1 < nu; ++i) {
                    const uint32_t p00 = base + j * nu + i, p10 = p00 + 1, p01 = p00 + nu, p11 = p01 + 1;
                    AddTriangle(m.data, p00, p10, p11, outward);
                    AddTriangle(m.data, p00, p11, p01, outward);
                }
        }
    }
    m.Weld();
    m.data.ComputeBounds();
    return m;
}

// Without a radius each face is a single quad with its own flat normal, so welding leaves 24
// vertices and the edges stay sharp.
Mesh Box(Vec3 size, Color color) {
    return RoundedBox(size, 0.0f, color, 0);
}

Mesh Lathe(std::span<const Vec2> profile, int sides, Color color, bool smooth, float turn) {
    Mesh m;
    if (profile.size() < 2 || sides < 3)
        return m;
    const eng::Rgba8 packed = color.Packed();
    // Only a full turn gets caps. Its last column sits at the same place as the first apart from
    // rounding, and Weld joins the two.
    const bool closed = turn >= 0.999f;
    const int columns = closed ? sides : sides + 1;
    auto angle = [&](int j) {
        return turn * 2.0f * eng::kPi * static_cast<float>(j) / static_cast<float>(sides);
    };
    auto around = [&](Vec2 p, float a) { return Vec3{p.x * std::sin(a), p.y, p.x * std::cos(a)}; };
    // The profile's outward normal in the (radius, height) plane.
    auto profileNormal = [&](size_t i0, size_t i1) {
        // Turns the bottom-to-top segment a quarter clockwise: a vertical wall (0, h) gives (1,
        // 0), away from the axis. A profile listed from top to bottom would turn the surface
        // inside out.
        const Vec2 t = profile[i1] - profile[i0];
        return eng::Normalized(Vec2{t.y, -t.x});
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 n2 = profileNormal(i, i + 1);
        for (int j = 0; j < sides; ++j) {
            const float a0 = angle(j), a1 = angle(j + 1);
            const float am = (a0 + a1) * 0.5f;
            // The direction at the middle of the facet serves as its flat normal and, in smooth
            // mode too, as the side that AddTriangle orients to.
            const Vec3 faceOut = eng::Normalized(around(n2, am));
            Vec3 n00 = faceOut, n01 = faceOut, n10 = faceOut, n11 = faceOut;
            if (smooth) {
                // Smooth normals average the two segments that meet at a profile point, so the
                // bands above and below compute the same one and weld together. The first and last
                // points have just one segment to use.
                const Vec2 nLow = i > 0 ? eng::Normalized(profileNormal(i - 1, i) + n2) : n2;
                const Vec2 nHigh =
                    i + 2 < profile.size() ? eng::Normalized(profileNormal(i + 1, i + 2) + n2) : n2;
                n00 = around(nLow, a0);
                n01 = around(nLow, a1);
                n10 = around(nHigh, a0);
                n11 = around(nHigh, a1);
            }
            const uint32_t v00 = AddVertex(m.data, around(profile[i], a0), n00, packed);
            const uint32_t v01 = AddVertex(m.data, around(profile[i], a1), n01, packed);
            const uint32_t v10 = AddVertex(m.data, around(profile[i + 1], a0), n10, packed);
            const uint32_t v11 = AddVertex(m.data, around(profile[i + 1], a1), n11, packed);
            AddTriangle(m.data, v00, v01, v11, faceOut);
            AddTriangle(m.data, v00, v11, v10, faceOut);
        }
    }
    (void)columns;
    auto cap = [&](Vec2 p, float facing) {
        // A profile end on the axis is already closed by its pole, so it needs no disc.
        if (p.x <= 1e-6f || !closed)
            return;
        // The cap's own vertices carry a vertical normal, which keeps the rim a hard edge where it
        // meets the wall.
        const Vec3 out{0.0f, facing, 0.0f};
        const uint32_t centre = AddVertex(m.data, Vec3{0.0f, p.y, 0.0f}, out, packed);
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = AddVertex(m.data, around(p, angle(j)), out, packed);
            const uint32_t b = AddVertex(m.data, around(p, angle(j + 1)), out, packed);
            AddTriangle(m.data, centre, a, b, out);
        }
    };
    cap(profile.front(), -1.0f);
    cap(profile.back(), 1.0f);
    m.Weld();
    m.data.ComputeBounds();
    return m;
}

Mesh Sphere(float radius, Color color, int rings, int sides) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = -eng::kPi * 0.5f + eng::kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    // The cosine of a rounded quarter turn is not exactly zero. Forcing the ends onto the axis
    // makes the pole quads collapse to single triangles and keeps Lathe from adding tiny caps.
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    return Lathe(profile, sides, color, true);
}

Mesh Cylinder(float radius, float height, Color color, int sides, bool caps) {
    const Vec2 profile[] = {{radius, -height * 0.5f}, {radius, height * 0.5f}};
    Mesh m = Lathe(profile, sides, color, true);
    // With 12 sides the wall and the two caps take 72 indices each way, so cutting 6 * 12 leaves
    // exactly the wall.
    if (!caps) {
        // drop the two cap fans: they were added last, 3 * sides indices each
        m.data.indices.resize(m.data.indices.size() - static_cast<size_t>(6 * sides));
    }
    return m;
}

Mesh Cone(float radius, float height, Color color, int sides) {
    // The base lies at y = 0 rather than being centred as in Cylinder. The tip has radius zero, so
    // only the base gets a cap, and flat shading gives each side its own normal.
    const Vec2 profile[] = {{radius, 0.0f}, {0.0f, height}};
    return Lathe(profile, sides, color, false);
}

Mesh Extrude(std::span<const Vec2> outline, float depth, Color color) {
    Mesh m;
    if (outline.size() < 3)
        return m;
    const eng::Rgba8 packed = color.Packed();
    const float half = depth * 0.5f;
    const bool ccw = SignedArea(outline) > 0.0f;
    for (float side : {1.0f, -1.0f}) {
        const Vec3 out{0.0f, 0.0f, side};
        const uint32_t base = static_cast<uint32_t>(m.data.vertices.size());
        for (Vec2 p : outline)
            AddVertex(m.data, Vec3{p.x, p.y, side * half}, out, packed);
        // Both faces use the same index triples; AddTriangle reverses them for the face whose
        // direction disagrees.
        for (auto t : Triangulate(outline))
            AddTriangle(m.data, base + t[0], base + t[1], base + t[2], out);
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const Vec2 e = q - p;
        // For a counter-clockwise outline the edge turned clockwise points outward: the bottom
        // edge (1, 0) gives (0, -1). A clockwise outline needs the opposite sign, so either order
        // is accepted.
        Vec2 n2 = eng::Normalized(Vec2{e.y, -e.x});
        if (!ccw)
            n2 = -n2;
        const Vec3 out{n2.x, n2.y, 0.0f};
        const uint32_t a = AddVertex(m.data, Vec3{p.x, p.y, -half}, out, packed);
        const uint32_t b = AddVertex(m.data, Vec3{q.x, q.y, -half}, out, packed);
        const uint32_t c = AddVertex(m.data, Vec3{q.x, q.y, half}, out, packed);
        const uint32_t d = AddVertex(m.data, Vec3{p.x, p.y, half}, out, packed);
        AddTriangle(m.data, a, b, c, out);
        AddTriangle(m.data, a, c, d, out);
    }
    m.Weld();
    m.data.ComputeBounds();
    return m;
}

Mesh Tube(std::span<const Vec3> path, float radius, Color color, int sides, bool caps) {
    Mesh m;
    if (path.size() < 2 || sides < 3)
        return m;
    const eng::Rgba8 packed = color.Packed();
    // Frames by parallel transport, so the tube does not twist.
    std::vector<Vec3> tangents(path.size()), normals(path.size()), binormals(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // Inner points take the direction from their previous to their next neighbour, so a ring
        // at a bend lies midway between the two legs; the ends use their single segment.
        const Vec3 a = path[i > 0 ? i - 1 : 0], b = path[std::min(i + 1, path.size() - 1)];
        tangents[i] = eng::Normalized(b - a);
    }
    // The seed must not be parallel to the tangent, or the cross product vanishes. Paths starting
    // within about 26 degrees of vertical use the right axis instead.
    Vec3 seed = std::abs(tangents[0].y) < 0.9f ? eng::kUp : eng::kRight;
    normals[0] = eng::Normalized(Cross(tangents[0], seed));
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 b = Cross(tangents[i - 1], tangents[i]);
        Vec3 n = normals[i - 1];
        // Where the direction does not change there is no rotation axis, so the previous normal
        // carries on unchanged.
        if (glm::length(b) > 1e-6f) {
            // Rounding can push the dot product of two unit vectors just past 1, where acos would
            // return NaN.
            const float angle = std::acos(std::clamp(glm::dot(tangents[i - 1], tangents[i]), -1.0f, 1.0f));
            n = glm::angleAxis(angle, eng::Normalized(b)) * n;
        }
        normals[i] = eng::Normalized(n);
    }
    for (size_t i = 0; i < path.size(); ++i)
        binormals[i] = Cross(tangents[i], normals[i]);
    std::vector<uint32_t> ring;
    for (size_t i = 0; i < path.size(); ++i)
        for (int j = 0; j < sides; ++j) {
            const float a = 2.0f * eng::kPi * static_cast<float>(j) / static_cast<float>(sides);
            const Vec3 dir = normals[i] * std::cos(a) + binormals[i] * std::sin(a);
            ring.push_back(AddVertex(m.data, path[i] + dir * radius, dir, packed));
        }
    const uint32_t s = static_cast<uint32_t>(sides);
    for (uint32_t i = 0; i + 1 < path.size(); ++i)
        for (uint32_t j = 0; j < s; ++j) {
            // Ring i starts at i * s, and the modulo joins its last side to its first. The sides
            // share these vertices from the start, so no Weld is needed here.
            const uint32_t a = ring[i * s + j], b = ring[i * s + (j + 1) % s],
                           c = ring[(i + 1) * s + (j + 1) % s], d = ring[(i + 1) * s + j];
            const Vec3 out = m.data.vertices[a].normal + m.data.vertices[c].normal;
            AddTriangle(m.data, a, b, c, out);
            AddTriangle(m.data, a, c, d, out);
        }
    if (caps)
        for (size_t end : {size_t{0}, path.size() - 1}) {
            const Vec3 out = end == 0 ? -tangents[0] : tangents.back();
            const uint32_t centre = AddVertex(m.data, path[end], out, packed);
            // The rim repeats the ring's positions with the cap's flat normal, because reusing the
            // ring's vertices would shade the end as if it were round.
            std::vector<uint32_t> rim;
            for (uint32_t j = 0; j < s; ++j)
                rim.push_back(AddVertex(m.data, m.data.vertices[ring[end * s + j]].position, out, packed));
            for (uint32_t j = 0; j < s; ++j)
                AddTriangle(m.data, centre, rim[j], rim[(j + 1) % s], out);
        }
    m.data.ComputeBounds();
    return m;
}

Mesh Mirrored(const Mesh& mesh, int axis) {
    Vec3 scale{1.0f};
    // An axis outside 0 to 2 falls back to the nearest valid one. The negative scale makes the
    // determinant negative, which is what tells Add to reverse the triangles.
    scale[std::clamp(axis, 0, 2)] = -1.0f;
    Mesh m;
    m.Add(mesh, Vec3{0.0f}, Quat{1, 0, 0, 0}, scale);
    return m;
}

} // namespace kit
