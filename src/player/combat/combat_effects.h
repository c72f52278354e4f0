#pragma once
// The combat's particle effects, made from the effect tables by name.

#include <string_view>

namespace eng {
class Object;
class ParticleSystem;
} // namespace eng

namespace fq {

// A particle system of the named effect on a new child of `parent`, or null (with a warning) for
// a name the tables lack. `play`: start it now, else wait for Play.
eng::ParticleSystem* MakeCombatEffect(eng::Object& parent, std::string_view effect, bool play);

} // namespace fq
