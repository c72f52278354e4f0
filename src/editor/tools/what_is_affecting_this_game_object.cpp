/*
 * Writes one log line with the object's name per enable or disable, each behind its own flag.
 */
#include "editor/tools/what_is_affecting_this_game_object.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace fq {

void WhatIsAffectingThisGameObject::OnEnable() {
    if (onEnableCheck)
        eng::Log::Info("{} :: OnEnable", GetObject().Name());
}

void WhatIsAffectingThisGameObject::OnDisable() {
    if (onDisableCheck)
        eng::Log::Info("{} :: OnDisable", GetObject().Name());
}

} // namespace fq
