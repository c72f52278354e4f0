/*
 * Builds a named particle effect as a child object of the given parent, or logs a warning and
 * returns null for an unknown name.
 */
#include "player/combat/combat_effects.h"

#include "effects/effects.h"
#include "engine/core/log.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <string>

namespace fq {

eng::ParticleSystem* MakeCombatEffect(eng::Object& parent, std::string_view effect, bool play) {
    const effects::ParticleEffect* found = effects::FindParticleEffect(effect);
    if (!found) {
        eng::Log::Warning("Combat:: no particle effect named {}", effect);
        return nullptr;
    }
    eng::ParticleSettings settings = found->settings();
    // Set before the component is added, so the system is created with the caller's choice.
    settings.playOnAwake = play;
    eng::Object& holder = parent.GetScene().CreateObject(std::string(effect), &parent);
    return &holder.AddComponent<eng::ParticleSystem>(std::move(settings));
}

} // namespace fq
