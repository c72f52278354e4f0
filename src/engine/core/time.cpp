/*
 * Advances the frame times: by default a 0.5 s stall counts as 0.1 s, which timeScale then scales.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace eng {

void FrameTime::Advance(float realSeconds, const TimeSettings& settings) {
    unscaledDeltaTime = std::clamp(realSeconds, 0.0f, settings.maxFrameTime);
    // A negative timeScale counts as 0.
    deltaTime = unscaledDeltaTime * std::max(timeScale, 0.0f);
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    fixedDeltaTime = settings.fixedStep;
    ++frameCount;
}

} // namespace eng
