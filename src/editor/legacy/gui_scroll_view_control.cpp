/*
 * Turns touches into a vertical scroll position with a glide. The touch handlers set the position
 * and the velocity, the update clamps the position and then adds the slowing velocity, and the
 * draw takes back a position that the wheel may have moved. Drags, glides and the wheel can thus
 * leave the range until the next update clamps it.
 */
#include "editor/legacy/gui_scroll_view_control.h"

#include "editor/legacy/legacy_gui_draw.h"
#include "engine/input/input.h"
#include "player/input/input_manager.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

GUIScrollViewControl::GUIScrollViewControl(const GUIRect& rect, const GUIRect& viewRect,
                                           WFScaleType scaleType)
    : GUIScrollViewControl(rect, viewRect, scaleType, InputManager::Instance()) {}

GUIScrollViewControl::GUIScrollViewControl(const GUIRect& rect, const GUIRect& viewRect,
                                           WFScaleType scaleType, InputManager* input)
    : ViewRect(ScaleRectByScaleType(viewRect, scaleType)) {
    m_ControlRectangle = ScaleRectByScaleType(rect, scaleType);
    m_DrawRectangle = Place(m_ControlRectangle, rect, Anchor);
    if (input) {
        // The handlers capture this, so the subscriptions must not outlive the control.
        begin_ = input->TouchBegin.Subscribe([this](InputManager&, const eng::Touch& t) { OnTouchBegin(t); });
        moved_ = input->TouchMoved.Subscribe([this](InputManager&, const eng::Touch& t) { OnTouchMoved(t); });
        ended_ = input->TouchEnded.Subscribe([this](InputManager&, const eng::Touch& t) { OnTouchEnded(t); });
    }
}

void GUIScrollViewControl::OnUpdate(const GUIRect& rect, eng::Vec2 anchor) {
    if (!m_Active)
        return;
    m_DrawRectangle = Place(m_ControlRectangle, rect, anchor);
    ScrollStep();
    UpdateChildren(rect);
}

void GUIScrollViewControl::ScrollStep() {
    ScrollPosition.x = 0.0f;
    float& y = ScrollPosition.y;
    y = std::max(y, 0.0f);
    // A view 1000 high in a window of 400 scrolls from 0 to 600.
    y = std::min(y, ViewRect.height - m_DrawRectangle.height);
    // A NaN passes through both clamps, because every comparison with it is false.
    if (std::isnan(y))
        y = 0.0f;
    if (std::abs(m_CurrentScrollVelocity) <= DeadZone) {
        m_CurrentScrollVelocity = 0.0f;
        return;
    }
    // During a touch the move handler shifts the position itself; gliding here as well would count
    // the movement twice.
    if (m_IsTouching)
        return;
    // Towards rest, never past it.
    const float speed = std::max(std::abs(m_CurrentScrollVelocity) - ScrollGravity * FrameTime(), 0.0f);
    // The sign is put back after slowing. At 60 frames a second the speed loses 40 / 60, about
    // 0.67, a frame, so 10 becomes 9.33.
    m_CurrentScrollVelocity = std::copysign(speed, m_CurrentScrollVelocity);
    if (std::abs(m_CurrentScrollVelocity) <= DeadZone)
        m_CurrentScrollVelocity = 0.0f;
    y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnTouchBegin(const eng::Touch& /*touch*/) {
    m_CurrentScrollVelocity = 0.0f;
    m_IsTouching = true;
}

void GUIScrollViewControl::OnTouchMoved(const eng::Touch& touch) {
    if (!game || game->GameState != GameState::MenuStatistics)
        return;
    m_IsTouching = true;
    // A touch's movement is counted per frame here, so the frame-to-touch time ratio is one.
    // Touches run down the screen; a drag up scrolls on.
    const float delta = std::clamp(-touch.delta.y * TouchMultiplier, -MaxScrollAmount, MaxScrollAmount);
    // A drag of 20 pixels up adds 30; one of 40 would add 60 and is held to 50. The last step
    // remains as the speed of the glide.
    ScrollPosition.y += delta;
    m_CurrentScrollVelocity = delta;
}

void GUIScrollViewControl::OnTouchEnded(const eng::Touch& /*touch*/) {
    if (game && game->GameState == GameState::MenuStatistics)
        m_IsTouching = false;
}

void GUIScrollViewControl::OnDraw(const GUIRect& /*rect*/) {
    ScrollPosition = legacy_gui::BeginScrollView(m_DrawRectangle, ScrollPosition, ViewRect, this);
    DrawChildren(m_DrawRectangle);
    legacy_gui::EndScrollView();
}

} // namespace fq
