#pragma once

namespace fq {

// One step of the run speed: from `time` seconds of run time on, the speed rises by `increase`
// per second.
struct SpeedIncreaseStep {
    SpeedIncreaseStep() = default;
    SpeedIncreaseStep(float time_, float increase_) : time(time_), increase(increase_) {}
    float time = 0.0f;
    float increase = 0.0f;
    bool operator==(const SpeedIncreaseStep&) const = default;
};

} // namespace fq
