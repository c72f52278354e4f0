#pragma once
// A portal model: its effects start as the runner comes near, and passing through it switches the
// track into a racing or shooting section, or back out of one.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class ClipPlayer;
class ParticleSystem;
} // namespace eng

namespace fq {

struct RunWorld;

class Portal final : public eng::Behaviour {
public:
    // Distance from the runner at which the effects start (units).
    static constexpr float StartDistance = 40;

    explicit Portal(RunWorld& world) : world_(world) {}

    void OnEnable() override;

    // The runner has passed through the portal.
    void OnEnterPortal();
    void ForceStart() { forceStart = true; }

    eng::Ref<eng::ParticleSystem> portalParticle, portalParticle2;
    eng::Ref<eng::ClipPlayer> portalStartAnimation; // its default clip, then "PortalStartAnimation"
    bool forceStart = false;
    bool passed = false; // the runner has been through it since it was last enabled

    RunWorld& World() const { return world_; }

private:
    RunWorld& world_;
};

} // namespace fq
