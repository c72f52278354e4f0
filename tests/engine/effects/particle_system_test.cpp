#include "engine/effects/counting_renderer.h"
#include "engine/engine.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace eng;

namespace {

ParticleSettings Quiet() {
    ParticleSettings s;
    s.rate = 0.0f;
    s.lifetimeMin = s.lifetimeMax = 100.0f;
    return s;
}

EngineConfig Seeded(uint64_t seed) {
    EngineConfig c;
    c.seed = seed;
    return c;
}

struct ParticleTest : ::testing::Test {
    test::CountingRenderer renderer; // outlives the scene, as the engine's does
    Engine engine{Seeded(7)};
    Object& emitter = engine.Scenes().Persistent().CreateObject("emitter");

    ParticleSystem& Add(ParticleSettings settings) { return emitter.AddComponent<ParticleSystem>(settings); }
    static void Run(ParticleSystem& ps, float seconds, float step = 0.05f) {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i)
            ps.Simulate(step);
    }
};

} // namespace

TEST_F(ParticleTest, RateAndBurstsOverCycles) {
    ParticleSettings s = Quiet();
    s.rate = 20.0f;
    s.duration = 1.0f;
    s.bursts = {{0.0f, 5}, {0.5f, 3}};
    ParticleSystem& ps = Add(s);
    ASSERT_TRUE(ps.IsEmitting()); // plays on awake

    Run(ps, 0.05f);
    EXPECT_EQ(ps.ParticleCount(), 5u + 1u);
    Run(ps, 0.5f); // 0.55 s: the second burst has fired
    EXPECT_EQ(ps.ParticleCount(), 8u + 11u);
    Run(ps, 0.5f); // 1.05 s: the next cycle's first burst
    EXPECT_EQ(ps.ParticleCount(), 13u + 21u);

    // One long step still fires every burst it crosses.
    ps.Stop(true);
    ps.Play();
    ps.Simulate(2.25f);
    EXPECT_EQ(ps.ParticleCount(), 8u * 2u + 5u + 45u);

    // Without looping the emission ends with the cycle.
    ps.Settings().loop = false;
    ps.Settings().bursts.clear();
    ps.Stop(true);
    ps.Play();
    Run(ps, 2.0f);
    EXPECT_EQ(ps.ParticleCount(), 20u);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());
}

TEST_F(ParticleTest, ParticlesExpireAndTheMaximumHolds) {
    ParticleSettings s = Quiet();
    s.playOnAwake = false;
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.5f;
    s.maxParticles = 50;
    ParticleSystem& ps = Add(s);
    ps.Emit(500);
    EXPECT_EQ(ps.ParticleCount(), 50u);
    Run(ps, 0.25f);
    EXPECT_EQ(ps.ParticleCount(), 50u);
    Run(ps, 0.15f);
    EXPECT_GT(ps.ParticleCount(), 0u);
    EXPECT_LT(ps.ParticleCount(), 50u);
    Run(ps, 0.15f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameEffect) {
    ParticleSettings s;
    s.rate = 40.0f;
    s.speedMin = 1.0f;
    s.speedMax = 4.0f;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.5f;
    s.coneAngle = 40.0f;
    s.gravity = {0.0f, -9.81f, 0.0f};
    auto run = [&](uint64_t seed) {
        Engine e{Seeded(seed)};
        ParticleSystem& ps = e.Scenes().Persistent().CreateObject("fx").AddComponent<ParticleSystem>(s);
        for (int i = 0; i < 60; ++i)
            ps.Simulate(1.0f / 60.0f);
        std::vector<Vec3> out;
        for (const Particle& p : ps.Particles())
            out.push_back(p.position);
        return out;
    };
    const std::vector<Vec3> a = run(3);
    ASSERT_GT(a.size(), 20u);
    EXPECT_EQ(a, run(3));
    EXPECT_NE(a, run(4));

    // Directions spread over the whole cone around the object's +y, and no further.
    s.gravity = Vec3{0.0f};
    s.playOnAwake = false;
    ParticleSystem& ps = Add(s);
    ps.Emit(200);
    float widest = 0.0f;
    for (const Particle& p : ps.Particles())
        widest =
            std::max(widest, std::acos(std::min(1.0f, glm::dot(Normalized(p.velocity), kUp))) * kRadToDeg);
    EXPECT_LE(widest, 40.0f + 1e-2f);
    EXPECT_GT(widest, 35.0f);
}

TEST_F(ParticleTest, WorldParticlesStayBehindLocalOnesFollow) {
    ParticleSettings s = Quiet();
    s.playOnAwake = false;
    s.speedMin = s.speedMax = 0.0f;
    ParticleSystem& world = Add(s);
    s.space = SimulationSpace::Local;
    ParticleSystem& local = Add(s);
    world.Emit(1);
    local.Emit(1);
    emitter.SetPosition({10.0f, 0.0f, 0.0f});
    const CameraView view = test::CameraAt({0.0f, 0.0f, -10.0f});
    MeshData w, l;
    world.BuildMesh(w, view);
    local.BuildMesh(l, view);
    EXPECT_NEAR(w.bounds.Center().x, 0.0f, 1e-5f);
    EXPECT_NEAR(l.bounds.Center().x, 10.0f, 1e-5f);
}

TEST_F(ParticleTest, OneCameraFacingMeshOfQuads) {
    ParticleSettings s = Quiet();
    s.playOnAwake = false;
    s.sizeMin = s.sizeMax = 2.0f;
    s.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    s.colorOverLife = {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 0}}};
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    ParticleSystem& ps = Add(s);
    std::vector<DrawItem> items;
    const CameraView view = test::CameraAt({0.0f, 0.0f, -10.0f});
    ps.AppendDrawItems(renderer, items, view);
    EXPECT_TRUE(items.empty()); // nothing to draw yet

    ps.Emit(3);
    ps.Simulate(0.5f);
    ps.AppendDrawItems(renderer, items, view);
    ps.AppendDrawItems(renderer, items, view);
    EXPECT_EQ(renderer.created, 1);
    EXPECT_EQ(renderer.updated, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].material.transparent);
    const MeshData& m = renderer.last;
    ASSERT_EQ(m.vertices.size(), 12u);
    EXPECT_EQ(m.indices.size(), 18u);
    // Half-way through life: half the size, in the camera's plane, half-way in colour.
    const Vec3 extent = m.vertices[2].position - m.vertices[0].position;
    EXPECT_NEAR(extent.x, 1.0f, 1e-5f);
    EXPECT_NEAR(extent.y, 1.0f, 1e-5f);
    EXPECT_NEAR(extent.z, 0.0f, 1e-5f);
    EXPECT_EQ(m.vertices[0].color, PackRgba(128, 0, 128, 128));

    // A layer the camera does not see draws nothing.
    CameraView other = view;
    other.layerMask = ~1u;
    items.clear();
    ps.AppendDrawItems(renderer, items, other);
    EXPECT_TRUE(items.empty());

    engine.Scenes().Persistent().Destroy(emitter);
    engine.Frame(0.016f);
    EXPECT_EQ(renderer.destroyed, 1);
}

// A copied template keeps its settings and starts empty; a trail does the same.
TEST_F(ParticleTest, CopiesOfATemplateKeepTheSettingsAndStartEmpty) {
    ParticleSettings s = Quiet();
    s.maxParticles = 17;
    s.playOnAwake = false;
    ParticleSystem& source = Add(s);
    source.Emit(5);
    TrailSettings trail;
    trail.time = 0.7f;
    emitter.AddComponent<TrailRenderer>(trail);
    Object& copy = engine.Scenes().Persistent().Instantiate(emitter);
    auto* copied = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Settings().maxParticles, 17);
    EXPECT_EQ(copied->ParticleCount(), 0u);
    ASSERT_NE(copy.GetComponent<TrailRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(copy.GetComponent<TrailRenderer>()->Settings().time, 0.7f);
}
