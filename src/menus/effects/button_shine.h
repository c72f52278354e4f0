#pragma once
// A shine stripe that sweeps across a button, again and again with a pause between sweeps. A
// canvas screen switches these objects together with its canvas.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng::ui {
class RectTransform;
}

namespace fq {

class ButtonShine final : public eng::Behaviour {
public:
    eng::Vec2 endAnchoredPos{0.0f};        // where a sweep ends; it starts at (0, 0)
    float transitionSeconds = 1.0f;        // of one sweep
    float delayBetweenShine = 1.0f;        // seconds between sweeps
    bool enableUpdate = false;             // an authoring preview; no effect in the game
    eng::Ref<eng::ui::RectTransform> rect; // the stripe's own when not set

    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine Sweep();
    eng::RoutineHandle sweep_;
    float delay_ = 1.0f; // the wait prepared when enabled
};

} // namespace fq
