#pragma once
// The place of an interface object inside its parent's rectangle, in reference pixels (y down):
// anchors (0..1 of the parent, top left (0, 0)), a pivot (0..1 of the own size), the pivot's
// offset from the anchor point, and the size added to the anchors' span. The object's local
// scale (x, y) scales it and its children about the pivot, for drawing and touches alike, and
// its local rotation turns them about the pivot: the canvas draws the rotation as seen straight
// on (a turn about z turns it in the screen's plane, one about x or y foreshortens it), and
// touches follow it. Clipping by masks and scroll views stays upright.
// The canvas writes the results of each layout pass back here.

#include "engine/scene/behaviour.h"
#include "engine/ui/rect.h"

namespace eng::ui {

class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};
    // Shifts the drawing of every descendant (a pressed button's face), reference pixels;
    // touches are not moved.
    Vec2 childOffset{0.0f};

    // Fixed size at an anchor point of the parent.
    void Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size);
    // Stretched over the parent with insets left, top, right, bottom.
    void Stretch(Vec4 insets = Vec4(0.0f));

    // The rectangle a parent of `parent` gives, before any layout group.
    Rect Compute(const Rect& parent) const;

    // --- results of the last layout pass ---
    Rect LayoutRect() const { return layoutRect_; } // reference pixels, canvas space
    Rect ScreenRect() const { return screenRect_; } // window pixels
    const ScreenMap& Map() const { return map_; }   // canvas space to window pixels here
    // The turn of this object and those above it, from ScreenRect's upright window pixels to
    // where it is drawn; the identity when nothing above is rotated.
    const Affine2& ScreenTransform() const { return transform_; }
    // Where the middle of the rectangle is drawn, window pixels.
    Vec2 ScreenCenter() const { return transform_.Apply(screenRect_.Center()); }
    bool LaidOut() const { return laidOut_; }

private:
    friend class Canvas;
    friend class LayoutPass;
    Rect layoutRect_;
    Rect screenRect_;
    ScreenMap map_;
    Affine2 transform_;
    bool laidOut_ = false;
};

} // namespace eng::ui
