#pragma once
// A hanging decoration that swings about z between -maxSwingAngle and +maxSwingAngle, easing at
// each end, keeping its x and y angles.

#include "engine/scene/behaviour.h"

namespace fq {

class PinataSwing final : public eng::Behaviour {
public:
    float maxSwingAngle = 4.0f; // degrees
    float swingSpeed = 2.0f;    // half swings per second
    bool swingLeft = true;      // kept for the scene; not read

    // The z angle at game time t.
    float AngleAt(float t) const;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Swing();
};

} // namespace fq
