// Rays, casts and volume queries of the physics world.

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/ray_intersect.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace eng {

namespace {

// Rays are cut to this length (world units) so that Bullet's boxes stay finite.
constexpr float kLongestRay = 1.0e6f;
// The least padding at each end of a ray. It serves rays up to 1000 units; beyond that 1e-5 of the
// length is larger, up to 10 units at the longest ray.
constexpr float kRayPad = 0.01f; // world units

btVector3 Bt(Vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
Vec3 FromBt(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

// A hit with its collider's serial, so that hits at equal distance are ordered by who joined the
// world first and not by the order in which Bullet visits them.
struct SortedHit {
    RaycastHit hit;
    uint64_t serial = 0;
    bool operator<(const SortedHit& o) const {
        return hit.distance != o.hit.distance ? hit.distance < o.hit.distance : serial < o.serial;
    }
};

// The direction and length of a ray or cast, or false when it can meet nothing.
bool PrepareRay(Vec3 origin, Vec3& direction, float& maxDistance) {
    direction = Normalized(direction);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (direction == Vec3(0.0f) || !IsFinite(direction) || !IsFinite(origin) || !(maxDistance > 0.0f))
        return false;
    // An infinite distance is accepted and becomes the longest ray.
    maxDistance = std::min(maxDistance, kLongestRay);
    return true;
}

// Collects the broadphase's candidates and stops Bullet before its own narrow tests.
struct CandidateCollector final : btCollisionWorld::RayResultCallback {
    CandidateCollector(const PhysicsState& w, LayerMask m, TriggerInteraction t,
                       std::vector<ColliderBody*>& o)
        : world(w), mask(m), triggers(t), out(&o) {}
    // Bullet asks this for each object whose box the ray meets. Recording the body here and
    // refusing it gives the candidate list without Bullet's own shape test. The list is held by
    // pointer so that this const method can append to it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (body && world.Passes(*body, mask, triggers))
            out->push_back(body);
        return false;
    }
    // The base class requires it, but it is not reached because needsCollision refuses every
    // object.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1.0f; }

    const PhysicsState& world;
    LayerMask mask;
    TriggerInteraction triggers;
    std::vector<ColliderBody*>* out;
};

// Collects the bodies that touch one query object. Bullet reports each contact point separately,
// so a body can be appended several times; Overlaps removes the repeats.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const PhysicsState& w, const btCollisionObject& q, LayerMask m, TriggerInteraction t,
                     int with, std::vector<ColliderBody*>& o)
        : world(w), query(&q), mask(m), triggers(t), onlyWith(with), out(&o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The query may itself be an object in the world, and it must not meet itself.
        if (object == query)
            return false;
        ColliderBody* body = BodyOf(object);
        if (!body || !world.Passes(*body, mask, triggers))
            return false;
        // A negative onlyWith leaves the layer table out, as the public queries do by passing -1.
        // Otherwise it is the layer whose collisions decide.
        return onlyWith < 0 || world.owner->LayersCollide(onlyWith, body->object->Layer());
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points a little apart; touching counts, a gap does not.
        if (point.getDistance() > 0.0f)
            return 0.0f;
        // Bullet may pass the query as either side of the pair.
        const btCollisionObject* other =
            a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
        if (ColliderBody* body = BodyOf(other))
            out->push_back(body);
        return 0.0f;
    }

    const PhysicsState& world;
    const btCollisionObject* query;
    LayerMask mask;
    TriggerInteraction triggers;
    int onlyWith;
    std::vector<ColliderBody*>* out;
};

// Orders bodies by joining and drops repeats: serials 5, 2, 5 become 2, 5. A serial belongs to one
// record, so repeats end up side by side, which std::unique needs. SphereCast's binary search
// relies on this order too.
void SortBySerial(std::vector<ColliderBody*>& bodies) {
    std::sort(bodies.begin(), bodies.end(),
              [](const ColliderBody* a, const ColliderBody* b) { return a->serial < b->serial; });
    bodies.erase(std::unique(bodies.begin(), bodies.end()), bodies.end());
}

// Keeps the order of the bodies, so overlap results come out in the order of joining.
std::vector<Collider*> CollidersOf(const std::vector<ColliderBody*>& bodies) {
    std::vector<Collider*> out;
    out.reserve(bodies.size());
    for (const ColliderBody* body : bodies)
        out.push_back(body->collider);
    return out;
}

// Every hit along a prepared ray, unsorted.
void RayHits(PhysicsState& world, Vec3 origin, Vec3 direction, float length, LayerMask mask,
             TriggerInteraction triggers, std::vector<SortedHit>& out) {
    // Both the broadphase boxes and the placed volumes read below must match the current
    // transforms.
    world.Sync();
    // Bullet's box test may drop a box that starts exactly at either end; the exact tests below
    // keep to [0, length].
    const float pad = std::max(kRayPad, length * 1e-5f);
    std::vector<ColliderBody*> candidates;
    world.RayCandidates(origin - direction * pad, origin + direction * (length + pad), mask, triggers,
                        candidates);
    for (ColliderBody* body : candidates) {
        // A candidate has only had its box met; the exact test against its placed volume decides
        // and gives the distance and normal.
        RayEntry entry;
        if (!RayShape(origin, direction, length, body->placed, entry))
            continue;
        SortedHit h;
        h.hit.distance = entry.distance;
        h.hit.point = origin + direction * entry.distance;
        h.hit.normal = entry.normal;
        h.hit.collider = body->collider;
        h.hit.object = body->object;
        h.serial = body->serial;
        out.push_back(h);
    }
}

} // namespace

// Appends the bodies whose boxes meet the segment, in no set order. Some may be near misses, so
// the caller must test the volumes itself, and it must have synced the world first.
void PhysicsState::RayCandidates(Vec3 from, Vec3 to, LayerMask mask, TriggerInteraction triggers,
                                 std::vector<ColliderBody*>& out) {
    CandidateCollector collector(*this, mask, triggers, out);
    world.rayTest(Bt(from), Bt(to), collector);
}

// Finds the bodies touching the query, sorted by serial and without repeats. The caller syncs the
// world first and gives the query its shape and transform, since Bullet works out the query's box
// from them.
void PhysicsState::Overlaps(btCollisionObject& query, LayerMask mask, TriggerInteraction triggers,
                            int onlyWith, std::vector<ColliderBody*>& out) {
    OverlapCollector collector(*this, query, mask, triggers, onlyWith, out);
    world.contactTest(&query, collector);
    SortBySerial(out);
}

// Gathers all hits and picks the nearest, since candidates do not arrive by distance. On a miss
// the caller's hit is left as it was; it may be null when only the answer matters.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                           TriggerInteraction triggers, RaycastHit* hit) {
    if (!PrepareRay(origin, direction, maxDistance))
        return false;
    std::vector<SortedHit> hits;
    RayHits(*impl_, origin, direction, maxDistance, mask, triggers, hits);
    if (hits.empty())
        return false;
    // With two colliders at the same distance, the one that joined earlier wins.
    const SortedHit& nearest = *std::min_element(hits.begin(), hits.end());
    if (hit)
        *hit = nearest.hit;
    return true;
}

// Returns the hits nearest first, at most one for each candidate collider, with ties in joining
// order. A ray that cannot meet anything gives an empty list.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 LayerMask mask, TriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    if (!PrepareRay(origin, direction, maxDistance))
        return out;
    std::vector<SortedHit> hits;
    RayHits(*impl_, origin, direction, maxDistance, mask, triggers, hits);
    std::sort(hits.begin(), hits.end());
    out.reserve(hits.size());
    for (const SortedHit& h : hits)
        out.push_back(h.hit);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                                TriggerInteraction triggers) {
    if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(rotation))
        return {};
    impl_->Sync();
    // A negative half extent counts by its size: (-1, 2, 1) is tested as (1, 2, 1).
    const Vec3 h = glm::abs(halfExtents);
    btBoxShape shape(Bt(h));
    shape.setMargin(0.0f);
    btCollisionObject query;
    query.setCollisionShape(&shape);
    // A default btTransform is not initialised, so both its origin and its rotation have to be
    // set.
    btTransform t;
    t.setOrigin(Bt(center));
    const Quat q = glm::normalize(rotation);
    t.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    query.setWorldTransform(t);
    std::vector<ColliderBody*> bodies;
    impl_->Overlaps(query, mask, triggers, -1, bodies);
    return CollidersOf(bodies);
}

// A zero radius is allowed and tests a single point; a negative or non-finite one meets nothing.
std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                   TriggerInteraction triggers) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.0f)
        return {};
    impl_->Sync();
    btSphereShape shape(radius);
    btCollisionObject query;
    query.setCollisionShape(&shape);
    btTransform t = btTransform::getIdentity();
    t.setOrigin(Bt(center));
    query.setWorldTransform(t);
    std::vector<ColliderBody*> bodies;
    impl_->Overlaps(query, mask, triggers, -1, bodies);
    return CollidersOf(bodies);
}

bool PhysicsWorld::CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                            TriggerInteraction triggers) {
    // Runs the whole overlap query, so it costs as much as OverlapBox even when the first body
    // would settle it.
    return !OverlapBox(center, halfExtents, rotation, mask, triggers).empty();
}

namespace {

// Keeps the nearest accepted hit of a sphere's sweep. Bodies the sphere already touches at its
// start are skipped, so they cannot hide what lies further along. The skip list is held by
// reference and must outlive the sweep.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const PhysicsState& w, LayerMask m, TriggerInteraction t,
                   const std::vector<ColliderBody*>& skip, Vec3 dir)
        : world(w), mask(m), triggers(t), startOverlaps(skip), direction(dir) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // The search works only because Overlaps leaves the list sorted by serial, the same order
        // as this comparison.
        return body && world.Passes(*body, mask, triggers) &&
               !std::binary_search(
                   startOverlaps.begin(), startOverlaps.end(), body,
                   [](const ColliderBody* a, const ColliderBody* b) { return a->serial < b->serial; });
    }

    // Bullet's own closest fraction is not lowered here, so Bullet goes on reporting hits beyond
    // one already seen and a refused back face does not hide a later front face. The choice of the
    // nearest is made in this method.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderBody* body = BodyOf(r.m_hitCollisionObject);
        if (!body)
            return 1.0f;
        // Some shapes report the normal in their own space; the object's rotation brings it into
        // world space.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A mesh is met from the front only, as rays meet it.
        if (body->placed.kind == ColliderKind::Mesh && r.m_localShapeInfo && !FrontFacing(*body, r))
            return 1.0f;
        const float fraction = r.m_hitFraction;
        // On equal fractions the lower serial wins. The same body reported again at the same
        // fraction keeps its first point and normal.
        if (found && (fraction > bestFraction || (fraction == bestFraction && body->serial >= best->serial)))
            return 1.0f;
        found = true;
        best = body;
        bestFraction = fraction;
        // For a convex sweep Bullet gives this point in world space, despite its name.
        bestPoint = FromBt(r.m_hitPointLocal);
        bestNormal = Normalized(FromBt(n));
        return 1.0f;
    }

    // Tells whether the sweep runs against the front of the triangle it hit. Bullet reads the
    // mesh's index array in place, so its triangle number leads straight to the corners: triangle
    // 4 uses indices 12, 13 and 14.
    bool FrontFacing(const ColliderBody& body, const btCollisionWorld::LocalConvexResult& r) const {
        const CollisionMesh& mesh = *body.placed.mesh;
        const size_t i = static_cast<size_t>(r.m_localShapeInfo->m_triangleIndex) * 3;
        // A number that names no triangle counts as front. That includes -1, which turns into a
        // huge unsigned value.
        if (i + 2 >= mesh.Indices().size())
            return true;
        const Mat4& m = body.placed.toWorld;
        const Vec3 a = Vec3(m * Vec4(mesh.Vertices()[mesh.Indices()[i]], 1.0f));
        const Vec3 b = Vec3(m * Vec4(mesh.Vertices()[mesh.Indices()[i + 1]], 1.0f));
        const Vec3 c = Vec3(m * Vec4(mesh.Vertices()[mesh.Indices()[i + 2]], 1.0f));
        // Mirrored placements keep the mesh's own sides (as rays do).
        const float side = glm::determinant(glm::mat3(m)) < 0.0f ? -1.0f : 1.0f;
        // Moving along (0,-1,0) onto a front that faces (0,1,0) gives -1, a front hit. Under a
        // scale of (-1,1,1) the world cross product flips to (0,-1,0) and the dot to 1; side turns
        // it back to -1.
        return glm::dot(glm::cross(b - a, c - a), direction) * side < 0.0f;
    }

    const PhysicsState& world;
    LayerMask mask;
    TriggerInteraction triggers;
    const std::vector<ColliderBody*>& startOverlaps;
    Vec3 direction;
    bool found = false;
    ColliderBody* best = nullptr;
    float bestFraction = 1.0f;
    Vec3 bestPoint{0.0f}, bestNormal{0.0f};
};

} // namespace

// Finds the first collider that a moving sphere meets beyond those it touches at the start, in two
// passes: an overlap test at the origin, then a sweep that skips what it found.
bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                              TriggerInteraction triggers, RaycastHit* hit) {
    if (!std::isfinite(radius) || radius < 0.0f)
        return false;
    // A sphere without size is a ray, so the exact ray tests answer instead, and the skipping of
    // start overlaps does not apply.
    if (radius == 0.0f)
        return Raycast(origin, direction, maxDistance, mask, triggers, hit);
    if (!PrepareRay(origin, direction, maxDistance))
        return false;
    // Neither Overlaps nor the sweep syncs by itself, and both must see the same placements.
    impl_->Sync();

    btSphereShape sphere(radius);
    btCollisionObject start;
    start.setCollisionShape(&sphere);
    btTransform from = btTransform::getIdentity();
    from.setOrigin(Bt(origin));
    start.setWorldTransform(from);
    std::vector<ColliderBody*> overlapping;
    impl_->Overlaps(start, mask, triggers, -1, overlapping);

    btTransform to = btTransform::getIdentity();
    to.setOrigin(Bt(origin + direction * maxDistance));
    SweepCollector sweep(*impl_, mask, triggers, overlapping, direction);
    impl_->world.convexSweepTest(&sphere, from, to, sweep);
    if (!sweep.found)
        return false;
    if (hit) {
        // The fraction is of the distance after the cut to the longest ray: 0.25 of 40 gives 10.
        // It is how far the centre travels, while the point is where the surfaces meet.
        hit->distance = sweep.bestFraction * maxDistance;
        hit->point = sweep.bestPoint;
        // Without a usable normal, the hit faces back along the sweep.
        hit->normal = sweep.bestNormal == Vec3(0.0f) ? -direction : sweep.bestNormal;
        hit->collider = sweep.best->collider;
        hit->object = sweep.best->object;
    }
    return true;
}

} // namespace eng
