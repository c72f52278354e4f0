#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace eng {

namespace {

// Colliders are copied with their objects (Scene::Instantiate). A collider exists before any
// copy of one is made, so registering with the first one is always in time.
void RegisterColliderCopies() {
    static const bool registered = [] {
        Scene::RegisterCopyable<BoxCollider>();
        Scene::RegisterCopyable<SphereCollider>();
        Scene::RegisterCopyable<CapsuleCollider>();
        Scene::RegisterCopyable<MeshCollider>();
        return true;
    }();
    (void)registered;
}

PhysicsWorld* NoWorld(const Behaviour&) {
    return nullptr;
}

Collider::WorldLocator g_locator = &NoWorld;

} // namespace

void Collider::SetWorldLocator(WorldLocator locator) {
    g_locator = locator ? locator : &NoWorld;
}

Collider::Collider(ColliderKind kind) : kind_(kind) {
    RegisterColliderCopies();
}

Collider::Collider(const Collider& other)
    : Behaviour(other), kind_(other.kind_), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
    if (world_)
        world_->Unregister(*this);
}

PhysicsWorld* Collider::FindWorld() const {
    return g_locator(*this);
}

void Collider::OnEnable() {
    if (world_)
        return;
    if (PhysicsWorld* world = FindWorld()) {
        world->Register(*this);
        return;
    }
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("Collider:: '{}' found no physics world to join (no world locator is set)",
                     GetObject().Name());
    }
}

void Collider::OnDisable() {
    if (world_)
        world_->Unregister(*this);
}

Aabb Collider::GetBounds() const {
    ColliderVolume s;
    Describe(s);
    if (!s.valid) {
        const Vec3 p = GetObject().Position();
        return {p, p};
    }
    switch (s.kind) {
    case ColliderKind::Box: {
        const glm::mat3 r = glm::mat3_cast(s.rotation);
        Vec3 e(0.0f);
        for (int col = 0; col < 3; ++col)
            e += glm::abs(r[col]) * s.halfExtents[col];
        return {s.center - e, s.center + e};
    }
    case ColliderKind::Sphere:
        return {s.center - Vec3(s.radius), s.center + Vec3(s.radius)};
    case ColliderKind::Capsule: {
        Vec3 axis(0.0f);
        axis[s.axis] = s.halfSegment;
        axis = s.rotation * axis;
        const Vec3 a = s.center - axis, b = s.center + axis;
        return {glm::min(a, b) - Vec3(s.radius), glm::max(a, b) + Vec3(s.radius)};
    }
    case ColliderKind::Mesh: {
        const Aabb& local = s.mesh->LocalBounds();
        Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                              (i & 4) ? local.max.z : local.min.z);
            const Vec3 w = Vec3(s.toWorld * Vec4(corner, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
        return {lo, hi};
    }
    }
    return {s.center, s.center};
}

} // namespace eng
