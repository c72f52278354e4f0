#pragma once
// The engine's collision world: ray, cast and volume queries against the active colliders, and
// trigger contacts computed by a step that the game calls itself. Nothing here moves anything.
//
// Rules every query keeps:
//   - a ray takes a length, a layer mask and a trigger option;
//   - it never meets a collider that it starts inside (for a mesh: the ray meets front faces only);
//   - a zero direction meets nothing; any other direction is normalised;
//   - equal distances are ordered by when the colliders joined the world, earliest first.
// The world reads colliders' transforms only when a query or step needs them.

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

#include <limits>
#include <memory>
#include <vector>

namespace eng {

class Collider;
struct PhysicsState;

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // --- rays and casts ---
    // The nearest collider along the ray within maxDistance, written to `hit` when given.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                 LayerMask mask = kAllLayers, TriggerInteraction triggers = TriggerInteraction::Collide,
                 RaycastHit* hit = nullptr);
    // Every collider along the ray (one hit each), nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                       LayerMask mask = kAllLayers,
                                       TriggerInteraction triggers = TriggerInteraction::Collide);
    // A sphere of `radius` swept from `origin` along the direction: the first collider it touches.
    // Colliders that the sphere overlaps where it starts are not met. The hit's distance is how
    // far the sphere's center travelled; its point is where the surfaces touch.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfiniteDistance,
                    LayerMask mask = kAllLayers, TriggerInteraction triggers = TriggerInteraction::Collide,
                    RaycastHit* hit = nullptr);

    // --- volumes ---
    // Colliders that overlap or touch the volume, in the order they joined the world.
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents,
                                      Quat rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                                      LayerMask mask = kAllLayers,
                                      TriggerInteraction triggers = TriggerInteraction::Collide);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                         TriggerInteraction triggers = TriggerInteraction::Collide);
    // Whether any collider overlaps or touches the box.
    bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat(1.0f, 0.0f, 0.0f, 0.0f),
                  LayerMask mask = kAllLayers, TriggerInteraction triggers = TriggerInteraction::Collide);

    // --- stepping ---
    // One step: brings transforms up to date and reports trigger contacts to the objects'
    // TriggerListener behaviours (exits first, then enters, then stays). The game calls it once
    // its accumulated time reaches its fixed step; `seconds` must be positive. A call from inside
    // a trigger callback is ignored.
    void Simulate(float seconds);
    // Brings every collider's placement up to date now (queries and steps do this themselves).
    void SyncTransforms();

    // --- layers ---
    // Whether colliders on these two layers make trigger contacts (all pairs do at first).
    // Queries are filtered by their masks alone.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool LayersCollide(int layerA, int layerB) const;

    // --- bookkeeping ---
    size_t ColliderCount() const;
    // Pairs in trigger contact after the last step.
    size_t TriggerContactCount() const;

private:
    friend class Collider;

    void Register(Collider& collider);
    void Unregister(Collider& collider);

    std::unique_ptr<PhysicsState> impl_;
};

} // namespace eng
