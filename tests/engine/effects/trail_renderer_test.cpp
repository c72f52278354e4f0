#include "engine/effects/counting_renderer.h"
#include "engine/engine.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace eng;

TEST(TrailRendererTest, LengthIsLimitedByTimeAndTheTrailFadesWhenStill) {
    test::CountingRenderer renderer; // outlives the scene, as the engine's does
    Engine engine;
    Object& runner = engine.Scenes().Persistent().CreateObject("runner");
    TrailSettings s;
    s.time = 0.5f;
    s.minVertexDistance = 0.1f;
    s.width = 0.4f;
    s.widthOverLength = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    TrailRenderer& trail = runner.AddComponent<TrailRenderer>(s);

    // 10 units a second along +z for 2 s: the trail covers the last half second, 5 units.
    const float step = 1.0f / 60.0f;
    for (int i = 1; i <= 120; ++i) {
        runner.SetPosition({0.0f, 0.0f, 10.0f * step * static_cast<float>(i)});
        trail.Advance(step);
    }
    EXPECT_NEAR(trail.Length(), 5.0f, 10.0f * step + 1e-3f);
    EXPECT_NEAR(static_cast<float>(trail.Points().size()), 0.5f / step, 1.5f);

    std::vector<DrawItem> items;
    const CameraView view = test::CameraAt({0.0f, 10.0f, 0.0f}); // looking along +z from above
    trail.AppendDrawItems(renderer, items, view);
    ASSERT_EQ(items.size(), 1u);
    const MeshData& m = renderer.last;
    ASSERT_EQ(m.vertices.size(), trail.Points().size() * 2);
    EXPECT_EQ(m.indices.size(), (trail.Points().size() - 1) * 6);
    // Full width at the object, none at the tail; the ribbon lies across the direction of travel.
    EXPECT_NEAR(glm::length(m.vertices[1].position - m.vertices[0].position), 0.4f, 1e-4f);
    EXPECT_NEAR(
        glm::length(m.vertices[m.vertices.size() - 1].position - m.vertices[m.vertices.size() - 2].position),
        0.0f, 1e-4f);
    EXPECT_NEAR((m.vertices[1].position - m.vertices[0].position).z, 0.0f, 1e-4f);

    // Standing still, the points run out (but the place it stands) and nothing is drawn.
    for (int i = 0; i < 40; ++i)
        trail.Advance(step);
    EXPECT_EQ(trail.Points().size(), 1u);
    EXPECT_EQ(trail.Length(), 0.0f);
    items.clear();
    trail.AppendDrawItems(renderer, items, view);
    EXPECT_TRUE(items.empty());
}
