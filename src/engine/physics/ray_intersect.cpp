/*
 * Finds where a ray first enters a box, sphere, capsule or triangle mesh. RayShape picks the test
 * by the volume's kind and passes on its world-space placement. The box and mesh tests carry the
 * ray into local space and bring the normal back, while the sphere and capsule tests stay in world
 * space and share EnterSphere. Distances stay in world units throughout, which relies on a unit
 * direction. The entry is written only on a hit, so a miss leaves the caller's value as it was.
 */
#include "engine/physics/ray_intersect.h"

#include "engine/physics/bullet_include.h"
#include "engine/physics/collider_volume.h"
#include "engine/physics/collision_mesh.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kInfiniteFloat = std::numeric_limits<float>::infinity();

// Near root of |origin + t d - center| = radius for an origin outside the sphere (c > 0).
bool EnterSphere(Vec3 origin, Vec3 direction, Vec3 center, float radius, float& t) {
    // With a unit direction the quadratic is t² + 2bt + c = 0. From 5 units away, aimed at the
    // center of a sphere of radius 1: b = -5, c = 24, disc = 1, and t = 24 / (5 + 1) = 4.
    const Vec3 oc = origin - center;
    const float b = glm::dot(oc, direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    if (c < 0.0f)
        return false; // starts inside
    // Past this test -b is not negative, so the denominator below adds two non-negative terms and
    // loses no digits to subtraction.
    if (b > 0.0f)
        return false; // outside and going away
    const float disc = b * b - c;
    if (disc < 0.0f)
        return false;
    // cancellation-free form of -b - sqrt(disc)
    const float denom = -b + std::sqrt(disc);
    // The denominator is 0 only for a start on the surface with a tangent direction, where 0 / 0
    // would give NaN; that counts as a touch at distance 0.
    t = denom > 0.0f ? c / denom : 0.0f;
    return true;
}

// The fallback covers a vector with no direction, such as the normal of a sphere of radius 0,
// whose hit point is its center.
Vec3 UnitOr(Vec3 v, Vec3 fallback) {
    const Vec3 n = Normalized(v);
    return n == Vec3(0.0f) ? fallback : n;
}

Vec3 CapsuleAxisOf(int axis) {
    Vec3 a(0.0f);
    // An axis outside 0..2 falls back to y, which also keeps the index within the vector.
    a[axis < 0 || axis > 2 ? 1 : axis] = 1.0f;
    return a;
}

// Nearest front face along a ray in mesh space. The ray is origin + t dir with t in
// [0, maxDistance], dir not unit (it carries the world-to-mesh scale, so t stays a world distance).
class FrontFaceRay final : public btTriangleCallback {
public:
    // best_ starts as the range limit and shrinks with each accepted hit, so one comparison serves
    // both purposes.
    FrontFaceRay(Vec3 origin, Vec3 dir, float maxDistance) : origin_(origin), dir_(dir), best_(maxDistance) {}

    void processTriangle(btVector3* tri, int /*partId*/, int triangleIndex) override {
        const Vec3 a(tri[0].x(), tri[0].y(), tri[0].z());
        const Vec3 b(tri[1].x(), tri[1].y(), tri[1].z());
        const Vec3 c(tri[2].x(), tri[2].y(), tri[2].z());
        const Vec3 e1 = b - a;
        const Vec3 e2 = c - a;
        const Vec3 n = glm::cross(e1, e2);
        // The origin must lie strictly on the front side.
        if (glm::dot(n, origin_ - a) <= 0.0f)
            return;
        // Solves origin + t dir = a + u e1 + v e2 by Cramer's rule. The point is in the triangle
        // when u and v are not negative and u + v is at most 1; edges count as hits.
        const Vec3 p = glm::cross(dir_, e2);
        const float det = glm::dot(e1, p);
        if (det == 0.0f)
            return;
        const float inv = 1.0f / det;
        const Vec3 s = origin_ - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f)
            return;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(dir_, q) * inv;
        if (v < 0.0f || u + v > 1.0f)
            return;
        const float t = glm::dot(e2, q) * inv;
        if (t < 0.0f || t > best_)
            return;
        // On a shared edge two triangles can give the same t. The lower index wins, so the normal
        // doesn't depend on the order in which triangles are visited. Without found_, a first hit
        // exactly at the limit could be mistaken for a tie.
        if (found_ && t == best_ && triangleIndex >= bestIndex_)
            return;
        found_ = true;
        best_ = t;
        bestIndex_ = triangleIndex;
        normal_ = n;
    }

    bool found_ = false;
    Vec3 origin_, dir_;
    float best_;
    int bestIndex_ = 0;
    Vec3 normal_{0.0f};
};

} // namespace

bool RayBox(Vec3 origin, Vec3 direction, float maxDistance, Vec3 center, Quat rotation, Vec3 halfExtents,
            RayEntry& out) {
    // The conjugate is the inverse only for a unit quaternion.
    const Quat inverse = glm::conjugate(rotation);
    const Vec3 o = inverse * (origin - center);
    const Vec3 d = inverse * direction;
    const Vec3 h = glm::abs(halfExtents);
    if (std::abs(o.x) < h.x && std::abs(o.y) < h.y && std::abs(o.z) < h.z)
        return false; // starts inside

    float tNear = -kInfiniteFloat;
    float tFar = kInfiniteFloat;
    int nearAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either misses or is not limited by them. Dividing
        // would give infinities, or NaN for an origin exactly on a face plane.
        if (d[i] == 0.0f) {
            if (o[i] < -h[i] || o[i] > h[i])
                return false;
            continue;
        }
        // The ray is in the box where its intervals for the three axes overlap: from the latest
        // entry to the earliest exit. With half extents of 1, origin (-3, 0, 0) and direction +x,
        // t1 = 2 and t2 = 4, so it enters at 2 through the -x face.
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar)
            return false;
    }
    // A negative entry means that the box lies behind, or that the ray starts on a face and
    // leaves.
    if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance)
        return false;
    Vec3 n(0.0f);
    n[nearAxis] = d[nearAxis] > 0.0f ? -1.0f : 1.0f;
    out.distance = tNear;
    out.normal = rotation * n;
    return true;
}

bool RaySphere(Vec3 origin, Vec3 direction, float maxDistance, Vec3 center, float radius, RayEntry& out) {
    float t = 0.0f;
    if (!EnterSphere(origin, direction, center, radius, t) || t > maxDistance)
        return false;
    out.distance = t;
    out.normal = UnitOr(origin + direction * t - center, -direction);
    return true;
}

bool RayCapsule(Vec3 origin, Vec3 direction, float maxDistance, Vec3 a, Vec3 b, float radius, RayEntry& out) {
    const Vec3 ba = b - a;
    const Vec3 oa = origin - a;
    const float baba = glm::dot(ba, ba);
    // Strictly inside: nearer to the segment than the radius.
    const float along = baba > 0.0f ? glm::clamp(glm::dot(oa, ba) / baba, 0.0f, 1.0f) : 0.0f;
    const Vec3 nearest = a + ba * along;
    if (glm::dot(origin - nearest, origin - nearest) < radius * radius)
        return false;

    // The first entry into a union of convex parts is the earliest entry into any part: the side
    // of the cylinder (within its length) and the two end spheres.
    bool found = false;
    // Starts at the limit, so each part has to beat both the range and the parts before it.
    float best = maxDistance;
    Vec3 normal(0.0f);
    if (baba > 0.0f) {
        const float bard = glm::dot(ba, direction);
        const float baoa = glm::dot(ba, oa);
        const float rdoa = glm::dot(direction, oa);
        const float oaoa = glm::dot(oa, oa);
        // The whole quadratic is multiplied by baba, which saves normalising the axis. qa nears 0
        // as the ray becomes parallel to the axis; such a ray can enter only through an end
        // sphere.
        const float qa = baba - bard * bard;
        if (qa > 1e-12f * baba) {
            const float qb = baba * rdoa - baoa * bard;
            const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
            const float h = qb * qb - qa * qc;
            if (h >= 0.0f) {
                const float t = (-qb - std::sqrt(h)) / qa;
                // y is the position along the axis times its length, so 0..baba spans the segment.
                // For a = (0, 0, 0), b = (0, 2, 0), radius 1 and a ray from (-3, 1, 0) along +x:
                // qa = 4, qb = -12, h = 16, t = 2 and y = 2, halfway up.
                const float y = baoa + t * bard;
                if (t >= 0.0f && t <= best && y > 0.0f && y < baba) {
                    found = true;
                    best = t;
                    const Vec3 p = origin + direction * t;
                    normal = p - (a + ba * (y / baba));
                }
            }
        }
    }
    // When a and b coincide only this loop runs, and the capsule acts as a sphere. A tie keeps the
    // earlier part's normal.
    for (const Vec3& end : {a, b}) {
        float t = 0.0f;
        if (EnterSphere(origin, direction, end, radius, t) && t <= best && !(found && t == best)) {
            found = true;
            best = t;
            normal = origin + direction * t - end;
        }
    }
    if (!found)
        return false;
    out.distance = best;
    out.normal = UnitOr(normal, -direction);
    return true;
}

bool RayMesh(Vec3 origin, Vec3 direction, float maxDistance, const Mat4& toWorld, const CollisionMesh& mesh,
             RayEntry& out) {
    btBvhTriangleMeshShape* shape = mesh.BulletShape();
    if (!shape)
        return false;
    const glm::mat3 linear(toWorld);
    const float det = glm::determinant(linear);
    // Written as a negation so that a NaN determinant is refused along with a flattened matrix.
    if (!(std::abs(det) > 1e-12f))
        return false;
    const Mat4 toMesh = glm::inverse(toWorld);
    const Vec3 o = Vec3(toMesh * Vec4(origin, 1.0f));
    // w = 0 keeps the translation out, and the result is deliberately not normalised. Under a
    // scale of 2 the direction (1, 0, 0) becomes (0.5, 0, 0), so a face at mesh x = 3 is met from
    // the mesh's origin at t = 6, its world distance.
    const Vec3 d = Vec3(toMesh * Vec4(direction, 0.0f));
    // Needs a finite maxDistance: infinity times a zero component would be NaN.
    const Vec3 end = o + d * maxDistance;

    // Sides are told apart in mesh space, so a mirrored copy of a closed mesh stays closed
    // with its faces outwards.
    FrontFaceRay ray(o, d, maxDistance);
    shape->performRaycast(&ray, btVector3(o.x, o.y, o.z), btVector3(end.x, end.y, end.z));
    if (!ray.found_)
        return false;
    // A mesh-space normal goes to world space by the inverse transpose, which keeps its side.
    const Vec3 n = glm::transpose(glm::inverse(linear)) * ray.normal_;
    out.distance = ray.best_;
    out.normal = UnitOr(n, -direction);
    return true;
}

bool RayShape(Vec3 origin, Vec3 direction, float maxDistance, const ColliderVolume& shape, RayEntry& out) {
    if (!shape.valid)
        return false;
    switch (shape.kind) {
    case ColliderKind::Box:
        return RayBox(origin, direction, maxDistance, shape.center, shape.rotation, shape.halfExtents, out);
    case ColliderKind::Sphere:
        return RaySphere(origin, direction, maxDistance, shape.center, shape.radius, out);
    case ColliderKind::Capsule: {
        // Half the segment as a world vector, so the ends lie at center ± axis; the radius extends
        // beyond them.
        const Vec3 axis = shape.rotation * CapsuleAxisOf(shape.axis) * shape.halfSegment;
        return RayCapsule(origin, direction, maxDistance, shape.center - axis, shape.center + axis,
                          shape.radius, out);
    }
    case ColliderKind::Mesh:
        return shape.mesh && RayMesh(origin, direction, maxDistance, shape.toWorld, *shape.mesh, out);
    }
    return false;
}

} // namespace eng
