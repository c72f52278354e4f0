#include "editor/tools/draw_render_bounds.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "tools_fixture.h"

#include <algorithm>

namespace fq::test {

using DrawRenderBoundsTest = ToolsFixture;
using Line = DrawRenderBounds::Line;

// A box mesh from `min` to `max` in its object's frame.
eng::MeshHandle BoxMesh(eng::Engine& engine, eng::Vec3 min, eng::Vec3 max) {
    eng::MeshData data = eng::MakeBevelBox(max - min, 0.0f, 0xFFFFFFFFu);
    for (eng::Vertex& v : data.vertices)
        v.position += (min + max) * 0.5f;
    data.ComputeBounds();
    return eng::MakeMesh(*engine.GetRenderer(), data);
}

std::vector<Line> OfColor(const std::vector<Line>& lines, eng::Vec4 color) {
    std::vector<Line> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const Line& l) { return l.color == color; });
    return out;
}

// Every line is an edge of the box from `min` to `max`: both ends on its corners, along one axis.
void ExpectBoxEdges(const std::vector<Line>& lines, eng::Vec3 min, eng::Vec3 max, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(lines.size(), 12u);
    const auto isCorner = [&](eng::Vec3 p) {
        for (int a = 0; a < 3; ++a)
            if (std::abs(p[a] - min[a]) > 1e-4f && std::abs(p[a] - max[a]) > 1e-4f)
                return false;
        return true;
    };
    float total = 0.0f;
    for (const Line& l : lines) {
        EXPECT_TRUE(isCorner(l.from) && isCorner(l.to));
        int differing = 0;
        for (int a = 0; a < 3; ++a)
            differing += std::abs(l.from[a] - l.to[a]) > 1e-4f;
        EXPECT_EQ(differing, 1);
        total += glm::length(l.to - l.from);
    }
    const eng::Vec3 size = max - min;
    EXPECT_NEAR(total, 4.0f * (size.x + size.y + size.z), 1e-3f) << "each edge once";
}

// Over a known box, off its object's position: the ball at the object, the yellow box over the
// renderer's world bounds and the magenta cube at their centre.
TEST_F(DrawRenderBoundsTest, DrawsThePointTheBoundsAndTheCentreCube) {
    eng::Object& object = scene->CreateObject("Boxed");
    object.SetPosition({10.0f, 0.0f, -4.0f});
    object.AddComponent<eng::MeshRenderer>(BoxMesh(engine, {-1.0f, 0.0f, 2.0f}, {1.0f, 3.0f, 6.0f}));
    DrawRenderBounds& tool = object.AddComponent<DrawRenderBounds>();
    tool.centreCubeSize = 0.5f;
    Frame();

    const std::vector<Line> lines = tool.GizmoLines();
    const std::vector<Line> yellow = OfColor(lines, DrawRenderBounds::kPointColor);
    const std::vector<Line> magenta = OfColor(lines, DrawRenderBounds::kCentreColor);
    EXPECT_EQ(yellow.size() + magenta.size(), lines.size());

    std::vector<Line> ball, box;
    for (const Line& l : yellow)
        (glm::distance(l.from, object.Position()) < 0.011f ? ball : box).push_back(l);
    ASSERT_FALSE(ball.empty());
    for (const Line& l : ball) {
        EXPECT_NEAR(glm::distance(l.from, object.Position()), DrawRenderBounds::kPointRadius, 1e-5f);
        EXPECT_NEAR(glm::distance(l.to, object.Position()), DrawRenderBounds::kPointRadius, 1e-5f);
    }
    ExpectBoxEdges(box, {9.0f, 0.0f, -2.0f}, {11.0f, 3.0f, 2.0f}, "bounds");
    ExpectBoxEdges(magenta, {9.75f, 1.25f, -0.25f}, {10.25f, 1.75f, 0.25f}, "centre cube");

    tool.OnDrawGizmos();
    EXPECT_EQ(engine.Rendering().PendingLines(), lines.size());
}

// Without a renderer only the point shows; the renderer is looked up again, and drawn from the
// next frame on.
TEST_F(DrawRenderBoundsTest, WithoutARendererOnlyThePointUntilItIsFound) {
    eng::Object& object = scene->CreateObject("Bare");
    DrawRenderBounds& tool = object.AddComponent<DrawRenderBounds>();
    Frame();
    const size_t point = tool.GizmoLines().size();
    EXPECT_GT(point, 0u);
    EXPECT_TRUE(OfColor(tool.GizmoLines(), DrawRenderBounds::kCentreColor).empty());
    object.AddComponent<eng::MeshRenderer>(BoxMesh(engine, eng::Vec3(-1.0f), eng::Vec3(1.0f)));
    EXPECT_EQ(tool.GizmoLines().size(), point) << "the look-up stops that frame";
    EXPECT_EQ(tool.GizmoLines().size(), point + 24u);
}

} // namespace fq::test
