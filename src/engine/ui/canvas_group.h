#pragma once
// Settings for a whole subtree: its alpha (multiplied down the tree), whether its widgets take
// input, and whether it catches touches at all. A faded-out panel that must let touches through
// clears blocksTouches.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace eng::ui {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;
};

// Marks an object whose children are clipped to its rectangle (scroll views use it).
class RectMask : public Behaviour {};

// Marks an object kept inside the window's safe area: its rectangle is its parent's, less the
// canvas's safe insets.
class SafeArea : public Behaviour {};

// Draws its object's subtree right after `anchor`'s instead of in its own place, so that it also
// takes touches before it; its layout, alpha and clip are still those of its own place. While the
// anchor is missing or switched off the subtree draws where it is. An anchor that has already been
// drawn puts it at the end of the canvas.
class DrawAfter : public Behaviour {
public:
    Ref<Object> anchor;
};

} // namespace eng::ui
