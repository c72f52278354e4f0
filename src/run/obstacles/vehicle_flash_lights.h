#pragma once
// The hazard lights of a moving vehicle: they blink while it drives and are dark otherwise.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

class VehicleFlashLights final : public eng::Behaviour {
public:
    static constexpr float kBlinkSeconds = 0.4f; // each half of a blink

    eng::Ref<eng::Object> leftLight, rightLight;
    bool isPlaying = false;

    void OnEnable() override { StopFlash(); }
    void Update() override;
    void PlayFlash();
    void StopFlash();

private:
    void ShowLights(bool on);

    float blinkTime_ = 0;
};

} // namespace fq
