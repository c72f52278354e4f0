#pragma once
// A button: pressed while a finger is down on it and still over it, which sinks its face (the
// box image on its object) and its children by a few pixels. Releasing over it clicks; a press
// that slides off and is let go elsewhere does not.

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace eng::ui {

class Button : public Selectable {
public:
    Event<> onClick;
    float sinkDistance = 4.0f; // reference pixels
    bool Pressed() const { return pressed_; }

    // Clicks as a tap would (when interactable).
    void Click();

    void OnPointerDown(const PointerData&) override { SetPressed(true); }
    void OnPointerMove(const PointerData& data) override { SetPressed(data.over); }
    void OnPointerUp(const PointerData&) override { SetPressed(false); }
    void OnPointerCancel() override { SetPressed(false); }
    void OnPointerClick(const PointerData&) override { Click(); }
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);
    bool pressed_ = false;
};

} // namespace eng::ui
