#pragma once
// A bot that plays runs by gestures alone, as a player at the keyboard would: it looks ahead
// along the three lanes with rays, and jumps, slides or changes lane by pressing the arrow keys
// (which the input turns into swipes), and shoots with the space key (a tap). It has no immunity and no
// knowledge the player lacks: it sees what the rays see, reads the lesson the tutorial's prompt shows from
// the tile it is on, and follows the switches a player would see on the road.
//
// It starts runs and answers the revive prompt through the screens when the program gives it
// their actions, else through the run itself. After a death it takes the revive prompt's offer
// once a run and declines it after that.

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <functional>
#include <string_view>

namespace eng {
class Object;
}

namespace fq {

struct RunWorld;
class stCell;

class RunBot final : public eng::Behaviour {
public:
    // Seconds the bot waits between the end of one run and the start of the next.
    static constexpr float kRestartDelay = 1.0f;
    // Seconds the screens get to start a run before the bot asks again.
    static constexpr float kScreenHandOver = 6.0f;
    // The shortest gap between two gestures, in seconds: a player needs about this long.
    static constexpr float kGestureGap = 0.12f;
    // Revives the bot takes in one run before it declines the prompt.
    static constexpr int kRevivesPerRun = 1;
    // The shortest gap between two taps on the gun, in seconds.
    static constexpr float kTapGap = 0.18f;

    explicit RunBot(RunWorld& world, uint64_t seed = 7);

    // What the bot does through the screens, as the player would: start the next run, and take or
    // decline the revive prompt's offer. The program connects them when it has the screens; while
    // an action is missing the bot asks the run itself.
    struct ScreenActions {
        std::function<void()> startRun;
        std::function<void()> takeRevive;
        std::function<void()> declineRevive;
    };
    ScreenActions screens;

    // How the bot plays the racing and shooting sections, to measure their medals by: how much it
    // wants a lane whose boost pad or slow pad lies ahead (positive: steer into it, negative: keep
    // out of it), how much it wants the lane of a robot it goes after, and the share of the robots
    // it sees that it goes after and shoots (it lets the others pass). The gun aims down the
    // runner's own lane, so a robot is shot only from its lane. By default it minds no pad and no
    // robot's lane, and shoots every robot in its sights.
    struct SectionPlay {
        float boostPads = 0;
        float slowPads = 0;
        float shotShare = 1;
        float robots = 0;
    };
    SectionPlay sectionPlay;

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    int RunsStarted() const { return runsStarted_; }
    int RevivesTaken() const { return revivesTaken_; }

    void Update() override;

    // What lies ahead in one lane, from the rays.
    struct LaneView {
        float distance = 1e9f;              // to the nearest harmful thing in the lane
        bool slideUnder = false;            // it can be passed by sliding
        bool jumpOver = false;              // it can be passed by jumping
        float switchAt = 1e9f;              // to a switch in the lane, if one is nearer than the harm
        bool rampUp = false;                // a ramp before it carries the runner onto or over it
        float boostPadAt = 1e9f;            // to a boost pad in the lane, before the harm
        float slowPadAt = 1e9f;             // to a slow pad in the lane, before the harm
        float robotAt = 1e9f;               // to a standing robot in the lane, up to the harm
        const void* robot = nullptr;        // and which robot it is
        const eng::Object* thing = nullptr; // what the ray met
    };
    LaneView Look(float laneOffset, float reach) const;

private:
    void Drive();
    bool DoLesson();
    // On the lesson of the coins: into the lane of the next coins ahead, as the prompt asks.
    bool FollowCoins(const stCell& cell);
    // With the gun out: taps (the space key) at an enemy in the crosshair, or at a boss while its
    // shield is down, as fast as a player taps, while the clip has rounds.
    bool Shoot();
    void Press(std::string_view key);
    bool SideBlocked(bool left) const;
    float RunnerSpeed() const; // world units a second

    RunWorld& world_;
    eng::Random random_;
    bool enabled_ = false;
    int runsStarted_ = 0;
    int revivesTaken_ = 0;
    int revivesThisRun_ = 0;
    float idleTime_ = 0;
    float sinceGesture_ = 1;
    float sinceShot_ = 1;
    // Whether the bot goes after a robot, decided once for each robot it sees, by the share.
    bool Wanted(const void* robot);
    std::array<std::pair<const void*, bool>, 16> decided_{};
    size_t nextDecided_ = 0;
    float shotCredit_ = 0;
    float lessonWait_ = 0;
    bool reviveAsked_ = false;
    int lastSideKey_ = 0; // -1 left, 1 right: the last sideways press, until it is judged
    float pressedFromTilt_ = 0;
    float leftRefused_ = 0, rightRefused_ = 0;
    const char* heldKey_ = nullptr;
    float lastSpeed_ = 18;
    // Each lane's last sighting, to tell how fast a thing comes closer.
    std::array<const eng::Object*, 3> seen_{};
    std::array<float, 3> seenAt_{};
    std::array<float, 3> closing_{};
};

} // namespace fq
