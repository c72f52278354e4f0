/*
 * Passes one on or off state to the listed trail objects, skipping empty references.
 */
#include "player/equipment/bike_trail_disabler.h"

#include "engine/scene/object.h"

namespace fq {

void BikeTrailDisabler::TrailsSetActive(bool setActive) {
    for (const auto& trail : trails)
        if (trail)
            trail->SetActive(setActive);
}

} // namespace fq
