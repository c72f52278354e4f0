/*
 * Eases values over time and applies them to scene objects. PanelTween and CountUp each begin a
 * fresh Tween when told to start, and Tick moves it on with the unscaled frame time from Update.
 * Evaluate shapes the progress, which becomes a panel's scale or the whole number on a label.
 */
#include "engine/ui/tween.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/text.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

// Clamping t first lets callers pass times before the start or past the end. The curves run from 0
// to 1, but OutBack rises to about 1.1 near t = 0.58 before it settles.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::OutCubic: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
        const float u = t - 1.0f;
        return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of e^-x, which spares a call to std::exp.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

float Tween::Value() const {
    if (duration <= 0.0f)
        return elapsed >= delay ? to : from;
    // Negative during the delay; Evaluate clamps that to 0, so the value waits at from.
    const float t = (elapsed - delay) / duration;
    return from + (to - from) * Evaluate(ease, t);
}

void PanelTween::Show() {
    GetObject().SetActive(true);
    showing_ = true;
    animating_ = true;
    tween_ = Tween{0.0f, 1.0f, duration, 0.0f, Ease::OutBack, 0.0f};
    // A zero step applies the starting scale and alpha now instead of at the next Update.
    Tick(0.0f);
}

void PanelTween::Hide() {
    showing_ = false;
    animating_ = true;
    tween_ = Tween{1.0f, 0.0f, duration * 0.7f, 0.0f, Ease::InQuad, 0.0f};
}

void PanelTween::Tick(float dt) {
    if (!animating_)
        return;
    const float v = tween_.Advance(dt);
    // With fromScale 0.85, the OutBack peak of 1.1 gives 0.85 + 0.15 * 1.1 = 1.015, slightly over
    // full size.
    const float scale = fromScale + (1.0f - fromScale) * v;
    GetObject().SetLocalScale(Vec3(scale, scale, 1.0f));
    if (CanvasGroup* group = GetObject().GetComponent<CanvasGroup>()) {
        // Alpha runs linearly (a fade that overshoots would flash).
        const float t = std::clamp(tween_.elapsed / std::max(tween_.duration, 1e-3f), 0.0f, 1.0f);
        group->alpha = showing_ ? t : 1.0f - t;
    }
    if (tween_.Done()) {
        animating_ = false;
        GetObject().SetLocalScale(Vec3(1.0f));
        if (!showing_)
            GetObject().SetActive(false);
    }
}

void PanelTween::Update() {
    Tick(Time().unscaledDeltaTime);
}

void CountUp::CountTo(int64_t target) {
    // Starting from the number on show means a new target in mid-count causes no jump.
    from_ = shown_;
    target_ = target;
    tween_ = Tween{0.0f, 1.0f, duration, 0.0f, Ease::OutCubic, 0.0f};
}

void CountUp::SetNow(int64_t value) {
    from_ = target_ = value;
    // Puts the tween at its end so that Done() holds at once.
    tween_.elapsed = tween_.delay + tween_.duration;
    Show(value);
}

void CountUp::Tick(float dt) {
    if (from_ == target_ && shown_ == target_)
        return;
    const double t = tween_.Advance(dt);
    // Counting from 0 to 100, half the duration gives 1 - 0.5^3 = 0.875, so 87.5 is rounded to 88.
    const auto value = static_cast<int64_t>(
        std::llround(static_cast<double>(from_) + (static_cast<double>(target_ - from_)) * t));
    Show(tween_.Done() ? target_ : value);
}

void CountUp::Update() {
    Tick(Time().unscaledDeltaTime);
}

void CountUp::Show(int64_t value) {
    shown_ = value;
    if (Text* text = label.Get())
        text->SetLiteral(format ? format(value) : std::to_string(value));
}

} // namespace eng::ui
