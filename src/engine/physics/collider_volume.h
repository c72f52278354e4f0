#pragma once
// A collider's volume placed in the world, as the physics world uses it for queries.

#include "engine/core/math.h"

#include <cmath>
#include <memory>

namespace eng {

class CollisionMesh;

enum class ColliderKind { Box, Sphere, Capsule, Mesh };

struct ColliderVolume {
    ColliderKind kind = ColliderKind::Box;
    // False for a volume that cannot be placed (a non-finite size or transform, a zero scale
    // under a mesh, a mesh without triangles): it meets nothing.
    bool valid = false;
    Vec3 center{0.0f};                     // world space
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // world space
    Vec3 halfExtents{0.0f};                // box: world units
    float radius = 0.0f;                   // sphere, capsule: world units
    float halfSegment = 0.0f;              // capsule: half the distance between its cap centres
    int axis = 1;                          // capsule: its local axis (0 x, 1 y, 2 z)
    Mat4 toWorld{1.0f};                    // mesh: mesh space to world space
    Vec3 scale{1.0f};                      // mesh: the object's world scale
    std::shared_ptr<const CollisionMesh> mesh;
};

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quat q) {
    return std::isfinite(q.w) && IsFinite(Vec3(q.x, q.y, q.z));
}

} // namespace eng
