#pragma once
// A scene whose colliders join a world made by the test.

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fqtest {

using namespace eng;

inline PhysicsWorld* g_testWorld = nullptr;

// A closed cube of half size h around the origin, faces outwards.
inline std::shared_ptr<CollisionMesh> CubeMesh(float h = 1.0f) {
    std::vector<Vec3> v = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                           {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    // Each face wound so that cross(b - a, c - a) points away from the centre.
    std::vector<uint32_t> i = {0, 3, 2, 0, 2, 1,  // -z
                               4, 5, 6, 4, 6, 7,  // +z
                               0, 4, 7, 0, 7, 3,  // -x
                               1, 2, 6, 1, 6, 5,  // +x
                               0, 1, 5, 0, 5, 4,  // -y
                               3, 7, 6, 3, 6, 2}; // +y
    return CollisionMesh::Create(std::move(v), std::move(i));
}

// A square of half size h in the plane y = 0, facing up.
inline std::shared_ptr<CollisionMesh> FloorMesh(float h = 1.0f) {
    return CollisionMesh::Create({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, {0, 3, 2, 0, 2, 1});
}

struct PhysicsFixture : ::testing::Test {
    PhysicsWorld world; // outlives the engine's scenes, as the engine's own world does
    Engine engine;
    Scene* scene = nullptr;

    void SetUp() override {
        g_testWorld = &world;
        Collider::SetWorldLocator([](const Behaviour&) { return g_testWorld; });
        engine.Scenes().Register("empty", [](Scene&) {});
        scene = engine.Scenes().LoadNow("empty");
    }
    void TearDown() override {
        engine.Scenes().Register("empty", [](Scene&) {});
        engine.Scenes().LoadNow("empty");
        Collider::SetWorldLocator(nullptr);
        g_testWorld = nullptr;
    }

    Object& Make(const std::string& name, Vec3 position, Object* parent = nullptr) {
        Object& o = scene->CreateObject(name, parent);
        o.SetPosition(position);
        return o;
    }
    Object& Box(const std::string& name, Vec3 position, Vec3 size = Vec3(1.0f), bool trigger = false) {
        Object& o = Make(name, position);
        o.AddComponent<BoxCollider>(size).SetTrigger(trigger);
        return o;
    }
    Object& Sphere(const std::string& name, Vec3 position, float radius, bool trigger = false) {
        Object& o = Make(name, position);
        o.AddComponent<SphereCollider>(radius).SetTrigger(trigger);
        return o;
    }
    // The name of what the ray meets first, or "" for nothing.
    std::string FirstHit(Vec3 origin, Vec3 direction, float length = 100.0f, LayerMask mask = kAllLayers,
                         TriggerInteraction triggers = TriggerInteraction::Collide) {
        RaycastHit hit;
        if (!world.Raycast(origin, direction, length, mask, triggers, &hit))
            return "";
        return hit.object->Name();
    }
    void Frame() { engine.Frame(1.0f / 60.0f); }
};

} // namespace fqtest
