#pragma once
// Frame timing. The engine owns one FrameTime and advances it once per frame; the game reads it
// through its scene. Seconds are 32-bit floats like the rest of the simulation.

#include <cstdint>

namespace eng {

struct TimeSettings {
    float fixedStep = 0.02f;   // seconds of one physics step
    float maxFrameTime = 0.1f; // a longer frame (a stall, a debugger) counts as this long
    int maxFramesPerSecond = 60;
};

struct FrameTime {
    float deltaTime = 0.0f;         // scaled seconds since the last frame
    float unscaledDeltaTime = 0.0f; // real seconds since the last frame, capped
    float time = 0.0f;              // scaled seconds since start
    float unscaledTime = 0.0f;      // real seconds since start
    float timeScale = 1.0f;         // 0 freezes scaled time
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount = 0;

    // Advances by one frame of `realSeconds`, capped by the settings.
    void Advance(float realSeconds, const TimeSettings& settings);
};

} // namespace eng
