#pragma once
// Tells swipes from taps on the first touch of the screen that the interface has not taken. A
// swipe is recognised while the finger is still moving, as soon as it has travelled
// Swipe::minSwipeDistance world units on a plane 2 units in front of the camera, so the threshold
// is a fixed share of the visible height whatever the screen's pixels; a touch that ends short of
// that is a tap, and a second tap within doubleTapTime also a double tap. One touch gives at most
// one swipe. A touch that went down on a button or a panel may still make a swipe (the press is
// then cancelled) but never a tap; one on a scroll view or a slider is left to the interface.
// The keys' gestures give the same swipes and taps.

#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "player/input/swipe.h"

#include <optional>
#include <vector>

namespace eng {
class Camera;
}

namespace fq {

class InputManager;

class SwipeController {
public:
    // Seconds between two taps that make a double tap.
    static constexpr float doubleTapTime = 0.3f;

    // The camera whose view measures a touch's travel. Until one is set the first camera of the
    // manager's scene that draws to the screen is taken (the lowest depth).
    void SetCamera(eng::Camera* camera);
    eng::Camera* Camera() const;

    // Once a frame: the direction recognised in this frame, or None. Taps and double taps are
    // raised through the manager on the way.
    Swipe::SwipeDirection HandleControls(InputManager& manager);
    // The key gestures of this frame: their swipes in the order pressed, with taps (an empty
    // touch, and the same double-tap rule) raised through the manager on the way.
    std::vector<Swipe::SwipeDirection> GetKeys(InputManager& manager);

    const std::optional<Swipe>& CurrentSwipe() const { return currentSwipe_; }

private:
    void Tap(InputManager& manager, const eng::Touch& touch, float now);
    eng::Camera* FindCamera(const InputManager& manager);
    // World distance between two screen points (pixels, y up) on the plane 2 units ahead.
    float Travel(const InputManager& manager, eng::Vec3 from, eng::Vec3 to);

    eng::Ref<eng::Camera> mainCam_;
    std::optional<Swipe> currentSwipe_;
    int64_t swipeFinger_ = 0; // the finger that began currentSwipe_
    bool swipeOnly_ = false;  // it began on the interface: it may swipe, its lift is no tap
    // Game time of the last tap; far in the past at first, so the first tap is never a double.
    float tapTime_ = -1e9f;
    eng::Touch touch_; // the last touch read
};

} // namespace fq
