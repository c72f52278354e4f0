#pragma once
// The base of the collision volumes. A collider is in its engine's physics world while it is
// active and enabled, and leaves it when it is disabled, its object is deactivated or it is
// destroyed. Its placement follows its object's transform; the world reads it lazily, before a
// query or a step, so moving an object costs nothing until then.
//
// A trigger collider takes part in trigger contacts (see trigger_listener.h); queries meet it or
// not by their TriggerInteraction.

#include "engine/physics/aabb.h"
#include "engine/physics/collider_volume.h"
#include "engine/scene/behaviour.h"

#include <cstdint>

namespace eng {

class PhysicsWorld;
struct ColliderBody;
struct PhysicsState;

class Collider : public Behaviour {
public:
    ~Collider() override;

    ColliderKind Kind() const { return kind_; }
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }

    // The world-space box around the volume for the object's current transform.
    Aabb GetBounds() const;
    // The volume in world space for the object's current transform.
    virtual void Describe(ColliderVolume& out) const = 0;

    // The world this collider is in, or nullptr while it is not active and enabled.
    PhysicsWorld* World() const { return world_; }

    // How a collider finds the world it joins when it is enabled. The engine sets one that gives
    // each collider its own engine's world; a test may set its own. Without one (nullptr), or
    // when it returns nullptr, the collider stays out of every world until it is enabled again.
    using WorldLocator = PhysicsWorld* (*)(const Behaviour& collider);
    static void SetWorldLocator(WorldLocator locator);

protected:
    explicit Collider(ColliderKind kind);
    // Copies the settings (for Scene::Instantiate); the copy joins a world when it is enabled.
    Collider(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;

    // Subclasses call this when a setting of their volume changes.
    void MarkShapeChanged() { ++shapeVersion_; }

private:
    friend class PhysicsWorld;
    friend struct PhysicsState;

    PhysicsWorld* FindWorld() const;

    ColliderKind kind_;
    bool isTrigger_ = false;
    uint64_t shapeVersion_ = 1;
    PhysicsWorld* world_ = nullptr;
    ColliderBody* body_ = nullptr;
};

} // namespace eng
