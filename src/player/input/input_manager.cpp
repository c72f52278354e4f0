/*
 * Gathers a frame's swipes from touch first and keys second, and raises an event for each one. The
 * last direction raised stays readable through SwipeData until the next update.
 */
#include "player/input/input_manager.h"

namespace fq {

void InputManager::Awake() {
    instance_ = this;
}

void InputManager::OnDestroy() {
    // Another manager may have become the instance since; its registration must stay.
    if (instance_.Get() == this)
        instance_.Reset();
}

void InputManager::Update() {
    // Cleared before the early return, so a disabled manager does not keep reporting an old swipe.
    swipeData_ = Swipe::SwipeDirection::None;
    if (!CanUseInputManager)
        return;
    const Swipe::SwipeDirection touched = swipeController_.HandleControls(*this);
    if (touched != Swipe::SwipeDirection::None) {
        swipeData_ = touched;
        OnTouchSwipe(touched);
    }
    for (Swipe::SwipeDirection keyed : swipeController_.GetKeys(*this)) {
        swipeData_ = keyed;
        OnTouchSwipe(keyed);
    }
}

void InputManager::OnTouchSwipe(Swipe::SwipeDirection direction) {
    TouchSwipe.Raise(*this, direction);
}

void InputManager::OnTouchTap(const eng::Touch& touch) {
    TouchTap.Raise(*this, touch);
}

void InputManager::OnTouchDoubleTap(const eng::Touch& touch) {
    TouchDoubleTap.Raise(*this, touch);
}

Swipe::SwipeDirection InputManager::GetSwipeData() {
    if (swipeQueue_.empty())
        return Swipe::SwipeDirection::None;
    swipeDataSwipe_ = swipeQueue_.front();
    swipeQueue_.erase(swipeQueue_.begin());
    return swipeDataSwipe_;
}

} // namespace fq
