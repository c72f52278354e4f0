#pragma once
// The bot's part in a sky dive, by gestures alone as a player at the keyboard would: it holds an
// arrow key to steer (the stick follows the keys) or presses one to swipe, steering into boost
// rings, fuel cans and coins and away from crates and mines it can see ahead; it taps the rocket
// button once the rocket is ready, and in the intro dive it taps the deploy button before the
// ground. It sees only what the dive shows: the scene that carries it gives it that view.

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fq {

// What a player sees of the dive, on the course's axes (x sideways, z along the dive).
struct DiveView {
    struct Thing {
        float x = 0, z = 0;
        bool harmful = false; // a crate or a mine; else a ring, a can or a coin
        float worth = 1;      // how much steering for it is worth
    };
    float x = 0, z = 0;
    float aim = 0;         // where the steering goes now
    bool swipes = false;   // swipe steering, else the stick
    bool steering = false; // the diver can be steered now
    bool intro = false;
    float distanceLeft = 0;
    std::vector<Thing> ahead;
    // Buttons showing now, by field name.
    std::vector<std::string> buttons;
};

class DiveBot final : public eng::Behaviour {
public:
    // Switched with the run's bot: one switch plays runs and dives.
    static inline bool enabled = false;
    // The three places the steering can hold: the stick pushed left, centred, pushed right.
    static constexpr float kLanes[3] = {0.45f, 0.0f, -0.45f};
    static constexpr float kLookAhead = 24.0f; // units of the dive in view
    static constexpr float kGestureGap = 0.15f;

    explicit DiveBot(uint64_t seed = 11) : random_(seed) {}

    std::function<std::optional<DiveView>()> look;

    // The distance left at which the bot opens its glider in the intro dive.
    float deployAt = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The lane the bot steers for in this view (exposed for its tests).
    float ChooseLane(const DiveView& view) const;

private:
    void Hold(const char* key);
    bool Tap(const std::string& fieldName);
    void Release();
    eng::Random random_;
    const char* heldKey_ = nullptr;
    bool fingerDown_ = false;
    eng::Vec2 tapAt_{0.0f};
    float sinceGesture_ = 1;
};

} // namespace fq
