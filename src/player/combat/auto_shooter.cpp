/*
 * Scans on the first OnUpdate call and then on every sixth, since five calls are spent counting
 * whenToUpdate down. A scan drops stale marks, casts one ray ahead of the runner and marks an
 * object only when its burst was accepted. A refused target stays unmarked and is tried again if a
 * later scan hits it.
 */
#include "player/combat/auto_shooter.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "player/combat/destructible_object.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "state/game_data.h"

#include <algorithm>

namespace fq {

AutoShooter::AutoShooter(RunWorld& world) : world_(world) {
    markedItems.reserve(10);
}

bool AutoShooter::TryShoot(int shots) {
    if (tryShootItem)
        return tryShootItem(shots);
    return world_.player && world_.player->TryShootItem(shots);
}

void AutoShooter::OnUpdate() {
    if (whenToUpdate > 0) {
        --whenToUpdate;
        return;
    }
    whenToUpdate = FramesBetweenScans;
    // Walking backwards keeps the indices still to be visited valid after an erase. Dropping
    // inactive objects lets one that is switched on again later be fired at anew.
    for (size_t i = markedItems.size(); i > 0; --i) {
        eng::Object* marked = markedItems[i - 1].Get();
        if (!marked || marked->PendingDestroy() || !marked->ActiveInHierarchy())
            markedItems.erase(markedItems.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
    hitRays.fill({});
    const eng::Vec3 origin =
        (world_.game ? world_.game->PlayerPosition : eng::Vec3{0.0f}) + eng::kUp * RayHeight;
    const eng::Vec3 forward = world_.player ? world_.player->Vec3Forward() : eng::kForward;
    const std::vector<eng::RaycastHit> hits = GetEngine().Physics().RaycastAll(
        origin, forward, LookAhead, eng::kAllLayers, eng::TriggerInteraction::Collide);
    if (hits.empty())
        return;
    // At most five hits are kept. Slots left empty by the fill above have no collider and are
    // skipped.
    std::copy_n(hits.begin(), std::min<size_t>(hits.size(), maxRayHits), hitRays.begin());
    for (const eng::RaycastHit& hit : hitRays) {
        eng::Object* object = hit.object;
        if (!hit.collider || !object)
            continue;
        if (std::find(markedItems.begin(), markedItems.end(), eng::Ref<eng::Object>(object)) !=
            markedItems.end())
            continue;
        const bool target = object->CompareTag("Enemy") || object->GetComponentInParent<DestructibleObject>();
        if (target && TryShoot(BurstShots))
            markedItems.emplace_back(object);
    }
}

} // namespace fq
