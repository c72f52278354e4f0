/*
 * Sways an object about z with a sine whose size follows an eased envelope. Update advances the
 * phase while the Cycle routine applies the angle and times the rests; both share sineVal, which
 * each enable sets back to 0.
 */
#include "menus/effects/exclamation_shaker.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace fq {

float ExclamationShaker::SmootherStep(float t) {
    return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}

float ExclamationShaker::SmootherStep(float a, float b, float t) {
    return a + (b - a) * SmootherStep(t);
}

void ExclamationShaker::Update() {
    sineVal += Time().deltaTime * rotationSpeed;
}

void ExclamationShaker::OnEnable() {
    sineVal = 0.0f;
    // Clears an earlier cycle first, so two never turn the object at once.
    StopAllRoutines();
    StartRoutine(Cycle());
}

void ExclamationShaker::OnDisable() {
    StopAllRoutines();
}

eng::Routine ExclamationShaker::Cycle() {
    for (;;) {
        // Shake: the sway grows over shakeTime, then fades over as long again.
        float t = 0.0f;
        bool rising = true;
        for (;;) {
            // t is also 0 at the very start, so only the falling half may end the shake.
            if (!rising && t <= 0.0f)
                break;
            t += rising ? Time().deltaTime : -Time().deltaTime;
            if (t > shakeTime) {
                t = shakeTime;
                rising = false;
            }
            const float share = shakeTime > 0.0f ? std::clamp(t / shakeTime, 0.0f, 1.0f) : 0.0f;
            // With shakeTime 0.5 and t 0.25 the share is 0.5, which eases to 0.5: a rotationSize
            // of 22 then sways to 11 degrees at most.
            const float angle = std::sin(sineVal) * rotationSize * SmootherStep(share);
            GetObject().SetRotation(eng::EulerDegrees(0.0f, 0.0f, angle));
            co_await eng::NextFrame{};
        }
        // Rest.
        GetObject().SetRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        float rested = 0.0f;
        while (rested < waitTime) {
            co_await eng::NextFrame{};
            rested += Time().deltaTime;
        }
    }
}

} // namespace fq
