/*
 * Gathers a tile's ground, slopes and walls as box colliders beside one merged mesh, then writes
 * both into a model. Build makes its own builder and hands it to BuildInto, which hangs the mesh
 * on a root node and gives each collider a child node whose extras carry shape, tag and layer. The
 * free functions shape, shade and place the meshes that go into a tile, and they keep no state
 * between calls.
 */
#include "build.h"

#include "engine/io/assets/node_extras.h"
#include "tiles.h"

#include <cmath>

namespace tiles {

void Tile::Ground(float x0, float x1, float z0, float z1, float top, const char* tag) {
    const float depth = 0.5f;
    colliders.push_back({Vec3{(x0 + x1) * 0.5f, top - depth * 0.5f, (z0 + z1) * 0.5f}, Quat{1, 0, 0, 0},
                         Vec3{x1 - x0, depth, z1 - z0}, tag, kGroundLayer});
}

void Tile::Slope(float x0, float x1, float z0, float y0, float z1, float y1, const char* tag) {
    const float depth = 0.5f;
    const float run = z1 - z0, rise = y1 - y0;
    const float length = std::sqrt(run * run + rise * rise);
    // Turn about x so that the slab's +z follows the slope.
    Quat q = glm::angleAxis(std::atan2(rise, run), Vec3{1, 0, 0});
    // A positive turn about x tips +z downwards, so a climb needs the opposite sign. With run 4
    // and rise 3 the first quaternion sends +z to (0, -0.6, 0.8); its y disagrees with the rise,
    // so the angle is negated.
    if ((q * Vec3{0, 0, 1}).y * rise < 0.0f)
        q = glm::angleAxis(-std::atan2(rise, run), Vec3{1, 0, 0});
    const Vec3 up = q * Vec3{0, 1, 0};
    const Vec3 middle{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f};
    // The middle lies on the walking surface, so the box sinks half its depth along its own tilted
    // normal, not straight down.
    colliders.push_back({middle - up * (depth * 0.5f), q, Vec3{x1 - x0, depth, length}, tag, kGroundLayer});
}

void Tile::Wall(Vec3 centre, Vec3 size) {
    colliders.push_back({centre, Quat{1, 0, 0, 0}, size, "Wall", kWallLayer});
}

namespace {

// Triangles of no area (the tips of cones, the poles of spheres) draw nothing.
void DropDegenerate(Mesh& mesh) {
    std::vector<uint32_t> kept;
    const auto& v = mesh.data.vertices;
    const auto& idx = mesh.data.indices;
    kept.reserve(idx.size());
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // The cross product's length is twice the triangle's area.
        if (glm::length(glm::cross(b - a, c - a)) > 1e-7f)
            kept.insert(kept.end(), {idx[i], idx[i + 1], idx[i + 2]});
    }
    mesh.data.indices = std::move(kept);
}

} // namespace

eng::Model Tile::Build() const {
    kit::ModelBuilder m;
    BuildInto(m);
    return m.Take();
}

int Tile::BuildInto(kit::ModelBuilder& m) const {
    const int root = m.Node("tile");
    // Works on a copy, because this method is const and the tile can be built again.
    Mesh merged = mesh;
    DropDegenerate(merged);
    merged.data.ComputeBounds();
    m.Attach(root, merged);
    int index = 0;
    for (const BoxCollider& c : colliders) {
        // One counter runs across the tags, giving distinct names such as Ground0, Wall1, Ground2.
        const int node = m.Node(c.tag + std::to_string(index++), root, c.position, c.rotation);
        eng::NodeExtras extras;
        eng::ColliderDesc desc;
        desc.shape = eng::ColliderShape::Box;
        desc.size = c.size;
        desc.trigger = c.trigger;
        extras.collider = desc;
        extras.tag = c.tag;
        extras.layer = c.layer;
        m.Extras(node, eng::FormatNodeExtras(extras));
    }
    return root;
}

float Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result can reach 0 but stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

Mesh Faceted(const Mesh& mesh) {
    Mesh out;
    const auto& v = mesh.data.vertices;
    const auto& idx = mesh.data.indices;
    out.data.vertices.reserve(idx.size());
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const eng::Vertex& a = v[idx[i]];
        const eng::Vertex& b = v[idx[i + 1]];
        const eng::Vertex& c = v[idx[i + 2]];
        const Vec3 n = eng::Normalized(glm::cross(b.position - a.position, c.position - a.position));
        for (const eng::Vertex* p : {&a, &b, &c}) {
            eng::Vertex copy = *p;
            copy.normal = n;
            out.data.indices.push_back(static_cast<uint32_t>(out.data.vertices.size()));
            out.data.vertices.push_back(copy);
        }
    }
    out.data.ComputeBounds();
    return out;
}

Mesh Blob(float radius, Color color, uint32_t seed, float lumpiness, int rings, int sides) {
    Mesh m = kit::Sphere(radius, color, rings, sides);
    for (eng::Vertex& vertex : m.data.vertices) {
        // The push depends only on where the vertex is, so welded copies move together.
        const Vec3 p = vertex.position / radius;
        const float h =
            std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f + static_cast<float>(seed) * 1.618f);
        // The fractional part, less a half and doubled, lies in -1..1, so a lumpiness of 0.18
        // scales the radius by 0.82 to 1.18.
        const float k = 1.0f + lumpiness * (h * 43758.5453f - std::floor(h * 43758.5453f) - 0.5f) * 2.0f;
        vertex.position *= k;
    }
    // The push leaves the sphere's normals out of date; Faceted computes new ones.
    return Faceted(m);
}

Mesh Quad(float x0, float x1, float z0, float z1, float y, Color color) {
    Mesh m;
    const eng::Rgba8 c = color.Packed();
    const Vec3 up{0, 1, 0};
    auto add = [&](float x, float z) {
        eng::Vertex v;
        v.position = {x, y, z};
        v.normal = up;
        v.color = c;
        m.data.vertices.push_back(v);
    };
    add(x0, z0);
    add(x0, z1);
    add(x1, z1);
    add(x1, z0);
    // Fronts up: cross(b - a, c - a) must point to +y.
    const Vec3 n = glm::cross(Vec3{0, 0, z1 - z0}, Vec3{x1 - x0, 0, z1 - z0});
    // n.y is the product of the x and z spans, so a range given backwards on one axis flips the
    // winding.
    if (n.y > 0.0f)
        m.data.indices = {0, 1, 2, 0, 2, 3};
    else
        m.data.indices = {0, 2, 1, 0, 3, 2};
    m.data.ComputeBounds();
    return m;
}

// Grades the caller's mesh in place and returns that same mesh.
Mesh& Foot(Mesh& mesh, float y0, float y1) {
    return mesh.GradeByHeight(y0, 0.78f, y1, 1.0f);
}

Mesh Baked(Mesh mesh, float voxel) {
    kit::OcclusionSettings s;
    s.voxelSize = voxel;
    s.reach = 0.7f;
    s.directions = 16;
    kit::BakeOcclusion(mesh, s);
    return mesh;
}

// Columns are the frame's axes, so a local (2, 0, 5) lands at origin + 2 * side + 5 * along.
eng::Mat4 Frame::Matrix() const {
    eng::Mat4 m{1.0f};
    m[0] = glm::vec4(side, 0.0f);
    m[1] = glm::vec4(0.0f, 1.0f, 0.0f, 0.0f);
    m[2] = glm::vec4(along, 0.0f);
    m[3] = glm::vec4(origin, 1.0f);
    return m;
}

void Place(Mesh& into, const Mesh& piece, const Frame& frame) {
    into.Add(piece, frame.Matrix());
}

} // namespace tiles
