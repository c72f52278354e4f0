#pragma once
// The wobble of an attention badge: a growing then fading sway about z, then a rest, for ever.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace fq {

class ExclamationShaker final : public eng::Behaviour {
public:
    eng::Vec3 startRotation{0.0f}; // kept for the scene; the sway is always about the identity
    float rotationSize = 0.0f;     // degrees at the sway's peak
    float rotationSpeed = 0.0f;    // radians of the sway's phase per second
    float shakeTime = 1.0f;        // seconds to grow, and again to fade
    float waitTime = 2.0f;         // seconds of rest between shakes
    float sineVal = 0.0f;

    // The smootherstep curve x^3 (x (6x - 15) + 10), and a value eased along it from a to b.
    static float SmootherStep(float t);
    static float SmootherStep(float a, float b, float t);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Cycle();
};

} // namespace fq
