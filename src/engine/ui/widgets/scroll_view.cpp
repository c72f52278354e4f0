/*
 * Keeps a scroll offset and writes it, negated, to the content's position. Drags and the wheel
 * change the offset directly; the per-frame tick measures the finger's speed during a drag, and
 * afterwards springs or glides each axis. The offset may lie outside its limits for a while,
 * because the spring needs that overshoot to work on. Ticks use unscaled time, so scrolling does
 * not depend on the game's time scale.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

Vec2 ScrollView::MaxOffset() const {
    const RectTransform* view = GetRect();
    const RectTransform* c = content.Get();
    if (!view || !c)
        return Vec2(0.0f);
    // Content of 1000 in a view of 600 gives 400; content smaller than the view gives 0, not a
    // negative limit.
    return glm::max(c->LayoutRect().size - view->LayoutRect().size, Vec2(0.0f));
}

float ScrollView::PixelScale() const {
    const RectTransform* view = GetRect();
    return view ? std::max(view->Map().scale.y, 1e-4f) : 1.0f;
}

// The offset is not clamped here: one past an end springs back over the next ticks. Any glide
// stops.
void ScrollView::SetOffset(Vec2 offset) {
    offset_ = offset;
    velocity_ = Vec2(0.0f);
    Apply();
}

void ScrollView::ScrollIntoView(const RectTransform& target, float margin) {
    const RectTransform* c = content.Get();
    const RectTransform* view = GetRect();
    if (!c || !view)
        return;
    // Measured from the content's own corner, so the current scroll position cancels out.
    const Vec2 lo = target.LayoutRect().min - c->LayoutRect().min;
    const Vec2 hi = lo + target.LayoutRect().size;
    const Vec2 viewSize = view->LayoutRect().size;
    Vec2 o = offset_;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical))
            continue;
        // With a view of 600, an offset of 0 and a margin of 8, a target at 700..760 moves the
        // offset to 768 - 600 = 168. A target already inside with its margin changes nothing.
        if (lo[axis] - margin < o[axis])
            o[axis] = lo[axis] - margin;
        else if (hi[axis] + margin > o[axis] + viewSize[axis])
            o[axis] = hi[axis] + margin - viewSize[axis];
    }
    SetOffset(glm::clamp(o, Vec2(0.0f), MaxOffset()));
}

void ScrollView::OnBeginDrag(const PointerData&) {
    dragging_ = true;
    velocity_ = Vec2(0.0f);
    dragMoved_ = Vec2(0.0f);
}

void ScrollView::OnDrag(const PointerData& data) {
    if (!dragging_)
        return; // the drag was ended from outside (a carousel that wrapped under the finger)
    const RectTransform* view = GetRect();
    const Vec2 viewSize = view ? view->LayoutRect().size : Vec2(1.0f);
    const Vec2 delta = data.delta / PixelScale();
    const Vec2 maxOffset = MaxOffset();
    const Vec2 before = offset_;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical))
            continue;
        float next = offset_[axis] - delta[axis];
        if (next < 0.0f || next > maxOffset[axis]) {
            // Past an end the content follows half the finger's motion, up to half a view.
            const float end = next < 0.0f ? 0.0f : maxOffset[axis];
            // With an end at 400, an offset of 390 and 30 more of finger motion, over is -10 + 15
            // = 5 and the offset becomes 405.
            const float over = (offset_[axis] - end) - delta[axis] * 0.5f;
            next = end + std::clamp(over, -viewSize[axis] * 0.5f, viewSize[axis] * 0.5f);
        }
        offset_[axis] = next;
    }
    // Summed, since several drag events may arrive between two ticks. It uses the real change in
    // offset, so resistance past an end lowers the measured speed too.
    dragMoved_ += offset_ - before;
    Apply();
}

void ScrollView::OnEndDrag(const PointerData&) {
    dragging_ = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (dragging_)
        return true; // the finger holds the content
    const Vec2 maxOffset = MaxOffset();
    // Turning the wheel away from the player shows what is above; to the right, what is right.
    const Vec2 step{notches.x * wheelStep, -notches.y * wheelStep};
    Vec2 next = offset_;
    // The step starts from the offset clamped to its range, so a notch during a spring back counts
    // from the nearest end.
    for (int axis = 0; axis < 2; ++axis)
        if (step[axis] != 0.0f && ((axis == 0 && horizontal) || (axis == 1 && vertical)))
            next[axis] = std::clamp(std::clamp(offset_[axis], 0.0f, maxOffset[axis]) + step[axis], 0.0f,
                                    maxOffset[axis]);
    if (glm::all(glm::lessThan(glm::abs(next - offset_), Vec2(0.01f))))
        return false;
    SetOffset(next);
    return true;
}

void ScrollView::Tick(float dt) {
    // Also protects the division by dt below; motion gathered so far waits for the next tick.
    if (dt <= 0.0f)
        return;
    const Vec2 maxOffset = MaxOffset();
    if (dragging_) {
        // Speed of the finger, smoothed over a few frames, for the flick that ends the drag.
        velocity_ = glm::mix(velocity_, dragMoved_ / dt, 0.6f);
        dragMoved_ = Vec2(0.0f);
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
            velocity_[axis] = 0.0f;
            continue;
        }
        float& o = offset_[axis];
        float& v = velocity_[axis];
        const float end = std::clamp(o, 0.0f, maxOffset[axis]);
        // The spring comes before the glide and takes over its velocity, so a flick that runs past
        // an end carries on a little before it returns.
        if (o != end) {
            o = SmoothDamp(o, end, v, elasticity, dt);
            if (std::abs(o - end) < 0.01f) {
                o = end;
                v = 0.0f;
            }
        } else if (inertia && v != 0.0f) {
            // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed
            // of 1000 falls to about 367 after half a second, however many ticks that takes.
            v *= std::pow(decelerationRate, dt);
            o += v * dt;
            if (std::abs(v) < 1.0f)
                v = 0.0f;
        } else {
            v = 0.0f;
        }
    }
    Apply();
}

void ScrollView::Update() {
    Tick(Time().unscaledDeltaTime);
}

void ScrollView::Apply() {
    if (RectTransform* c = content.Get())
        c->anchoredPosition = -offset_;
}

} // namespace eng::ui
