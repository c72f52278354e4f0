#pragma once
// The physics world's record of one registered collider (this module's sources only).

#include "engine/core/handle.h"
#include "engine/physics/bullet_include.h"
#include "engine/physics/collider_volume.h"

#include <array>
#include <cstdint>
#include <memory>

namespace eng {

class Collider;
class Object;

struct ColliderBody {
    Collider* collider = nullptr;
    Object* object = nullptr;
    uint64_t serial = 0; // order of joining the world; ties and results follow it
    size_t index = 0;    // place in the world's list
    btCollisionObject bullet;
    std::unique_ptr<btCollisionShape> shape;
    ColliderVolume placed;            // the volume as of the last sync
    std::array<float, 4> shapeSize{}; // what `shape` was made for
    uint64_t transformVersion = 0;
    uint64_t shapeVersion = 0;
};

} // namespace eng
