#pragma once
// Turns the player's touches and key gestures into swipe, tap and double-tap events. One lives
// in the main scene and publishes itself as the single instance when it is created; touches the
// interface has claimed never reach it. Events are raised from its Update, main thread only.

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "player/input/swipe.h"
#include "player/input/swipe_controller.h"

#include <vector>

namespace fq {

class InputManager final : public eng::Behaviour {
public:
    using SwipeEvent = eng::Event<InputManager&, Swipe::SwipeDirection>;
    using TouchEvent = eng::Event<InputManager&, const eng::Touch&>;

    SwipeEvent TouchSwipe;
    TouchEvent TouchTap;
    TouchEvent TouchDoubleTap; // a tap within SwipeController::doubleTapTime of the previous one
    // A finger's own begin, move and end. Nothing raises them: only the older immediate-mode
    // scroll view listens.
    TouchEvent TouchBegin, TouchMoved, TouchEnded;

    // While false, nothing is recognised and no event is raised.
    bool CanUseInputManager = true;

    static InputManager* Instance() { return instance_.Get(); }
    static void SetInstance(InputManager* manager) { instance_ = manager; }

    SwipeController& Controller() { return swipeController_; }

    // Raise the event of the same name with this manager as the sender.
    void OnTouchSwipe(Swipe::SwipeDirection direction);
    void OnTouchTap(const eng::Touch& touch);
    void OnTouchDoubleTap(const eng::Touch& touch);

    // A queue of swipes that the runner drains every frame; nothing fills it at present.
    size_t SwipeDataAvailable() const { return swipeQueue_.size(); }
    // Takes the oldest queued direction, None when the queue is empty.
    Swipe::SwipeDirection GetSwipeData();
    void ClearSwipeData() { swipeQueue_.clear(); }

    // The last direction raised in this frame's update, None for none.
    Swipe::SwipeDirection SwipeData() const { return swipeData_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline eng::Ref<InputManager> instance_;

    SwipeController swipeController_;
    Swipe::SwipeDirection swipeData_ = Swipe::SwipeDirection::None;
    Swipe::SwipeDirection swipeDataSwipe_ = Swipe::SwipeDirection::Up;
    std::vector<Swipe::SwipeDirection> swipeQueue_;
};

} // namespace fq
