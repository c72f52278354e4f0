#include "services/legacy/wf_scroll_page.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fq {

namespace {
constexpr float kEnableDelaySeconds = 0.2f; // input waits this long after the scroller shows
constexpr float kRayLength = 100.0f;
constexpr float kMaxSwipeSpeed = 0.65f; // units per frame
} // namespace

void WFScrollPage::Start() {
    EnsureStarted();
}

void WFScrollPage::OnEnable() {
    onEnableTime_ = Time().time;
}

void WFScrollPage::EnsureStarted() {
    if (hasStarted_)
        return;
    hasStarted_ = true;
    for (size_t i = 0; i < selectableObjects.size(); ++i)
        if (eng::Object* page = selectableObjects[i].Get())
            page->SetLocalPosition(eng::Vec3(objSpacing * static_cast<float>(i), 0.0f, 0.0f));
    if (selectableObjects.empty())
        return;
    minManualScrollPoint_ = -PageX(0);
    maxManualScrollPoint_ = -PageX(static_cast<int>(selectableObjects.size()) - 1);
    minScrollPoint_ = minManualScrollPoint_ + maxOverScroll;
    maxScrollPoint_ = maxManualScrollPoint_ - maxOverScroll;
}

float WFScrollPage::X() const {
    return GetObject().LocalPosition().x;
}

void WFScrollPage::SetX(float x) {
    eng::Vec3 p = GetObject().LocalPosition();
    p.x = x;
    GetObject().SetLocalPosition(p);
}

float WFScrollPage::PageX(int index) const {
    const eng::Object* page = selectableObjects[static_cast<size_t>(index)].Get();
    return page ? page->LocalPosition().x : objSpacing * static_cast<float>(index);
}

int WFScrollPage::NearestIndex() const {
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0; i < static_cast<int>(selectableObjects.size()); ++i) {
        const float d = std::abs(PageX(i) + X());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void WFScrollPage::MoveToIndex(int index, bool animated) {
    EnsureStarted();
    if (index < 0 || index >= static_cast<int>(selectableObjects.size()))
        return;
    autoScrollActive_ = false;
    touchActive_ = false;
    touchAccepted_ = false;
    targetXPosition_ = -PageX(index);
    if (animated) {
        animationOriginXPosition_ = X();
        animateTimePlayed_ = 0.0f;
    } else {
        SetX(targetXPosition_);
        animateTimePlayed_ = animationTime;
    }
}

bool WFScrollPage::ToWorld(eng::Vec2 topLeftPixel, eng::Vec3& world) const {
    const eng::Camera* cam = camera.Get();
    if (!cam)
        return false;
    const eng::Vec2 screen(topLeftPixel.x, static_cast<float>(cam->TargetSize().y) - topLeftPixel.y);
    // On the plane of the pages, in front of the camera.
    const eng::Object& eye = cam->GetObject();
    const float depth = glm::dot(GetObject().Position() - eye.Position(), eye.Forward());
    world = cam->ScreenToWorldPoint(eng::Vec3(screen, depth));
    return true;
}

bool WFScrollPage::RayHits(eng::Vec2 topLeftPixel, const eng::Object& target) const {
    const eng::Camera* cam = camera.Get();
    if (!cam)
        return false;
    const eng::Vec2 screen(topLeftPixel.x, static_cast<float>(cam->TargetSize().y) - topLeftPixel.y);
    const eng::CameraRay ray = cam->ScreenPointToRay(screen);
    for (const eng::RaycastHit& hit : GetEngine().Physics().RaycastAll(ray.origin, ray.direction, kRayLength))
        if (hit.object && (hit.object == &target || hit.object->IsChildOf(target)))
            return true;
    return false;
}

int WFScrollPage::PageHit(eng::Vec2 topLeftPixel) const {
    const eng::Camera* cam = camera.Get();
    if (!cam)
        return -1;
    const eng::Vec2 screen(topLeftPixel.x, static_cast<float>(cam->TargetSize().y) - topLeftPixel.y);
    const eng::CameraRay ray = cam->ScreenPointToRay(screen);
    for (const eng::RaycastHit& hit :
         GetEngine().Physics().RaycastAll(ray.origin, ray.direction, kRayLength)) {
        if (!hit.object)
            continue;
        for (size_t i = 0; i < selectableObjects.size(); ++i) {
            const eng::Object* page = selectableObjects[i].Get();
            if (page && (hit.object == page || hit.object->IsChildOf(*page)))
                return static_cast<int>(i);
        }
    }
    return -1;
}

void WFScrollPage::DragStep(eng::Vec2 topLeftPixel) {
    eng::Vec3 world;
    if (!ToWorld(topLeftPixel, world))
        return;
    lastTouchPixel_ = topLeftPixel;
    if (!touchActive_) {
        touchActive_ = true;
        const eng::Object* region = draggableRegion.Get();
        touchAccepted_ = region && RayHits(topLeftPixel, *region);
        touchHasScrolled_ = false;
        previousLayerXPos_ = X();
        touchOrigin_ = world;
        previousTouchPosition_ = world;
        touchTimeBegun_ = Time().time;
        if (touchAccepted_)
            autoScrollActive_ = false;
        return;
    }
    if (!touchAccepted_)
        return;
    lastSwipeSpeed_ = std::clamp(world.x - previousTouchPosition_.x, -kMaxSwipeSpeed, kMaxSwipeSpeed);
    previousTouchPosition_ = world;
    if (!touchHasScrolled_ && (glm::length(world - touchOrigin_) >= distanceToScroll ||
                               Time().time - touchTimeBegun_ >= timeToScroll))
        touchHasScrolled_ = true;
    if (!touchHasScrolled_)
        return;
    float x = previousLayerXPos_ + (world.x - touchOrigin_.x);
    // Past an end only half of the excess is applied.
    if (x > minManualScrollPoint_)
        x = minManualScrollPoint_ + (x - minManualScrollPoint_) * 0.5f;
    else if (x < maxManualScrollPoint_)
        x = maxManualScrollPoint_ + (x - maxManualScrollPoint_) * 0.5f;
    SetX(x);
}

void WFScrollPage::TouchEnd() {
    touchActive_ = false;
    if (!touchAccepted_)
        return;
    touchAccepted_ = false;
    if (touchHasScrolled_) {
        autoScrollActive_ = true;
        return;
    }
    const int index = PageHit(lastTouchPixel_);
    if (index >= 0)
        if (eng::Object* page = selectableObjects[static_cast<size_t>(index)].Get())
            ObjectSelected(*page, index);
}

void WFScrollPage::SnapToNearest() {
    autoScrollActive_ = false;
    targetXPosition_ = selectableObjects.empty() ? 0.0f : -PageX(NearestIndex());
    animationOriginXPosition_ = X();
    animateTimePlayed_ = 0.0f;
}

void WFScrollPage::Update() {
    EnsureStarted();
    if (!EnableScroll || Time().time - onEnableTime_ < kEnableDelaySeconds)
        return;
    const auto& touches = GetEngine().GetInput().Touches();
    if (!touches.empty())
        DragStep(touches.front().position);
    else if (touchActive_)
        TouchEnd();

    const float dt = Time().deltaTime;
    if (autoScrollActive_) {
        SetX(X() + lastSwipeSpeed_);
        lastSwipeSpeed_ = lastSwipeSpeed_ > 0.0f ? std::max(0.0f, lastSwipeSpeed_ - swipeResistance * dt)
                                                 : std::min(0.0f, lastSwipeSpeed_ + swipeResistance * dt);
        if (std::abs(lastSwipeSpeed_) <= speedBeforeSnap ||
            (lastSwipeSpeed_ > 0.0f && X() > minScrollPoint_) ||
            (lastSwipeSpeed_ < 0.0f && X() < maxScrollPoint_))
            SnapToNearest();
    } else if (!touchActive_ && animateTimePlayed_ < animationTime) {
        animateTimePlayed_ += dt;
        const float k = std::sin(animateTimePlayed_ / animationTime * std::numbers::pi_v<float> * 0.5f);
        SetX(animateTimePlayed_ > animationTime
                 ? targetXPosition_
                 : animationOriginXPosition_ + k * (targetXPosition_ - animationOriginXPosition_));
    }

    if (selectableObjects.empty())
        return;
    const int nearest = NearestIndex();
    if (nearest != previousClosestObj_) {
        previousClosestObj_ = nearest;
        if (eng::Object* page = selectableObjects[static_cast<size_t>(nearest)].Get())
            NearestObjectChanged(*page, nearest);
    }
}

} // namespace fq
