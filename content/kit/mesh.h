#pragma once
// The model kit: a mesh under construction and the shapes every recipe is made of.
// Conventions: metres, left-handed, y up, +z is a model's front. A triangle's front is the side
// that cross(b - a, c - a) points to. Vertex alpha holds baked occlusion (1 = open sky).

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "palette.h"

#include <span>
#include <vector>

namespace kit {

using eng::Mat4;
using eng::Quat;
using eng::Vec2;
using eng::Vec3;

class Mesh {
public:
    eng::MeshData data;

    size_t TriangleCount() const { return data.indices.size() / 3; }
    bool Empty() const { return data.indices.empty(); }

    // Adds another mesh moved by `transform` (normals follow; a mirroring transform keeps the
    // fronts outside).
    Mesh& Add(const Mesh& other, const Mat4& transform = Mat4{1.0f});
    Mesh& Add(const Mesh& other, Vec3 position, Quat rotation = Quat{1, 0, 0, 0}, Vec3 scale = Vec3{1.0f});
    Mesh& Transform(const Mat4& transform);
    Mesh& Paint(Color color);
    // Shades each vertex's colour by its height between y0 (factor k0) and y1 (factor k1).
    Mesh& GradeByHeight(float y0, float k0, float y1, float k1);
    // Joins vertices at the same place with the same normal and colour (fewer vertices, same look).
    Mesh& Weld();
};

// A box of `size` (centred on the origin) with edges rounded by `radius`; 0 gives a sharp box.
Mesh RoundedBox(Vec3 size, float radius, Color color, int bevelSegments = 2);
Mesh Box(Vec3 size, Color color);
// Surface of revolution around y: `profile` is (radius, height) from bottom to top.
Mesh Lathe(std::span<const Vec2> profile, int sides, Color color, bool smooth = true, float turn = 1.0f);
Mesh Sphere(float radius, Color color, int rings = 8, int sides = 12);
Mesh Cylinder(float radius, float height, Color color, int sides = 12, bool caps = true);
Mesh Cone(float radius, float height, Color color, int sides = 12);
// An outline in the xy plane (counter-clockwise seen from +z... i.e. from the front) pulled along
// z by `depth`, centred, with flat caps.
Mesh Extrude(std::span<const Vec2> outline, float depth, Color color);
// A round tube along a path of points.
Mesh Tube(std::span<const Vec3> path, float radius, Color color, int sides = 8, bool caps = true);
// A copy mirrored across the plane through the origin normal to `axis` (0 x, 1 y, 2 z).
Mesh Mirrored(const Mesh& mesh, int axis = 0);

struct OcclusionSettings {
    float voxelSize = 0.08f; // metres of one cell of the occupancy grid
    float reach = 0.6f;      // how far, in metres, nearby geometry darkens a vertex
    float strength = 0.65f;  // 0 none .. 1 fully dark in a closed corner
    int directions = 24;
};
// Darkens creases and contact areas: each vertex looks into its hemisphere through a coarse
// occupancy grid of the mesh itself. Writes vertex alpha.
void BakeOcclusion(Mesh& mesh, const OcclusionSettings& settings = {});

} // namespace kit
