#pragma once
// Three animators on one clock: progress runs from 0 to 1 over a duration, then rests on its last
// value or starts over. They tint an image by a gradient, turn between two angles, or turn along
// three curves.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/effects/effect_curves.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng::ui {
class Image;
}

namespace fq {

// Progress of one animator. Step answers whether the target is to be applied for the new
// progress: false with a zero duration, and in the frame that finds progress already at 1.
struct NormalisedClock {
    float currentTime = 0.0f;
    bool looping = false;
    bool Step(float duration, float dt);
};

class AnimateColourCurve final : public eng::Behaviour {
public:
    std::vector<eng::ColorKey> colourGradient; // empty: white throughout
    float timeToAnimate = 1.0f;                // seconds of one pass
    float currentTime = 0.0f;
    bool looping = false;
    eng::Vec4 currentColour{1.0f};
    eng::Ref<eng::ui::Image> thisImage;

    void Awake() override;
    void OnEnable() override { currentTime = 0.0f; }
    void Update() override;
};

class AnimateRotation final : public eng::Behaviour {
public:
    eng::Vec3 startRotation{0.0f}; // Euler degrees
    eng::Vec3 endRotation{0.0f};
    float timeToRotate = 1.0f;
    float currentTime = 0.0f;
    bool looping = false;

    void OnEnable() override { currentTime = 0.0f; }
    void Update() override;
};

class AnimateRotationCurve final : public eng::Behaviour {
public:
    // Degrees about each axis by progress; flat zero by default.
    std::vector<eng::FloatKey> xRotation{{0.0f, 0.0f}, {1.0f, 0.0f}};
    std::vector<eng::FloatKey> yRotation{{0.0f, 0.0f}, {1.0f, 0.0f}};
    std::vector<eng::FloatKey> zRotation{{0.0f, 0.0f}, {1.0f, 0.0f}};
    float timeToRotate = 1.0f;
    float currentTime = 0.0f;
    bool looping = false;
    eng::Vec3 currentRotation{0.0f};

    void OnEnable() override { currentTime = 0.0f; }
    void Update() override;
};

} // namespace fq
