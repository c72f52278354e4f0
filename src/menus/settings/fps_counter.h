#pragma once
// The testers' frame-rate readout: frames a second over the last half second of real time.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng::ui {
class Text;
}

namespace fq {

class FpsCounter final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Text> label;

    void Update() override;

private:
    float seconds_ = 0.0f;
    int frames_ = 0;
};

} // namespace fq
