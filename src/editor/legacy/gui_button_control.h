#pragma once
// A button that pops in with a bounce when it is activated, or pulses between 85% and full size,
// and runs its function when clicked.

#include "editor/legacy/gui_control.h"

#include <functional>
#include <string>

namespace fq {

class GUIButtonControl final : public GUIControl {
public:
    using GUIButtonFunction = std::function<void()>;

    static constexpr float kPulseSpeed = 0.3f; // scale per second
    static constexpr float kPulseSmallest = 0.85f;
    static constexpr float kBounceDamping = -0.5f; // velocity kept, reversed, at each bounce

    GUIButtonControl(GUIStyle style, std::string text, const GUIRect& rect, GUIButtonFunction function,
                     WFScaleType scaleType);
    GUIButtonControl(GUIStyle style, std::string text, const GUIRect& rect, GUIButtonFunction function,
                     WFScaleType scaleType, eng::Vec2 anchor);

    using GUIControl::OnUpdate;
    void OnUpdate(const GUIRect& rect) override { OnUpdate(rect, Anchor); }
    void OnUpdate(const GUIRect& rect, eng::Vec2 anchor) override;
    void OnDraw(const GUIRect& rect) override;
    void OnActivated() override;

    GUIButtonFunction m_ButtonFunction;
    GUIStyle m_ButtonStyle;
    std::string m_ButtonText;
    bool Animated = true;
    float m_CurrentScale = 1.0f;
    float m_BounceVelocity = 1.0f;
    GUIRect scaledRect;
    bool Pulsing = false;
    bool PulseUp = false;
};

} // namespace fq
