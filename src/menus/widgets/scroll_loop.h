#pragma once
// An endless horizontal carousel: a scroll view whose content is a one-row grid of equal cells.
// The grid rests one cell to the left of the view (x = -cell width), with a spare cell on each
// side; when it is pulled or pushed a cell past its rest, the cells rotate under it and it snaps
// back, so the pages never run out. With SelfScroll it pushes itself one page on every 5 seconds.
// A push glides by the scroll view's inertia: give the view a deceleration that carries
// adScrollSpeed over more than one cell.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}
namespace eng::ui {
class GridLayout;
class RectTransform;
class ScrollView;
} // namespace eng::ui

namespace fq {

class ScrollLoop final : public eng::Behaviour {
public:
    bool SelfScroll = false;
    eng::Ref<eng::Object> gridObject;          // from gridLayout
    eng::Ref<eng::ui::RectTransform> gridRect; // from gridLayout
    eng::Ref<eng::ui::GridLayout> gridLayout;  // its cell width is the carousel's step
    eng::Ref<eng::ui::ScrollView> scrollRect;
    float uiScale = 1.0f; // window pixels per interface unit, from the last layout
    int gridCount = 0;
    float OffsetAmount = 0.0f; // cell width less the screen's width, interface units
    eng::Event<> ScrollLeft;   // the cells wrapped one step back
    eng::Event<> ScrollRight;  // the cells wrapped one step forward
    eng::Event<> DotsCloned;
    float adScrollSpeed = 1000.0f; // interface units per second of a push
    eng::Vec2 origPos{0.0f};       // rest position of the grid
    eng::Ref<eng::Object> farLeftChild;
    eng::Ref<eng::Object> farRightChild;

    // Push the content right (back a page) or left (on a page).
    void SwipeLeft();
    void SwipeRight();

    // Where the grid's left edge is (0 when it has no rectangle).
    float GridX() const;
    void SetGridX(float x);
    float CellWidth() const;

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    // The carousel's own dimensions changed.
    void OnDimensionsChanged();

private:
    eng::Routine ResetRoutine();
    eng::Routine AutoScroll();
    void RefreshOffsetAmount();
    void Wrap(bool back);

    eng::RoutineHandle reset_;
    eng::Vec2 lastSize_{-1.0f};
    bool started_ = false;
};

} // namespace fq
