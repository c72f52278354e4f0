#pragma once
// What an obstacle and a dynamic switch do with their model once it has loaded: plain display
// materials, mesh colliders, its collider box (measured in its own frame before it moves, so the
// box holds its origin), click selectors that pick the owner, the owner's triangle count, and its
// place under the tile's model at the record's start pose.

#include "engine/core/math.h"

namespace eng {
class Object;
}

namespace fq {

class REBaseInstance;
class RETileInstance;
struct REModelBounds;

// `rotation` in Euler degrees; `tile` may be null (the model then stays where it loaded, and why
// is logged).
void ReadyPosedModel(eng::Object& model, REBaseInstance& owner, RETileInstance* tile, eng::Vec3 position,
                     eng::Vec3 rotation, REModelBounds& bounds);

} // namespace fq
