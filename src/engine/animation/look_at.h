#pragma once
// Turns a node towards a target within limits, blended in and out: a head following what is
// ahead. It works on top of whatever animates the node: each LateUpdate it starts from the
// node's own rotation of that frame (the animated one, or the last one it did not write) and
// turns it by at most the limits. Give it a later execution order than the Animator so it sees
// this frame's pose.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <optional>

namespace eng {

class Object;

struct LookAtSettings {
    float maxYaw = 70.0f;    // degrees either side, about the node's up axis
    float maxPitch = 40.0f;  // degrees up or down
    float blendSpeed = 4.0f; // weight per second towards 1 with a target, 0 without
};

// The turn (in the node's own frame) that brings its +z towards `d`, a direction in that frame,
// with yaw and pitch clamped to the limits. A zero direction gives no turn.
Quat LimitedLookTurn(Vec3 d, float maxYawDegrees, float maxPitchDegrees);

class LookAt final : public Behaviour {
public:
    explicit LookAt(LookAtSettings settings = {}) : settings_(settings) {}
    LookAt(const LookAt& other) : Behaviour(other), settings_(other.settings_) {}

    void SetTarget(Object* target);
    void SetTargetPoint(Vec3 worldPoint);
    void ClearTarget();
    bool HasTarget() const;
    float Weight() const { return weight_; }
    LookAtSettings& Settings() { return settings_; }

    void Evaluate(float seconds);
    void LateUpdate() override;

private:
    std::optional<Vec3> TargetPoint() const;

    LookAtSettings settings_;
    Ref<Object> target_;
    std::optional<Vec3> point_;
    float weight_ = 0.0f;
    Quat base_{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<Quat> written_; // what it last wrote, to tell its own rotation from a new one
};

} // namespace eng
