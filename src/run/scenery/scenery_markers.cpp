/*
 * Writes one fixed log line per trigger entry, whatever the other collider is.
 */
#include "run/scenery/scenery_markers.h"

#include "engine/core/log.h"

namespace fq {

void TriggerCollisions::OnTriggerEnter(eng::Collider& /*other*/) {
    eng::Log::Info("HIT SOMETHING");
}

} // namespace fq
