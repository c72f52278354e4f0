#pragma once
// One touch being followed from where it went down to where it is now, to tell a swipe from a
// tap.

#include "engine/core/math.h"

namespace fq {

struct Swipe {
    enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

    // World units a touch must travel, measured on a plane 2 units in front of the camera, to
    // count as a swipe rather than a tap.
    static constexpr float minSwipeDistance = 0.1f;

    float swipeStartTime = 0.0f; // seconds of game time
    float swipeEndTime = 0.0f;
    eng::Vec3 swipeStart{0.0f}; // screen pixels from the bottom left (y up), z 0
    eng::Vec3 swipeEnd{0.0f};
};

} // namespace fq
