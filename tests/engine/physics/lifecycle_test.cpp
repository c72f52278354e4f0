/*
 * Checks that colliders enter and leave the physics world together with their scenes, objects and
 * the world itself. Counts of colliders, mesh references and live slots show leaks, while rays and
 * overlap queries show whether the world still finds things that are gone. The tests cover
 * repeated scene loads, copied objects, and a world destroyed before its colliders.
 */
#include "engine/core/handle.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/trigger_listener.h"

namespace fqtest {
namespace {

std::shared_ptr<CollisionMesh> g_tileMesh;

// A row of tiles, each a shared floor mesh with a few boxes and a trigger on it, laid out along
// +z from `startZ`.
void BuildTrack(Scene& s, float startZ, int tiles) {
    // Each tile brings five colliders: one mesh, three boxes and one trigger sphere. So 100 tiles
    // give the 500 and 50 tiles the 250 expected below.
    for (int t = 0; t < tiles; ++t) {
        Object& tile = s.CreateObject("tile" + std::to_string(t));
        tile.SetPosition({0, 0, startZ + 10.0f * t});
        tile.AddComponent<MeshCollider>(g_tileMesh);
        for (int k = 0; k < 3; ++k) {
            Object& obstacle = s.CreateObject("obstacle", &tile);
            obstacle.SetLocalPosition({-3.0f + 3.0f * k, 0.5f, 0});
            obstacle.AddComponent<BoxCollider>();
        }
        Object& pickup = s.CreateObject("pickup", &tile);
        pickup.SetLocalPosition({0, 2, 5});
        pickup.AddComponent<SphereCollider>(0.5f).SetTrigger(true);
    }
}

TEST_F(PhysicsFixture, SceneReloadsLeaveNoStaleColliders) {
    // Has to be set before the first load, since the scene builders read the global when they run.
    g_tileMesh = FloorMesh(5.0f);
    const size_t liveBefore = slots::LiveCount();
    engine.Scenes().Register("near", [](Scene& s) { BuildTrack(s, 0.0f, 100); });
    engine.Scenes().Register("far", [](Scene& s) { BuildTrack(s, 5000.0f, 50); });

    for (int round = 0; round < 3; ++round) {
        engine.Scenes().LoadNow("near");
        EXPECT_EQ(world.ColliderCount(), 500u);
        EXPECT_EQ(g_tileMesh.use_count(), 1 + 2 * 100); // each collider and its world record
        // Tile 20 stands at z = 200. At x = 1 the ray passes the pickup, whose radius is 0.5
        // around x = 0; the next ray, at x = 0, lands on the middle obstacle.
        EXPECT_EQ(FirstHit({1, 5, 205}, {0, -1, 0}), "tile20");
        EXPECT_EQ(FirstHit({0, 5, 200}, {0, -1, 0}), "obstacle");
        world.Simulate(0.02f);

        engine.Scenes().LoadNow("far");
        EXPECT_EQ(world.ColliderCount(), 250u);
        EXPECT_EQ(FirstHit({1, 5, 205}, {0, -1, 0}), "");
        // The near track has its tiles from z = 0 to 990, so this ray and the box below, which
        // spans z 0 to 1000, sweep all of them.
        EXPECT_EQ(world.RaycastAll({0, 1, -10}, {0, 0, 1}, 1000).size(), 0u);
        EXPECT_EQ(world.OverlapBox({0, 0, 500}, {10, 10, 500}).size(), 0u);
        EXPECT_EQ(FirstHit({1, 5, 5205}, {0, -1, 0}), "tile20");
        world.Simulate(0.02f);
    }
    engine.Scenes().LoadNow("empty");
    EXPECT_EQ(world.ColliderCount(), 0u);
    EXPECT_EQ(world.TriggerContactCount(), 0u);
    EXPECT_EQ(g_tileMesh.use_count(), 1);
    EXPECT_EQ(slots::LiveCount(), liveBefore);
    // Releases the mesh here, as the global would otherwise keep it until the program ends.
    g_tileMesh.reset();
}

TEST_F(PhysicsFixture, CopiesShareTheMeshAndJoinTheWorld) {
    auto mesh = CubeMesh();
    Object& source = Make("source", {0, 0, 10});
    source.AddComponent<MeshCollider>(mesh);
    Object& child = Make("child", {0, 3, 10}, &source);
    // Width 2 and centre 0.5 make the box span x from 19.5 to 21.5 on the copy at x = 20. The ray
    // at 21.2 depends on both: a width of 1 or a centre of 0 would end the box at 21.
    child.AddComponent<BoxCollider>(Vec3(2, 1, 1), Vec3(0.5f, 0, 0)).SetTrigger(true);

    Object& copy = scene->Instantiate(source);
    // Moved after its colliders joined the world, with no Simulate before the rays, so queries
    // must see the new position at once.
    copy.SetPosition({20, 0, 10});
    EXPECT_EQ(mesh.use_count(), 1 + 2 * 2); // each collider and its world record
    EXPECT_EQ(world.ColliderCount(), 4u);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({20, 0, 0}, {0, 0, 1}, 100, kAllLayers, TriggerInteraction::Collide, &hit));
    EXPECT_EQ(hit.object, &copy);
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    // The copied box keeps its size, centre and trigger flag.
    ASSERT_TRUE(world.Raycast({21.2f, 3, 0}, {0, 0, 1}, 100, kAllLayers, TriggerInteraction::Collide, &hit));
    EXPECT_EQ(hit.object->Name(), "child");
    EXPECT_TRUE(hit.collider->IsTrigger());
    EXPECT_FALSE(world.Raycast({21.2f, 3, 0}, {0, 0, 1}, 100, kAllLayers, TriggerInteraction::Ignore, &hit));
}

TEST(PhysicsWorldLifetime, AWorldGoneBeforeItsCollidersLeavesThemDetached) {
    Engine engine;
    auto world = std::make_unique<PhysicsWorld>();
    g_testWorld = world.get();
    Collider::SetWorldLocator([](const Behaviour&) { return g_testWorld; });
    engine.Scenes().Register("s", [](Scene& s) { s.CreateObject("box").AddComponent<BoxCollider>(); });
    Scene& scene = *engine.Scenes().LoadNow("s");
    Collider& box = *scene.Find("box")->GetComponent<Collider>();
    ASSERT_EQ(box.World(), world.get());

    world.reset();
    // The locator returns this pointer, so it must be cleared before the collider is enabled
    // again.
    g_testWorld = nullptr;
    EXPECT_EQ(box.World(), nullptr);
    // Switching it off and on with no world to join is harmless, and so is the scene's end.
    box.SetEnabled(false);
    box.SetEnabled(true);
    EXPECT_EQ(box.World(), nullptr);
    // The locator is shared by all colliders and would outlast this test; it is cleared before the
    // engine and its scene go.
    Collider::SetWorldLocator(nullptr);
}

} // namespace
} // namespace fqtest
