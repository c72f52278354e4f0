#pragma once
// The sparks and fires of the blast-door set piece: each shot at the door lights one more spark,
// and every second shot one more fire, until the set piece clears them.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
class Random;
} // namespace eng

namespace fq {

class BlastDoorParticles final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> particlesHolder;
    std::vector<eng::Ref<eng::Object>> impactParticles; // the sparks
    std::vector<eng::Ref<eng::Object>> fireParticles;
    bool _enableFire = false; // this shot also lights a fire

    // Puts out every spark and fire; the next fire comes with the second shot.
    void Clear();
    // One shot: lights a spark (and on every second shot a fire). Nothing on a low-end device.
    void EnableSpark(eng::Random& random, bool lowEndDevice);
};

} // namespace fq
