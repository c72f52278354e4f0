#pragma once
// An obstacle the runner can smash through (while shielded or boosting): the hit switches off
// its collision volumes, all but the one at `Ignore`.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class BoxCollider;
}

namespace fq {

class SmashObstacle final : public eng::Behaviour {
public:
    bool beenHit = false;
    std::vector<eng::Ref<eng::BoxCollider>> boxColliders;
    int Ignore = -1; // the index of the volume that stays on; -1 for none

    void OnStart(std::vector<eng::Ref<eng::BoxCollider>> colliders) { boxColliders = std::move(colliders); }
    void OnHit(bool smash);
    // Whole again for its next use: every volume back on.
    void ResetSmash();
};

} // namespace fq
