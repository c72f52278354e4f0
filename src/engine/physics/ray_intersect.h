#pragma once
// Exact ray tests against one placed volume. `direction` is a unit vector and `maxDistance`
// finite. Each test reports the first entry into the volume at a distance in [0, maxDistance];
// a ray that starts strictly inside meets nothing (one that starts on the surface and goes in
// meets it at distance 0).

#include "engine/core/math.h"

namespace eng {

class CollisionMesh;
struct ColliderVolume;

struct RayEntry {
    float distance = 0.0f;
    Vec3 normal{0.0f}; // unit, world space
};

bool RayBox(Vec3 origin, Vec3 direction, float maxDistance, Vec3 center, Quat rotation, Vec3 halfExtents,
            RayEntry& out);
bool RaySphere(Vec3 origin, Vec3 direction, float maxDistance, Vec3 center, float radius, RayEntry& out);
// A capsule: the points within `radius` of the segment a..b.
bool RayCapsule(Vec3 origin, Vec3 direction, float maxDistance, Vec3 a, Vec3 b, float radius, RayEntry& out);
// Front faces of the mesh placed by `toWorld` (any invertible affine matrix).
bool RayMesh(Vec3 origin, Vec3 direction, float maxDistance, const Mat4& toWorld, const CollisionMesh& mesh,
             RayEntry& out);

// Whichever of the above fits the shape.
bool RayShape(Vec3 origin, Vec3 direction, float maxDistance, const ColliderVolume& shape, RayEntry& out);

} // namespace eng
