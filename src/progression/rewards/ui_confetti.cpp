/*
 * Throws a burst of coloured paper pieces from the two lower corners of its object and moves them
 * by hand each frame. Play creates every piece at once as a child object with a matching entry in
 * bits_, and Update integrates those entries and copies the result to the objects. Update does not
 * look at the playing flag, so pieces already launched keep moving after Stop, until Clear empties
 * the list.
 */
#include "progression/rewards/ui_confetti.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/palette.h"
#include "engine/ui/widgets/image.h"

#include <cmath>

namespace fq {

namespace {

using namespace eng::ui::theme;

constexpr float kGravity = 900.0f; // reference pixels per second squared

} // namespace

// Linear congruential step; unsigned overflow wraps and is part of the sequence. Dropping the low
// 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and below 1. Play
// does not reset the seed, so successive bursts differ.
float UiConfetti::Next() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void UiConfetti::Clear() {
    // A piece may already be gone or marked for destruction, so both are checked before destroying
    // it.
    for (Bit& bit : bits_)
        if (eng::Object* o = bit.object.Get(); o && !o->PendingDestroy())
            GetScene().Destroy(*o);
    bits_.clear();
}

void UiConfetti::Play() {
    Clear();
    playing_ = true;
    const auto* rect = GetObject().GetComponent<eng::ui::RectTransform>();
    // The corners come from the laid-out size, with a fixed size as fallback when the object has
    // no RectTransform.
    const eng::Vec2 size = rect ? rect->LayoutRect().size : eng::Vec2(540.0f, 960.0f);
    const eng::Rgba8 colours[] = {kGo, kPay, kVideo, kNavigate, kWarn, kXp};
    for (int i = 0; i < pieces; ++i) {
        eng::Object& piece = GetScene().CreateObject("Confetti", &GetObject());
        auto& pieceRect = piece.AddComponent<eng::ui::RectTransform>();
        const float w = 10.0f + 8.0f * Next();
        pieceRect.Place(eng::Vec2(0.0f), eng::Vec2(0.5f), eng::Vec2(0.0f), eng::Vec2(w, w * 0.55f));
        auto& image = piece.AddComponent<eng::ui::Image>();
        image.color = colours[i % 6];
        image.raycastTarget = false;
        Bit bit;
        bit.object = piece;
        // Two cannons, one at each lower corner, aimed up and inwards.
        const bool left = i % 2 == 0;
        bit.position = eng::Vec2(left ? 0.0f : size.x, size.y);
        const float speed = 900.0f + 500.0f * Next();
        // Between 60 and 85 degrees above the horizontal. Y grows downwards here, so the upward
        // speed is negative: 900 at 60 degrees starts at about -779 vertically and 270 sideways.
        const float aim = (60.0f + 25.0f * Next()) * 3.14159265f / 180.0f;
        bit.velocity =
            eng::Vec2((left ? 1.0f : -1.0f) * std::cos(aim) * speed * 0.6f, -std::sin(aim) * speed);
        bit.angle = 360.0f * Next();
        bit.spin = (Next() - 0.5f) * 720.0f;
        bits_.push_back(bit);
    }
}

void UiConfetti::Update() {
    if (bits_.empty())
        return;
    const float dt = Time().deltaTime;
    for (Bit& bit : bits_) {
        bit.velocity.y += kGravity * dt;
        // Raising to the power dt makes the drag independent of frame rate: 35% of the sideways
        // speed is left after one second, however many frames it took.
        bit.velocity.x *= std::pow(0.35f, dt); // the air slows the sideways flight
        bit.position += bit.velocity * dt;
        bit.angle += bit.spin * dt;
        if (eng::Object* o = bit.object.Get()) {
            if (auto* rect = o->GetComponent<eng::ui::RectTransform>())
                rect->anchoredPosition = bit.position;
            o->SetLocalEulerAngles(eng::Vec3(0.0f, 0.0f, bit.angle));
        }
    }
}

} // namespace fq
