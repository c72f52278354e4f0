#pragma once
// An on/off switch: a click flips it; its mark object shows while it is on.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/widgets/selectable.h"

namespace eng {
class Object;
}

namespace eng::ui {

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Object> mark;

    bool IsOn() const { return on_; }
    void SetIsOn(bool on, bool notify = true);

    void OnPointerClick(const PointerData&) override {
        if (IsInteractable())
            SetIsOn(!on_);
    }
    void Start() override { SetIsOn(on_, false); }

private:
    bool on_ = false;
};

} // namespace eng::ui
