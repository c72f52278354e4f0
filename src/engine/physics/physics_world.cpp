/*
 * Keeps a Bullet collision world in step with the registered colliders. Register gives a collider
 * a record with its Bullet object and shape, and Sync compares version numbers to refresh just the
 * records whose object or volume has changed. A collider and its record point to each other, so
 * both ends are set and cleared together. The layer table and the filter that queries apply to
 * each body also live here.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/scene/object.h"

namespace eng {

namespace {

// The sizes a Bullet shape is made for; the shape is made again when they change.
std::array<float, 4> ShapeSize(const ColliderVolume& s) {
    // Position and rotation are left out on purpose, so that a collider which only moves keeps its
    // shape. A capsule's axis counts as a size because it selects a different Bullet class.
    switch (s.kind) {
    case ColliderKind::Box:
        return {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z, 0.0f};
    case ColliderKind::Sphere:
        return {s.radius, 0.0f, 0.0f, 0.0f};
    case ColliderKind::Capsule:
        return {s.radius, s.halfSegment, static_cast<float>(s.axis), 0.0f};
    case ColliderKind::Mesh:
        return {s.scale.x, s.scale.y, s.scale.z, 0.0f};
    }
    return {};
}

// Needs a valid volume; for a mesh that means its Bullet shape exists.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderVolume& s) {
    std::unique_ptr<btCollisionShape> shape;
    switch (s.kind) {
    case ColliderKind::Box:
        shape = std::make_unique<btBoxShape>(btVector3(s.halfExtents.x, s.halfExtents.y, s.halfExtents.z));
        break;
    case ColliderKind::Sphere:
        shape = std::make_unique<btSphereShape>(s.radius);
        break;
    case ColliderKind::Capsule:
        // Bullet's capsule height runs between the cap centres, so a half segment of 0.5 gives 1,
        // and with a radius of 0.25 the capsule is 1.5 long overall.
        if (s.axis == 0)
            shape = std::make_unique<btCapsuleShapeX>(s.radius, 2.0f * s.halfSegment);
        else if (s.axis == 2)
            shape = std::make_unique<btCapsuleShapeZ>(s.radius, 2.0f * s.halfSegment);
        else
            shape = std::make_unique<btCapsuleShape>(s.radius, 2.0f * s.halfSegment);
        break;
    case ColliderKind::Mesh:
        // A thin wrapper applies the scale, so copies of different sizes share one triangle tree.
        // It does not own that tree; the record's placed volume holds the mesh.
        shape = std::make_unique<btScaledBvhTriangleMeshShape>(s.mesh->BulletShape(),
                                                               btVector3(s.scale.x, s.scale.y, s.scale.z));
        break;
    }
    // A box keeps its extents when its margin changes; spheres and capsules are all margin.
    shape->setMargin(0.0f);
    return shape;
}

} // namespace

// --- the state ---

PhysicsState::PhysicsState() {
    layerCollisions.fill(kAllLayers);
}

// Colliders may outlive the world, so their pointers are cleared. Bullet holds plain pointers to
// the objects, which must leave it before the records are freed.
PhysicsState::~PhysicsState() {
    for (auto& body : bodies) {
        world.removeCollisionObject(&body->bullet);
        body->collider->world_ = nullptr;
        body->collider->body_ = nullptr;
    }
    bodies.clear();
}

// Brings one record up to date with its collider. The versions are stored even when the volume is
// not valid, so Sync does not try it again until something changes.
void PhysicsState::Refresh(ColliderBody& body) {
    ColliderVolume next;
    body.collider->Describe(next);
    body.transformVersion = body.object->TransformVersion();
    body.shapeVersion = body.collider->shapeVersion_;
    if (next.valid) {
        const std::array<float, 4> size = ShapeSize(next);
        const bool sameMesh = next.mesh == body.placed.mesh;
        if (!body.shape || !body.placed.valid || next.kind != body.placed.kind || size != body.shapeSize ||
            !sameMesh) {
            std::unique_ptr<btCollisionShape> shape = MakeShape(next);
            body.bullet.setCollisionShape(shape.get());
            body.shape = std::move(shape);
            body.shapeSize = size;
        }
        btTransform t;
        t.setOrigin(btVector3(next.center.x, next.center.y, next.center.z));
        t.setRotation(btQuaternion(next.rotation.x, next.rotation.y, next.rotation.z, next.rotation.w));
        body.bullet.setWorldTransform(t);
    } else if (!body.shape) {
        // Stands in until the volume can be placed; queries skip it meanwhile.
        body.shape = std::make_unique<btSphereShape>(0.0f);
        body.bullet.setCollisionShape(body.shape.get());
        body.bullet.setWorldTransform(btTransform::getIdentity());
    }
    // The old shape (and the mesh it points into) goes only after Bullet holds the new one.
    body.placed = std::move(next);
    // Register refreshes a record before adding it to Bullet, when there is no box to update yet.
    if (body.bullet.getBroadphaseHandle())
        world.updateSingleAabb(&body.bullet);
}

// A collider that has not changed costs two comparisons. The world must not be queried before this
// when objects may have moved.
void PhysicsState::Sync() {
    for (auto& body : bodies)
        if (body->object->TransformVersion() != body->transformVersion ||
            body->collider->shapeVersion_ != body->shapeVersion)
            Refresh(*body);
}

// Layer and trigger flag are read from the object and collider at each call, so changing them
// needs no sync.
bool PhysicsState::Passes(const ColliderBody& body, LayerMask mask, TriggerInteraction triggers) const {
    return body.placed.valid && MaskHasLayer(mask, body.object->Layer()) &&
           (triggers == TriggerInteraction::Collide || !body.collider->IsTrigger());
}

// Finds the record only if it is still the same registration. A collider that joined as 7, left
// and came back as 12 is not found under 7, so what was remembered about its earlier stay is not
// carried over.
ColliderBody* PhysicsState::Registered(const Ref<Collider>& collider, uint64_t serial) const {
    Collider* c = collider.Get();
    if (!c || c->world_ != owner || !c->body_ || c->body_->serial != serial)
        return nullptr;
    return c->body_;
}

// --- the world ---

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsState>()) {
    impl_->owner = this;
}

PhysicsWorld::~PhysicsWorld() = default;

// Does nothing for a collider that is already in a world.
void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_)
        return;
    auto body = std::make_unique<ColliderBody>();
    body->collider = &collider;
    body->object = &collider.GetObject();
    body->serial = impl_->nextSerial++;
    body->index = impl_->bodies.size();
    // Leads Bullet's callbacks back to the record, which is allocated on its own so that its
    // address holds while the list grows.
    body->bullet.setUserPointer(body.get());
    // Adding the object makes Bullet read its shape and transform, so they must be set first.
    impl_->Refresh(*body);
    impl_->world.addCollisionObject(&body->bullet);
    impl_->world.updateSingleAabb(&body->bullet); // padded like every later update
    collider.world_ = this;
    collider.body_ = body.get();
    impl_->bodies.push_back(std::move(body));
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderBody* body = collider.body_;
    collider.world_ = nullptr;
    collider.body_ = nullptr;
    if (!body)
        return;
    impl_->world.removeCollisionObject(&body->bullet);
    auto& bodies = impl_->bodies;
    const size_t index = body->index;
    // The last record fills the gap, which avoids shifting the rest: removing place 1 of 4 moves
    // the record at 3 to 1. The list therefore loses the joining order, and the serial keeps it.
    if (index != bodies.size() - 1) {
        std::swap(bodies[index], bodies.back());
        bodies[index]->index = index;
    }
    bodies.pop_back();
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

// Writes both layers' rows so that the table stays symmetric and LayersCollide can read either
// one.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (LayerBit(layerA) == 0 || LayerBit(layerB) == 0) {
        Log::Warning("PhysicsWorld:: IgnoreLayerCollision: layers {} and {} are not both in 0..31", layerA,
                     layerB);
        return;
    }
    auto& table = impl_->layerCollisions;
    if (ignore) {
        table[layerA] &= ~LayerBit(layerB);
        table[layerB] &= ~LayerBit(layerA);
    } else {
        table[layerA] |= LayerBit(layerB);
        table[layerB] |= LayerBit(layerA);
    }
}

// A number outside the table collides with everything, so layers 40 and 3 give true.
bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (LayerBit(layerA) == 0 || LayerBit(layerB) == 0)
        return true;
    return MaskHasLayer(impl_->layerCollisions[layerA], layerB);
}

size_t PhysicsWorld::ColliderCount() const {
    return impl_->bodies.size();
}

size_t PhysicsWorld::TriggerContactCount() const {
    return impl_->contacts.size();
}

} // namespace eng
