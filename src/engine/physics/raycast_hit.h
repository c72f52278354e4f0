#pragma once
// What a ray or a cast met.

#include "engine/core/math.h"

namespace eng {

class Collider;
class Object;

// Whether a query meets trigger volumes.
enum class TriggerInteraction { Ignore, Collide };

// The pointers stay valid for the rest of the frame (destruction is deferred to its end); keep a
// Ref to hold on to the collider or object any longer.
struct RaycastHit {
    Vec3 point{0.0f};      // world space
    Vec3 normal{0.0f};     // unit, world space, facing the ray
    float distance = 0.0f; // from the ray's origin, in world units
    Collider* collider = nullptr;
    Object* object = nullptr;
};

} // namespace eng
