#pragma once
// A piece of a cell model that can fly apart; the cell puts it back in place whenever the model
// is used again.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace fq {

class ZRBreakableObject final : public eng::Behaviour {
public:
    static constexpr float kGravity = 7.38f; // units per second squared on a flying piece

    bool IsActive = true;

    eng::Vec3 Position() const;
    // Back to the rest pose recorded on the first call.
    void ResetPosition();
    void BreakWithVelocity(eng::Vec3 velocity) { BreakWithVelocity(velocity, eng::Vec3(0.0f)); }
    void BreakWithVelocity(eng::Vec3 velocity, eng::Vec3 angularVelocity);

private:
    eng::Routine Break(eng::Vec3 velocity, eng::Vec3 angularVelocity);

    bool recorded_ = false;
    eng::Vec3 m_InitialPosition{0.0f};
    eng::Vec3 m_InitialRotation{0.0f}; // Euler degrees, each in 0..360
};

} // namespace fq
