/*
 * Takes the obstacle's boxes out of collision on a hit and puts them back for reuse; with three
 * boxes and Ignore 1, boxes 0 and 2 go off.
 */
#include "run/obstacles/smash_obstacle.h"

#include "engine/physics/box_collider.h"

namespace fq {

void SmashObstacle::OnHit(bool /*smash*/) {
    beenHit = true;
    for (size_t i = 0; i < boxColliders.size(); ++i)
        if (static_cast<int>(i) != Ignore)
            if (eng::BoxCollider* box = boxColliders[i].Get())
                box->SetEnabled(false);
}

void SmashObstacle::ResetSmash() {
    beenHit = false;
    for (const auto& ref : boxColliders)
        if (eng::BoxCollider* box = ref.Get())
            box->SetEnabled(true);
}

} // namespace fq
