#pragma once
// Small tweens driven by frame time: eased values, panels that ease in and out (scale and
// alpha), and numbers that count up on a label.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <cstdint>
#include <functional>
#include <string>

namespace eng::ui {

class Text;

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutCubic, OutBack };

float Evaluate(Ease ease, float t); // t in 0..1

// A critically damped approach of `current` to `target` in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

struct Tween {
    float from = 0.0f;
    float to = 1.0f;
    float duration = 0.25f; // seconds
    float delay = 0.0f;     // seconds before it moves
    Ease ease = Ease::OutCubic;
    float elapsed = 0.0f;

    float Value() const;
    float Advance(float dt) {
        elapsed += dt;
        return Value();
    }
    bool Done() const { return elapsed >= delay + duration; }
    void Restart() { elapsed = 0.0f; }
};

// Eases its object's panel in (from a little smaller, transparent) and out, on real time so a
// paused game still animates. Needs a CanvasGroup on the same object for the fade.
class PanelTween : public Behaviour {
public:
    float duration = 0.25f;
    float fromScale = 0.85f;

    void Show();
    // Eases out, then deactivates the object.
    void Hide();
    bool Animating() const { return animating_; }

    // Advances by dt seconds (Update calls it with the frame's real time).
    void Tick(float dt);
    void Update() override;

private:
    Tween tween_;
    bool showing_ = false;
    bool animating_ = false;
};

// Counts a label's number up (or down) to a target.
class CountUp : public Behaviour {
public:
    Ref<Text> label;
    float duration = 0.6f;
    // How the number is written; plain digits when empty.
    std::function<std::string(int64_t)> format;

    void CountTo(int64_t target);
    void SetNow(int64_t value);
    int64_t Shown() const { return shown_; }
    bool Done() const { return tween_.Done(); }

    void Tick(float dt);
    void Update() override;

private:
    void Show(int64_t value);
    Tween tween_{0.0f, 0.0f, 0.6f, 0.0f, Ease::OutCubic, 1e9f};
    int64_t from_ = 0;
    int64_t target_ = 0;
    int64_t shown_ = 0;
};

} // namespace eng::ui
