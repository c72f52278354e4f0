#pragma once
// A bot that plays runs by gestures alone, as a player at the keyboard would: it looks ahead
// along the three lanes with rays, and jumps, slides or changes lane by pressing the arrow keys
// (which the input turns into swipes). It has no immunity and no knowledge the player lacks:
// it sees what the rays see. The driver switches it on; the benchmark and soak runs use it.
//
// While there is no screen to start a run from, the bot starts runs itself and, after a death,
// declines the revive prompt and ends the run as the end-of-run screen would.

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

#include <string_view>

namespace fq {

struct RunWorld;

class RunBot final : public eng::Behaviour {
public:
    // Seconds the bot waits between the end of one run and the start of the next.
    static constexpr float kRestartDelay = 1.0f;
    // The shortest gap between two gestures, in seconds: a player needs about this long.
    static constexpr float kGestureGap = 0.12f;

    explicit RunBot(RunWorld& world, uint64_t seed = 7);

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    int RunsStarted() const { return runsStarted_; }

    void Update() override;

    // What lies ahead in one lane, from the rays.
    struct LaneView {
        float distance = 1e9f;   // to the nearest harmful thing in the lane
        bool slideUnder = false; // it can be passed by sliding
        bool jumpOver = false;   // it can be passed by jumping
    };
    LaneView Look(float laneOffset, float reach) const;

private:
    void Drive();
    void Press(std::string_view key);
    float RunnerSpeed() const; // world units a second

    RunWorld& world_;
    eng::Random random_;
    bool enabled_ = false;
    int runsStarted_ = 0;
    float idleTime_ = 0;
    float sinceGesture_ = 1;
    const char* heldKey_ = nullptr;
    float lastSpeed_ = 18;
};

} // namespace fq
