#pragma once
// Small components that scene objects carry: a logger of trigger contacts (a debugging aid),
// two markers with no behaviour, and the frame counter's settings.

#include "engine/physics/trigger_listener.h"
#include "engine/scene/behaviour.h"

#include <cstdint>

namespace fq {

// Logs every trigger volume its object enters.
class TriggerCollisions final : public eng::Behaviour, public eng::TriggerListener {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

// Marks where the camera attaches.
class CameraAttachment final : public eng::Behaviour {};

// Marks an object that a cutscene animates.
class CutsceneAnimationObject final : public eng::Behaviour {};

// The frame counter's settings and counters; it counts nothing by itself.
class HUDFPS final : public eng::Behaviour {
public:
    float updateInterval = 0.5f; // seconds
    float accum = 0.0f;
    int32_t frames = 0;
    float timeleft = 0.0f;
};

} // namespace fq
