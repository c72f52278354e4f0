#include "kit/mesh.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// For a convex shape around `centre`, every triangle's front must face away from the centre.
int InwardFacingTriangles(const Mesh& m, Vec3 centre) {
    int inward = 0;
    const auto& d = m.data;
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        const Vec3 a = d.vertices[d.indices[i]].position, b = d.vertices[d.indices[i + 1]].position,
                   c = d.vertices[d.indices[i + 2]].position;
        const Vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, (a + b + c) / 3.0f - centre) <= 0.0f)
            ++inward;
    }
    return inward;
}

// Sum of triangle areas.
float Area(const Mesh& m) {
    float area = 0.0f;
    const auto& d = m.data;
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        const Vec3 a = d.vertices[d.indices[i]].position, b = d.vertices[d.indices[i + 1]].position,
                   c = d.vertices[d.indices[i + 2]].position;
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

float Alpha(const eng::Vertex& v) {
    return static_cast<float>(v.color >> 24) / 255.0f;
}

} // namespace

TEST(Kit, ConvexShapesFaceOutwards) {
    struct Case {
        const char* name;
        Mesh mesh;
        Vec3 centre;
    };
    const Case cases[] = {
        {"rounded box", RoundedBox({2, 1, 3}, 0.2f, palette::kGo), Vec3{0.0f}},
        {"sharp box", Box({1, 1, 1}, palette::kGo), Vec3{0.0f}},
        {"sphere", Sphere(1.0f, palette::kWarn), Vec3{0.0f}},
        {"cylinder", Cylinder(0.5f, 2.0f, palette::kPay), Vec3{0.0f}},
        {"cone", Cone(0.5f, 1.0f, palette::kXp), Vec3{0.0f, 0.3f, 0.0f}},
        {"mirrored box",
         Mirrored(RoundedBox({1, 1, 1}, 0.1f, palette::kInk)
                      .Transform(eng::Compose({2, 0, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}))),
         Vec3{-2, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_GT(c.mesh.TriangleCount(), 0u) << c.name;
        EXPECT_EQ(InwardFacingTriangles(c.mesh, c.centre), 0) << c.name;
    }
}

TEST(Kit, RoundedBoxKeepsItsSizeAndSharesVertices) {
    const Mesh box = RoundedBox({2, 1, 3}, 0.25f, palette::kGo, 3);
    EXPECT_NEAR(box.data.bounds.max.x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.data.bounds.min.z, -1.5f, 1e-5f);
    // Welding joins the seams between the six faces.
    EXPECT_LT(box.data.vertices.size(), box.TriangleCount() * 3 / 2);
    // A sharp unit box is 12 triangles with area 6.
    const Mesh sharp = Box({1, 1, 1}, palette::kGo);
    EXPECT_EQ(sharp.TriangleCount(), 12u);
    EXPECT_NEAR(Area(sharp), 6.0f, 1e-4f);
}

TEST(Kit, ExtrudeTriangulatesConcaveOutlines) {
    // An L of area 3 (three unit squares), given clockwise to check that the direction does not matter.
    const Vec2 l[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Mesh m = Extrude(l, 1.0f, palette::kPay);
    // two caps of 3 plus a side wall of perimeter 8 and depth 1
    EXPECT_NEAR(Area(m), 3.0f * 2.0f + 8.0f, 1e-4f);
}

TEST(Kit, TubeFollowsItsPath) {
    const Vec3 path[] = {{0, 0, 0}, {0, 1, 0}, {1, 2, 0}};
    const Mesh m = Tube(path, 0.1f, palette::kMetal, 8);
    EXPECT_GT(m.TriangleCount(), 16u);
    EXPECT_NEAR(m.data.bounds.max.y, 2.0f + 0.1f, 0.05f);
}

TEST(Kit, OcclusionDarkensCornersNotOpenFaces) {
    // A floor with a wall standing on it: the wall's base is in shade, its top and the far floor are not.
    Mesh scene;
    scene.Add(Box({4, 0.2f, 4}, palette::kPavement), Vec3{0, -0.1f, 0});
    scene.Add(Box({0.4f, 2, 4}, palette::kWhite), Vec3{0, 1, 0});
    BakeOcclusion(scene);
    float topOfWall = 0.0f, farFloor = 0.0f, wallBase = 1.0f;
    for (const eng::Vertex& v : scene.data.vertices) {
        if (std::abs(v.normal.x) > 0.9f && v.position.y < 0.05f && std::abs(v.position.x) < 0.25f)
            wallBase = std::min(wallBase, Alpha(v));
        if (v.normal.y > 0.9f && v.position.y > 1.9f)
            topOfWall = std::max(topOfWall, Alpha(v));
        if (v.normal.y > 0.9f && std::abs(v.position.y) < 0.01f && std::abs(v.position.x) > 1.9f)
            farFloor = std::max(farFloor, Alpha(v));
    }
    EXPECT_GT(topOfWall, 0.95f);
    EXPECT_GT(farFloor, 0.9f);
    EXPECT_LT(wallBase, 0.8f);
}
