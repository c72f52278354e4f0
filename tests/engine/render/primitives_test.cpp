#include <gtest/gtest.h>

#include "engine/render/primitives.h"

using namespace eng;

namespace {

// Every triangle must face the way its vertex normals point: clockwise seen from the front,
// which in these coordinates means cross(b - a, c - a) points against the normal.
void ExpectOutwardClockwise(const MeshData& m, const char* what) {
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    int wrong = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vertex& a = m.vertices[m.indices[i]];
        const Vertex& b = m.vertices[m.indices[i + 1]];
        const Vertex& c = m.vertices[m.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-6f)
            continue; // degenerate at a pole
        if (glm::dot(face, a.normal + b.normal + c.normal) >= 0.0f)
            ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what;
    for (const Vertex& v : m.vertices)
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << what;
}

} // namespace

TEST(Primitives, FaceOutwardWithUnitNormalsAndTheirSize) {
    const Rgba8 green = PackRgba(0x5f, 0xd0, 0x38);
    const MeshData box = MakeBevelBox({2.0f, 1.0f, 3.0f}, 0.2f, green);
    const MeshData sharp = MakeBevelBox({1.0f, 1.0f, 1.0f}, 0.0f, green);
    const MeshData round = MakeBevelBox({1.0f, 1.0f, 1.0f}, 5.0f, green); // bevel clamped: a ball
    const MeshData sphere = MakeSphere(0.5f, green);
    const MeshData cylinder = MakeCylinder(0.5f, 2.0f, green);
    ExpectOutwardClockwise(box, "box");
    ExpectOutwardClockwise(sharp, "sharp box");
    ExpectOutwardClockwise(round, "round box");
    ExpectOutwardClockwise(sphere, "sphere");
    ExpectOutwardClockwise(cylinder, "cylinder");
    EXPECT_EQ(sharp.indices.size(), 36u);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.bounds.max[axis] - box.bounds.min[axis], Vec3(2, 1, 3)[axis], 1e-4f);
        EXPECT_NEAR(round.bounds.max[axis], 0.5f, 1e-4f);
    }
    EXPECT_NEAR(cylinder.bounds.max.y, 1.0f, 1e-5f);
    EXPECT_EQ(box.vertices.front().color, green);
}
