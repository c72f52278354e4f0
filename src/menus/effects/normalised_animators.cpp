#include "menus/effects/normalised_animators.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/image.h"

#include <algorithm>

namespace fq {

bool NormalisedClock::Step(float duration, float dt) {
    if (duration == 0.0f)
        return false;
    if (currentTime < 1.0f) {
        currentTime += dt / duration;
        return true;
    }
    if (looping)
        currentTime = 0.0f; // the next frame starts the next pass
    return false;
}

namespace {

// Runs the shared clock on an animator's own fields.
bool Advance(float& currentTime, bool looping, float duration, float dt) {
    NormalisedClock clock{currentTime, looping};
    const bool apply = clock.Step(duration, dt);
    currentTime = clock.currentTime;
    return apply;
}

// Degrees along one axis; a curve without keys does not turn (the shared evaluator gives 1 for
// an empty list, meant as a neutral factor).
float Degrees(const std::vector<eng::FloatKey>& curve, float t) {
    return curve.empty() ? 0.0f : eng::Evaluate(curve, t);
}

} // namespace

void AnimateColourCurve::Awake() {
    if (auto* image = GetObject().GetComponent<eng::ui::Image>())
        thisImage = eng::Ref<eng::ui::Image>(image);
}

void AnimateColourCurve::Update() {
    if (!Advance(currentTime, looping, timeToAnimate, Time().deltaTime))
        return;
    eng::ui::Image* image = thisImage.Get();
    if (!image)
        return;
    // The gradient holds its end colours outside 0..1.
    currentColour = colourGradient.empty() ? eng::Vec4(1.0f) : eng::Evaluate(colourGradient, currentTime);
    image->color = eng::ToRgba8(currentColour);
}

void AnimateRotation::Update() {
    if (!Advance(currentTime, looping, timeToRotate, Time().deltaTime))
        return;
    const float t = std::clamp(currentTime, 0.0f, 1.0f);
    GetObject().SetLocalEulerAngles(startRotation + (endRotation - startRotation) * t);
}

void AnimateRotationCurve::Update() {
    if (!Advance(currentTime, looping, timeToRotate, Time().deltaTime))
        return;
    currentRotation = {Degrees(xRotation, currentTime), Degrees(yRotation, currentTime),
                       Degrees(zRotation, currentTime)};
    GetObject().SetLocalEulerAngles(currentRotation);
}

} // namespace fq
