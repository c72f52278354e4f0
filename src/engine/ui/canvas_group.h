#pragma once
// Settings for a whole subtree: its alpha (multiplied down the tree), whether its widgets take
// input, and whether it catches touches at all. A faded-out panel that must let touches through
// clears blocksTouches.

#include "engine/scene/behaviour.h"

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

} // namespace eng::ui
