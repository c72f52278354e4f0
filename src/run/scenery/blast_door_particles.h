#pragma once
// The sparks and fires of the blast-door set piece: each shot at the door lights one more spark,
// and every second shot one more fire, until the set piece clears them.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
} // namespace eng

namespace fq {

struct RunWorld;

class BlastDoorParticles final : public eng::Behaviour {
public:
    // Picks with the world's random and asks its game data whether the device is a low-end one.
    explicit BlastDoorParticles(RunWorld& world) : world_(world) {}

    eng::Ref<eng::Object> particlesHolder;
    std::vector<eng::Ref<eng::Object>> impactParticles; // the sparks
    std::vector<eng::Ref<eng::Object>> fireParticles;
    bool _enableFire = false; // this shot also lights a fire

    // Puts out every spark and fire; the next fire comes with the second shot.
    void Clear();
    // One shot: lights a spark (and on every second shot a fire). Nothing on a low-end device
    // (or without a random to pick with).
    void EnableSpark();

private:
    RunWorld& world_;
};

} // namespace fq
