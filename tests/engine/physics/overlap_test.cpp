#include "engine/physics/physics_fixture.h"

#include <algorithm>

namespace fqtest {
namespace {

constexpr auto kCollide = TriggerInteraction::Collide;
constexpr auto kIgnore = TriggerInteraction::Ignore;
const Quat kNoTurn(1, 0, 0, 0);

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders)
        out.push_back(c->GetObject().Name());
    return out;
}

using Strings = std::vector<std::string>;

struct Overlaps : PhysicsFixture {
    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("box", {0, 0, 0}, Vec3(2.0f));                // x, y, z in [-1, 1]
        Sphere("sphere", {5, 0, 0}, 1.0f);                // around x = 5
        Box("trigger", {0, 0, 5}, Vec3(2.0f), true);      // z in [4, 6]
        Box("layer4", {0, 5, 0}, Vec3(2.0f)).SetLayer(4); // y in [4, 6]
        Make("mesh", {10, 0, 0}).AddComponent<MeshCollider>(CubeMesh(1.0f));
        Make("capsule", {15, 0, 0}).AddComponent<CapsuleCollider>(0.5f, 3.0f); // y in [-1.5, 1.5]
    }
};

TEST_F(Overlaps, BoxesAndSpheresFindWhatTheyTouch) {
    EXPECT_EQ(Names(world.OverlapBox({0, 0, 0}, Vec3(0.1f))), Strings{"box"});
    // Across the gap between the box and the trigger (z 1..4).
    EXPECT_EQ(Names(world.OverlapBox({0, 0, 2.5f}, {0.5f, 0.5f, 2.0f})), (Strings{"box", "trigger"}));
    EXPECT_EQ(Names(world.OverlapBox({0, 0, 2.5f}, {0.5f, 0.5f, 2.0f}, kNoTurn, kAllLayers, kIgnore)),
              Strings{"box"});
    EXPECT_TRUE(world.OverlapBox({0, 0, 2.5f}, {0.5f, 0.5f, 1.0f}).empty());
    // Touching faces count; a hair's gap does not.
    EXPECT_EQ(Names(world.OverlapBox({1.5f, 0, 0}, Vec3(0.5f))), Strings{"box"});
    EXPECT_TRUE(world.OverlapBox({1.51f, 0, 0}, Vec3(0.5f)).empty());
    // A box turned 45 degrees reaches where its unturned self does not.
    const Quat turned = EulerDegrees(0, 45, 0);
    EXPECT_TRUE(world.OverlapBox({2.6f, 0, 0}, Vec3(1.0f)).empty());
    EXPECT_EQ(Names(world.OverlapBox({2.3f, 0, 0}, Vec3(1.0f), turned)), Strings{"box"});
    // Masks.
    EXPECT_EQ(Names(world.OverlapBox({0, 2.5f, 0}, {0.5f, 3.0f, 0.5f})), (Strings{"box", "layer4"}));
    EXPECT_EQ(Names(world.OverlapBox({0, 2.5f, 0}, {0.5f, 3.0f, 0.5f}, kNoTurn, LayerBit(4))),
              Strings{"layer4"});
    EXPECT_EQ(Names(world.OverlapBox({0, 2.5f, 0}, {0.5f, 3.0f, 0.5f}, kNoTurn, AllLayersExcept({4}))),
              Strings{"box"});

    EXPECT_EQ(Names(world.OverlapSphere({5, 1.5f, 0}, 0.6f)), Strings{"sphere"});
    EXPECT_TRUE(world.OverlapSphere({5, 1.5f, 0}, 0.4f).empty());
    // Near a box's corner: inside its bounds but outside the box itself once the radius is small.
    EXPECT_EQ(Names(world.OverlapSphere({1.5f, 1.5f, 0}, 0.75f)), Strings{"box"});
    EXPECT_TRUE(world.OverlapSphere({1.5f, 1.5f, 0}, 0.65f).empty());
    EXPECT_EQ(Names(world.OverlapSphere({15, 1.9f, 0}, 0.5f)), Strings{"capsule"});
    EXPECT_TRUE(world.OverlapSphere({15.9f, 1.9f, 0}, 0.5f).empty());
}

TEST_F(Overlaps, PointProbesAndMeshSurfaces) {
    // The point probe that the game's lane checks use: a tiny box.
    const Vec3 probe(0.0005f);
    EXPECT_TRUE(world.CheckBox({0.9f, 0.9f, 0.9f}, probe));
    EXPECT_FALSE(world.CheckBox({1.1f, 0, 0}, probe));
    EXPECT_TRUE(world.CheckBox({5, 0.5f, 0}, probe));
    EXPECT_TRUE(world.CheckBox({15, 1.4f, 0}, probe));
    EXPECT_TRUE(world.CheckBox({15, 0, 0}, probe));
    EXPECT_FALSE(world.CheckBox({15.4f, 1.9f, 0}, probe));
    EXPECT_TRUE(world.CheckBox({0, 0, 5}, probe));
    EXPECT_FALSE(world.CheckBox({0, 0, 5}, probe, kNoTurn, kAllLayers, kIgnore));
    // A mesh is met on its surface only.
    EXPECT_TRUE(world.CheckBox({11, 0, 0}, probe));
    EXPECT_FALSE(world.CheckBox({10, 0, 0}, probe));
    EXPECT_EQ(Names(world.OverlapSphere({10, 0, 0}, 1.2f)), Strings{"mesh"});
    EXPECT_TRUE(world.OverlapSphere({10, 0, 0}, 0.8f).empty());
}

TEST_F(Overlaps, BoundsFollowTheVolume) {
    Object& turned = Box("turned", {0, 0, -10}, {2, 2, 4});
    turned.SetEulerAngles({0, 90, 0});
    const Aabb b = turned.GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(glm::distance(b.min, Vec3(-2, -1, -11)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(b.max, Vec3(2, 1, -9)), 0.0f, 1e-5f);
    EXPECT_TRUE(b.Contains({1.9f, 0, -10}));
    EXPECT_FALSE(b.Contains({0, 0, -11.1f}));

    const Aabb capsule = scene->Find("capsule")->GetComponent<Collider>()->GetBounds();
    EXPECT_NEAR(glm::distance(capsule.min, Vec3(14.5f, -1.5f, -0.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(capsule.max, Vec3(15.5f, 1.5f, 0.5f)), 0.0f, 1e-5f);
}

TEST_F(Overlaps, DegenerateVolumesFindNothing) {
    const float nan = std::nanf("");
    EXPECT_TRUE(world.OverlapBox({nan, 0, 0}, Vec3(1.0f)).empty());
    EXPECT_TRUE(world.OverlapBox({0, 0, 0}, {nan, 1, 1}).empty());
    EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, -1.0f).empty());
    // Negative half extents count as their magnitude.
    EXPECT_EQ(Names(world.OverlapBox({0, 0, 0}, Vec3(-0.1f))), Strings{"box"});
}

} // namespace
} // namespace fqtest
