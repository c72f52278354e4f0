#pragma once
// Touches and mouse buttons as plain events, in window pixels from the top left (the input
// module's touch coordinates, whose y points up, are flipped by whoever connects them).

#include "engine/core/math.h"

#include <string>

namespace eng::ui {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int finger = 0; // the mouse is finger 0
    Vec2 position{0.0f};
    PointerPhase phase = PointerPhase::Down;
};

struct PointerData {
    int finger = 0;
    Vec2 position{0.0f}; // window pixels
    Vec2 delta{0.0f};    // since the last event of this finger
    Vec2 pressPosition{0.0f};
    bool over = false; // still over the widget that was pressed
};

enum class UiKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// What widgets implement to take touches. The canvas finds the nearest target above the touched
// graphic; a drag past a few pixels goes to the nearest target above it that handles drags
// (a scroll view), which cancels the press. The wheel goes to the nearest target above the
// graphic under the pointer that moves with it.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool AcceptsPointer() const { return true; }
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerMove(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}
    virtual void OnPointerCancel() {}
    // Drags: a target that handles them gets Begin/Drag/End instead of the press moves.
    virtual bool HandlesDrag() const { return false; }
    // True when the drag starts on it right away (sliders) rather than after a few pixels.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    // The mouse wheel turned over it by `notches` (x right, y away from the player). True when
    // it moved; the canvas then stops, otherwise it offers the turn to the targets above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
    // Keyboard, for the focused target (text fields).
    virtual void OnText(const std::string&) {}
    virtual void OnKey(UiKey) {}
    virtual void OnFocusChanged(bool) {}
};

} // namespace eng::ui
