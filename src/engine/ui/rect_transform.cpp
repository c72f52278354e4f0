/*
 * Turns anchors, pivot, offset and size delta into a rectangle inside a given parent; Place and
 * Stretch fill those fields for Compute to read.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene.h"

namespace eng::ui {
namespace {
// Templates of interface pieces (page dots, list rows) are copied with their objects.
[[maybe_unused]] const bool kRectTransformCopyable = (Scene::RegisterCopyable<RectTransform>(), true);
} // namespace

void RectTransform::Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(Vec4 insets) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    pivot = Vec2(0.5f);
    sizeDelta = Vec2(-(insets.x + insets.z), -(insets.y + insets.w));
    // With insets of 10 left and 30 right in a parent 200 wide, the size is 160 and the centre
    // moves by -10, so the result spans 10 to 170.
    anchoredPosition = Vec2((insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f);
}

Rect RectTransform::Compute(const Rect& parent) const {
    const Vec2 lo = parent.min + anchorMin * parent.size;
    const Vec2 hi = parent.min + anchorMax * parent.size;
    const Vec2 size = hi - lo + sizeDelta;
    const Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    return {pivotAt - size * pivot, size};
}

} // namespace eng::ui
