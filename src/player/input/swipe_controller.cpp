#include "player/input/swipe_controller.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "player/input/input_manager.h"

#include <cmath>

namespace fq {
namespace {

using Direction = Swipe::SwipeDirection;

// Distance in front of the camera of the plane a touch's travel is measured on, in world units.
constexpr float kPlaneDistance = 2.0f;
// Without a camera, travel is measured as if through a 60 degree vertical field of view: the
// plane 2 units ahead then shows 2 * 2 * tan(30 degrees) = 2.31 units from bottom to top, so a
// swipe is about 4.3% of the screen's height.
const float kFallbackVisibleHeight = 2.0f * kPlaneDistance * std::tan(30.0f * eng::kDegToRad);
// Screen height assumed when neither the input nor the engine knows the window's size.
constexpr float kReferenceHeight = 960.0f;

float ScreenHeight(const eng::Engine& engine) {
    if (const int h = engine.GetInput().ScreenHeight(); h > 0)
        return static_cast<float>(h);
    if (engine.FrameHeight() > 0)
        return static_cast<float>(engine.FrameHeight());
    return kReferenceHeight;
}

// Touch positions run from the top left with y down; swipes are decided with y up.
eng::Vec3 ScreenPoint(const eng::Engine& engine, const eng::Touch& touch) {
    return {touch.position.x, ScreenHeight(engine) - touch.position.y, 0.0f};
}

// The touch to read: the first one the interface has not claimed, in the order the fingers went
// down; with none, the first one that went down on a control that takes no drags (a button, a
// panel), which may still make a swipe. A touch on a scroll view or a slider is the interface's.
const eng::Touch* FirstTouch(eng::Engine& engine) {
    const auto& touches = engine.GetInput().Touches();
    if (touches.empty())
        return nullptr;
    eng::ui::UiSystem& ui = engine.Ui();
    for (const eng::Touch& touch : touches)
        if (!ui.Claimed(touch.id))
            return &touch;
    for (const eng::Touch& touch : touches)
        if (!ui.TakesDrag(touch.id))
            return &touch;
    return nullptr;
}

Direction DirectionOf(float dx, float dy) {
    if (dy == 0.0f) {
        if (dx == 0.0f)
            return Direction::None;
        return dx > 0.0f ? Direction::Right : Direction::Left;
    }
    if (std::abs(dx) > std::abs(dy))
        return dx > 0.0f ? Direction::Right : Direction::Left;
    return dy > 0.0f ? Direction::Up : Direction::Down;
}

} // namespace

void SwipeController::SetCamera(eng::Camera* camera) {
    mainCam_ = camera;
}

eng::Camera* SwipeController::Camera() const {
    return mainCam_.Get();
}

Direction SwipeController::HandleControls(InputManager& manager) {
    eng::Engine& engine = manager.GetEngine();
    const eng::Touch* first = FirstTouch(engine);
    if (!first)
        return Direction::None;
    touch_ = *first;
    const float now = manager.Time().time;

    if (touch_.phase == eng::TouchPhase::Began) {
        Swipe swipe;
        swipe.swipeStart = ScreenPoint(engine, touch_);
        swipe.swipeStartTime = now;
        currentSwipe_ = swipe;
        swipeFinger_ = touch_.id;
        swipeOnly_ = engine.Ui().Claimed(touch_.id);
        return Direction::None;
    }
    // A finger that did not begin the tracked swipe (the first one lifted while a second went on)
    // is not measured from another finger's start.
    if (!currentSwipe_ || touch_.phase == eng::TouchPhase::Stationary || touch_.id != swipeFinger_)
        return Direction::None;

    currentSwipe_->swipeEndTime = now;
    currentSwipe_->swipeEnd = ScreenPoint(engine, touch_);
    const eng::Vec3 start = currentSwipe_->swipeStart;
    const eng::Vec3 end = currentSwipe_->swipeEnd;
    if (Travel(manager, start, end) >= Swipe::minSwipeDistance) {
        const Direction direction = DirectionOf(end.x - start.x, end.y - start.y);
        if (direction != Direction::None) {
            currentSwipe_.reset();
            // A flick that began on a button is a swipe, not a press of the button.
            if (swipeOnly_)
                engine.Ui().LetGo(touch_.id);
        }
        return direction;
    }
    if (touch_.phase == eng::TouchPhase::Ended && !swipeOnly_)
        Tap(manager, touch_, now);
    return Direction::None;
}

std::vector<Direction> SwipeController::GetKeys(InputManager& manager) {
    std::vector<Direction> swipes;
    for (eng::Gesture gesture : manager.GetEngine().GetInput().Gestures()) {
        switch (gesture) {
        case eng::Gesture::SwipeLeft:
            swipes.push_back(Direction::Left);
            break;
        case eng::Gesture::SwipeRight:
            swipes.push_back(Direction::Right);
            break;
        case eng::Gesture::SwipeUp:
            swipes.push_back(Direction::Up);
            break;
        case eng::Gesture::SwipeDown:
            swipes.push_back(Direction::Down);
            break;
        case eng::Gesture::Tap:
            Tap(manager, eng::Touch{}, manager.Time().time);
            break;
        case eng::Gesture::Back:
            break; // the menus' back key
        }
    }
    return swipes;
}

void SwipeController::Tap(InputManager& manager, const eng::Touch& touch, float now) {
    manager.OnTouchTap(touch);
    if (now < tapTime_ + doubleTapTime)
        manager.OnTouchDoubleTap(touch);
    tapTime_ = now;
}

eng::Camera* SwipeController::FindCamera(const InputManager& manager) {
    if (eng::Camera* camera = mainCam_.Get())
        return camera;
    std::vector<eng::Camera*> cameras;
    manager.GetScene().FindComponents(cameras);
    eng::Camera* best = nullptr;
    for (eng::Camera* camera : cameras)
        if (camera->IsActiveAndEnabled() && camera->Settings().target == 0 &&
            (!best || camera->Settings().depth < best->Settings().depth))
            best = camera;
    mainCam_ = best;
    return best;
}

float SwipeController::Travel(const InputManager& manager, eng::Vec3 from, eng::Vec3 to) {
    if (const eng::Camera* camera = FindCamera(manager)) {
        const eng::Vec3 a = camera->ScreenToWorldPoint({from.x, from.y, kPlaneDistance});
        const eng::Vec3 b = camera->ScreenToWorldPoint({to.x, to.y, kPlaneDistance});
        return glm::length(b - a);
    }
    const float pixels = glm::length(to - from);
    return pixels / ScreenHeight(manager.GetEngine()) * kFallbackVisibleHeight;
}

} // namespace fq
