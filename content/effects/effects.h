#pragma once
// The game's particle effects and trails as data: each a named settings table that the game
// hands to eng::ParticleSystem or eng::TrailRenderer. One-shot effects (bursts) do not loop; the
// game restarts them with Play() where they happen. Directions are in the effect object's space.

#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"

#include <string_view>
#include <vector>

namespace effects {

struct ParticleEffect {
    const char* name;
    const char* use; // what in the game shows it
    eng::ParticleSettings (*settings)();
};

struct TrailEffect {
    const char* name;
    const char* use;
    eng::TrailSettings (*settings)();
};

const std::vector<ParticleEffect>& ParticleEffects();
const std::vector<TrailEffect>& TrailEffects();

// The effect of that name, or nullptr.
const ParticleEffect* FindParticleEffect(std::string_view name);
const TrailEffect* FindTrailEffect(std::string_view name);

} // namespace effects
