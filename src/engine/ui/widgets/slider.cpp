/*
 * Keeps a clamped value and mirrors it as anchors on the fill and the handle. Pointer positions
 * become a share of the slider's width and go through SetValue like any other change.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

float Slider::Normalized() const {
    // Equal ends give 0 instead of a division by zero.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float value, bool notify) {
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    const bool changed = v != value_;
    // Stored and applied before the event, so listeners see the new state.
    value_ = v;
    Apply();
    if (changed && notify)
        onValueChanged.Raise(value_);
}

void Slider::SetFromPointer(Vec2 windowPixel) {
    const RectTransform* rt = GetRect();
    if (!rt || rt->ScreenRect().size.x <= 0.0f)
        return;
    const Rect r = rt->ScreenRect();
    const float t = std::clamp((windowPixel.x - r.min.x) / r.size.x, 0.0f, 1.0f);
    // Ends of 10 and 20 touched three quarters along give 17.5.
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Apply() {
    const float t = Normalized();
    if (RectTransform* f = fill.Get()) {
        f->anchorMin = Vec2(0.0f, 0.0f);
        f->anchorMax = Vec2(t, 1.0f);
    }
    if (RectTransform* h = handle.Get()) {
        h->anchorMin = Vec2(t, 0.0f);
        h->anchorMax = Vec2(t, 1.0f);
    }
}

} // namespace eng::ui
