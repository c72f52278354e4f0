#pragma once
// The physics world's state, shared by its source files (this module's sources only).

#include "engine/core/handle.h"
#include "engine/physics/bullet_include.h"
#include "engine/physics/collider_body.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

#include <array>
#include <memory>
#include <vector>

namespace eng {

// Two colliders in trigger contact, kept by generation-checked references so that a pair whose
// collider or object has gone can still be ended safely.
struct TriggerPair {
    uint64_t first = 0; // the serials of the two registrations, first < second
    uint64_t second = 0;
    Ref<Collider> a, b; // a has serial `first`
    Ref<Object> objectA, objectB;

    bool SameAs(const TriggerPair& o) const { return first == o.first && second == o.second; }
    bool operator<(const TriggerPair& o) const {
        return first != o.first ? first < o.first : second < o.second;
    }
};

struct PhysicsState {
    PhysicsState();
    ~PhysicsState();

    // Reads the collider's placement again and moves its Bullet object.
    void Refresh(ColliderBody& body);
    void Sync();
    bool Passes(const ColliderBody& body, LayerMask mask, TriggerInteraction triggers) const;
    // Registered colliders (passing the filter) whose boxes the segment crosses.
    void RayCandidates(Vec3 from, Vec3 to, LayerMask mask, TriggerInteraction triggers,
                       std::vector<ColliderBody*>& out);
    // Registered colliders that overlap or touch `query` (which is not itself registered, or is
    // skipped if it is), sorted by serial without repeats. `onlyWith` >= 0 keeps colliders whose
    // layer interacts with that layer.
    void Overlaps(btCollisionObject& query, LayerMask mask, TriggerInteraction triggers, int onlyWith,
                  std::vector<ColliderBody*>& out);
    // The collider's body if it is still registered here under this serial.
    ColliderBody* Registered(const Ref<Collider>& collider, uint64_t serial) const;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btNullPairCache pairs; // overlaps are asked for, never cached
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    PhysicsWorld* owner = nullptr;
    std::vector<std::unique_ptr<ColliderBody>> bodies;
    uint64_t nextSerial = 1;
    std::array<LayerMask, kLayerCount> layerCollisions{};
    std::vector<TriggerPair> contacts; // sorted
    bool stepping = false;
};

inline ColliderBody* BodyOf(const btCollisionObject* object) {
    return static_cast<ColliderBody*>(object->getUserPointer());
}

} // namespace eng
