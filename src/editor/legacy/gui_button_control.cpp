/*
 * Lays out, animates and draws a button from a scale and a placed rectangle. Activation restarts
 * the pop-in, OnUpdate advances m_CurrentScale and places the rectangle within its parent, and
 * OnDraw combines the two for drawing and hit-testing. OnUpdate therefore has to run before OnDraw
 * for a moved parent to show.
 */
#include "editor/legacy/gui_button_control.h"

#include "editor/legacy/legacy_gui_draw.h"

namespace fq {

GUIButtonControl::GUIButtonControl(GUIStyle style, std::string text, const GUIRect& rect,
                                   GUIButtonFunction function, WFScaleType scaleType)
    : GUIButtonControl(style, std::move(text), rect, std::move(function), scaleType, eng::Vec2(0.0f)) {}

GUIButtonControl::GUIButtonControl(GUIStyle style, std::string text, const GUIRect& rect,
                                   GUIButtonFunction function, WFScaleType scaleType, eng::Vec2 anchor)
    : m_ButtonFunction(std::move(function)), m_ButtonStyle(style), m_ButtonText(std::move(text)) {
    Anchor = anchor;
    // Scaled once, here; OnUpdate only places this rectangle again.
    m_ControlRectangle = ScaleRectByScaleType(rect, scaleType);
    m_DrawRectangle = Place(m_ControlRectangle, rect, Anchor);
}

void GUIButtonControl::OnUpdate(const GUIRect& rect, eng::Vec2 anchor) {
    if (!m_Active)
        return;
    const float dt = FrameTime();
    if (Pulsing) {
        // From 1 down to 0.85 at 0.3 per second takes half a second. A button that starts to pulse
        // while smaller than 0.85 jumps to 0.85 at once.
        m_CurrentScale += (PulseUp ? kPulseSpeed : -kPulseSpeed) * dt;
        if (m_CurrentScale >= 1.0f) {
            m_CurrentScale = 1.0f;
            PulseUp = false;
        } else if (m_CurrentScale <= kPulseSmallest) {
            m_CurrentScale = kPulseSmallest;
            PulseUp = true;
        }
    } else {
        m_BounceVelocity += ScaleGravity;
        m_CurrentScale += m_BounceVelocity * dt;
        if (m_CurrentScale >= 1.0f) {
            m_CurrentScale = 1.0f;
            // Arriving with velocity 4, the scale leaves with -2, so it drops back below full size
            // and each rebound starts at half the arrival speed.
            m_BounceVelocity *= kBounceDamping;
        }
    }
    m_DrawRectangle = Place(m_ControlRectangle, rect, anchor);
    // Children are laid out in the full-size rectangle, so the bounce and the pulse do not move
    // them.
    UpdateChildren(m_DrawRectangle);
}

void GUIButtonControl::OnActivated() {
    if (Animated && m_Active && !Pulsing) {
        m_CurrentScale = 0.0f;
        m_BounceVelocity = ScaleDefaultVelocity;
    }
}

void GUIButtonControl::OnDraw(const GUIRect& rect) {
    if (m_Active) {
        const float w = m_DrawRectangle.width * m_CurrentScale;
        const float h = m_DrawRectangle.height * m_CurrentScale;
        // Shrinks about the centre: a width of 100 at scale 0.85 becomes 85, moved right by 7.5.
        scaledRect = {m_DrawRectangle.x + (m_DrawRectangle.width - w) * 0.5f,
                      m_DrawRectangle.y + (m_DrawRectangle.height - h) * 0.5f, w, h};
        if (scaledRect.Contains(legacy_gui::MousePosition()))
            IsMouseOverLink = true;
        // The button call comes first in the test, so a button without a function is still drawn.
        if (legacy_gui::Button(scaledRect, m_ButtonText, m_ButtonStyle, this) && m_ButtonFunction)
            m_ButtonFunction();
    }
    DrawChildren(rect);
}

} // namespace fq
