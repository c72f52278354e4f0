/*
 * Blinks both lights together from one running clock, which PlayFlash restarts and StopFlash
 * halts.
 */
#include "run/obstacles/vehicle_flash_lights.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

#include <cmath>

namespace fq {

void VehicleFlashLights::ShowLights(bool on) {
    if (eng::Object* left = leftLight.Get())
        left->SetActive(on);
    if (eng::Object* right = rightLight.Get())
        right->SetActive(on);
}

void VehicleFlashLights::Update() {
    if (!isPlaying)
        return;
    blinkTime_ += Time().deltaTime;
    // On for the first 0.4 of each 0.8 seconds: at 0.5 the lights are dark, at 0.9 the remainder
    // 0.1 lights them again.
    ShowLights(std::fmod(blinkTime_, 2 * kBlinkSeconds) < kBlinkSeconds);
}

void VehicleFlashLights::PlayFlash() {
    if (isPlaying)
        return;
    isPlaying = true;
    blinkTime_ = 0;
    ShowLights(true);
}

void VehicleFlashLights::StopFlash() {
    ShowLights(false);
    isPlaying = false;
}

} // namespace fq
