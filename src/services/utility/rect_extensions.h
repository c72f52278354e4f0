#pragma once
// Measurements and adjustments of interface rectangles, in reference pixels of their canvas
// (y down), from the last layout pass.

#include "engine/core/math.h"

namespace eng::ui {
class RawImage;
class RectTransform;
} // namespace eng::ui

namespace fq {

namespace WFUtility {
// The absolute width and height of the rectangle.
eng::Vec2 TrueRectSizeDelta(const eng::ui::RectTransform& rect);
} // namespace WFUtility

namespace ExtensionMethods {
// Fits the picture into its parent's rectangle less `margin` (a share of each side), keeping the
// texture's aspect; a turn of a quarter about the screen axis swaps the parent's sides. Without
// a texture the size becomes 0 x 0; without a parent rectangle nothing changes. Returns the
// resulting size delta.
eng::Vec2 SizeToParent(eng::ui::RawImage& image, float margin = 0.0f);
// Changes the pivot and moves the anchored position so that the rectangle stays where it is.
void SetPivot(eng::ui::RectTransform& rect, eng::Vec2 pivot);
} // namespace ExtensionMethods

// Offsets of the rectangle's corners from the anchors, turned into screen positions: the anchor
// (0..1) times the screen size plus the offset of the top-left (min) or bottom-right (max)
// corner. Nothing calls them yet.
eng::Vec2 OffsetMinTrue(const eng::ui::RectTransform& rect, eng::Vec2 screenSize);
eng::Vec2 OffsetMaxTrue(const eng::ui::RectTransform& rect, eng::Vec2 screenSize);

} // namespace fq
