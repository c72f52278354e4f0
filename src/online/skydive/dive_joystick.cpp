/*
 * Turns finger positions and held keys into one steering vector and places the knob to match. The
 * two inputs are stored apart, so lifting the finger clears only the touch part while a held key
 * goes on steering. They meet in Direction(), which also places the knob.
 */
#include "online/skydive/dive_joystick.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace fq {

eng::Vec2 DiveJoystick::Direction() const {
    eng::Vec2 d = touch_;
    // A held key replaces the touch's x but leaves its y.
    if (keys_ != 0.0f)
        d.x = keys_;
    return glm::clamp(d, eng::Vec2(-1.0f), eng::Vec2(1.0f));
}

void DiveJoystick::Follow(eng::Vec2 windowPixel) {
    const eng::ui::RectTransform* rect = GetRect();
    if (!rect)
        return;
    const eng::ui::Rect area = rect->ScreenRect();
    // At least 1, so a disc without width cannot cause a division by zero.
    const float radius = std::max(1.0f, area.size.x * 0.5f);
    eng::Vec2 offset = (windowPixel - area.Center()) / radius;
    offset.y = -offset.y; // window pixels run down
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Beyond the rim only the direction counts: (3, 4) has length 5 and becomes (0.6, 0.8).
    if (length > 1.0f)
        offset /= length;
    touch_ = offset;
    PlaceKnob();
}

void DiveJoystick::Release() {
    touch_ = eng::Vec2(0.0f);
    PlaceKnob();
}

void DiveJoystick::Update() {
    const eng::Input& input = GetEngine().GetInput();
    const bool left = input.Key("left") || input.Key("a");
    const bool right = input.Key("right") || input.Key("d");
    const float keys = left == right ? 0.0f : (right ? 1.0f : -1.0f);
    if (keys != keys_) {
        keys_ = keys;
        PlaceKnob();
    }
}

void DiveJoystick::PlaceKnob() {
    if (eng::Object* k = knob.Get())
        if (auto* rect = k->GetComponent<eng::ui::RectTransform>()) {
            const eng::Vec2 d = Direction();
            rect->anchoredPosition = eng::Vec2(d.x, -d.y) * knobTravel;
        }
}

} // namespace fq
