#pragma once
// The dive's fixed on-screen joystick: a base disc and a knob that follows the finger within the
// disc. Direction() is the knob's offset as a fraction of the disc's radius, -1..1 on each axis,
// x to the right and y up on the screen. The arrow keys (and A, D) push it fully to a side while
// held, so a keyboard steers too.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/widgets/selectable.h"

namespace eng {
class Object;
}

namespace fq {

class DiveJoystick final : public eng::ui::Selectable {
public:
    eng::Ref<eng::Object> knob;
    float knobTravel = 60.0f; // reference pixels from the centre at full deflection

    eng::Vec2 Direction() const;
    // The touch's part alone (keys aside).
    eng::Vec2 TouchDirection() const { return touch_; }

    bool HandlesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const eng::ui::PointerData& data) override { Follow(data.position); }
    void OnDrag(const eng::ui::PointerData& data) override { Follow(data.position); }
    void OnPointerMove(const eng::ui::PointerData& data) override { Follow(data.position); }
    void OnPointerUp(const eng::ui::PointerData&) override { Release(); }
    void OnEndDrag(const eng::ui::PointerData&) override { Release(); }
    void OnPointerCancel() override { Release(); }
    void OnDisable() override { Release(); }
    void Update() override;

private:
    void Follow(eng::Vec2 windowPixel);
    void Release();
    void PlaceKnob();
    eng::Vec2 touch_{0.0f};
    float keys_ = 0.0f;
};

} // namespace fq
