/*
 * Keeps one program-wide list of zones and tests a point against the collider bounds of the active
 * ones. Start must have run for a zone to count, since it both caches the collider and adds the
 * list entry.
 */
#include "run/track/no_jump_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace fq {

std::vector<eng::Ref<NoJumpZone>>& NoJumpZone::Zones() {
    // Handles, not pointers: a zone of an unloaded scene reads as absent.
    static std::vector<eng::Ref<NoJumpZone>> zones;
    return zones;
}

void NoJumpZone::Start() {
    if (eng::Collider* collider = GetObject().GetComponent<eng::Collider>())
        cachedCollider = eng::Ref<eng::Collider>(collider);
    Zones().push_back(eng::Ref<NoJumpZone>(this));
}

bool NoJumpZone::IsInNoJumpZone(eng::Vec3 position) {
    const auto& zones = Zones();
    for (size_t count = 0; count < zones.size(); ++count) {
        NoJumpZone* zone = zones[count].Get();
        // Inactive zones are skipped but not removed, so one that is switched on again counts at
        // once.
        if (zone == nullptr || !zone->GetObject().ActiveInHierarchy())
            continue;
        eng::Collider* collider = zone->cachedCollider.Get();
        if (collider != nullptr && collider->GetBounds().Contains(position))
            return true;
    }
    return false;
}

} // namespace fq
