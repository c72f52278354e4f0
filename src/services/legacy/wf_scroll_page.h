#pragma once
// An older horizontally paged scroller of selectable objects in the world: its pages are laid out
// left to right as its children; a drag that starts on the draggable region moves them, a flick
// glides on and slows down, and at rest the nearest page snaps to the centre. A tap on a page
// selects it. Distances are world units along the scroller's local x.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace fq {

class WFScrollPage : public eng::Behaviour {
public:
    using EventNearestObject = eng::Event<eng::Object&, int>;
    using EventObjectSelected = eng::Event<eng::Object&, int>;

    // --- set with the scene ---
    std::vector<eng::Ref<eng::Object>> selectableObjects; // the pages, first to last
    eng::Ref<eng::Object> draggableRegion;                // a drag must start on its collider
    eng::Ref<eng::Camera> camera;                         // turns touches into world points

    bool EnableScroll = true;
    float swipeResistance = 50.0f; // fling speed lost per second
    float objSpacing = 2.8f;       // between pages
    float distanceToScroll = 0.1f; // drag distance after which a touch scrolls
    float timeToScroll = 1.0f;     // seconds after which a held touch scrolls
    float animationTime = 0.5f;    // seconds of the snap
    float speedBeforeSnap = 0.02f; // fling speed (units per frame) at or below which it snaps
    float maxOverScroll = 2.0f;    // how far a fling may run past the ends

    EventNearestObject nearestObjectChanged;
    EventObjectSelected objectSelected;

    virtual void NearestObjectChanged(eng::Object& page, int index) {
        nearestObjectChanged.Raise(page, index);
    }
    virtual void ObjectSelected(eng::Object& page, int index) { objectSelected.Raise(page, index); }

    void MoveToIndex(int index, bool animated);
    int NearestIndex() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void EnsureStarted();
    float X() const;
    void SetX(float x);
    float PageX(int index) const;
    bool ToWorld(eng::Vec2 topLeftPixel, eng::Vec3& world) const;
    bool RayHits(eng::Vec2 topLeftPixel, const eng::Object& target) const;
    int PageHit(eng::Vec2 topLeftPixel) const;
    void DragStep(eng::Vec2 topLeftPixel);
    void TouchEnd();
    void SnapToNearest();

    bool hasStarted_ = false;
    bool touchActive_ = false;
    bool touchAccepted_ = false;
    bool touchHasScrolled_ = false;
    bool autoScrollActive_ = false;
    float previousLayerXPos_ = 0.0f;
    eng::Vec3 previousTouchPosition_{0.0f};
    eng::Vec3 touchOrigin_{0.0f};
    eng::Vec2 lastTouchPixel_{0.0f};
    float touchTimeBegun_ = 0.0f;
    float onEnableTime_ = 0.0f;
    float targetXPosition_ = 0.0f;
    float animationOriginXPosition_ = 0.0f;
    float animateTimePlayed_ = 1e9f; // no snap pending
    float lastSwipeSpeed_ = 0.0f;
    int previousClosestObj_ = 0;
    float minManualScrollPoint_ = 0.0f;
    float maxManualScrollPoint_ = 0.0f;
    float minScrollPoint_ = 0.0f;
    float maxScrollPoint_ = 0.0f;
};

} // namespace fq
