#pragma once
// A scrolling viewport: its object clips its children, and its content child moves with drags,
// keeps gliding after a flick (slowing down), and springs back when pulled past an end, where
// drags also meet more resistance. The canvas hands it drags that start anywhere inside it,
// also on a button in the content (the press on the button is then cancelled). The mouse wheel
// over it steps the content along the axes it scrolls, within its ends.

#include "engine/core/handle.h"
#include "engine/ui/widgets/selectable.h"

namespace eng::ui {

class RectTransform;

class ScrollView : public Selectable {
public:
    Ref<RectTransform> content; // anchored at the top left of the viewport
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed kept after one second
    float elasticity = 0.1f;         // seconds to spring back from past an end
    float wheelStep = 80.0f;         // reference pixels one notch of the wheel scrolls

    // How far the content is scrolled, reference pixels (0: at the start).
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    Vec2 Velocity() const { return velocity_; }
    // Sets the glide of the offset, reference pixels per second (a push the content takes).
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vec2(0.0f); }
    bool Dragging() const { return dragging_; }
    // The largest offset that shows content, from the last layout.
    Vec2 MaxOffset() const;

    // Scrolls the least distance that shows `target` (a descendant of the content) whole.
    void ScrollIntoView(const RectTransform& target, float margin = 8.0f);

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;
    // False when the view cannot move that way (at its end, or not scrolling on that axis), so
    // that a view around it may.
    bool OnWheel(Vec2 notches) override;

    void Tick(float dt);
    void Update() override;

private:
    void Apply();
    float PixelScale() const;

    Vec2 offset_{0.0f};
    Vec2 velocity_{0.0f};
    Vec2 dragMoved_{0.0f}; // offset change from drags since the last tick
    bool dragging_ = false;
};

} // namespace eng::ui
