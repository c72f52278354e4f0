#pragma once
// The behaviour on a jetpack model that names its two flames.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class ParticleSystem;
}

namespace fq {

class JetpackParticles final : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> LeftFlame, RightFlame;
};

} // namespace fq
