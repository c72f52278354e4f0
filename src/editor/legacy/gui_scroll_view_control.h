#pragma once
// A vertically scrolled view whose content is dragged by touch (while the statistics screen is
// up) and glides on with the drag's speed, slowing to rest.

#include "editor/legacy/gui_control.h"
#include "engine/core/event.h"

namespace eng {
struct Touch;
}

namespace fq {

class InputManager;
struct GameData;

class GUIScrollViewControl final : public GUIControl {
public:
    static constexpr float MaxScrollAmount = 50.0f; // pixels per touch move
    static constexpr float TouchMultiplier = 1.5f;
    static constexpr float DeadZone = 1.0f;       // pixels per frame: slower counts as still
    static constexpr float ScrollGravity = 40.0f; // pixels per frame, per second
    static constexpr float inertiaDuration = 0.5f;

    // Listens to the touches of the scene's input manager, when there is one.
    GUIScrollViewControl(const GUIRect& rect, const GUIRect& viewRect, WFScaleType scaleType);
    // The same with a given input manager (none: no touches).
    GUIScrollViewControl(const GUIRect& rect, const GUIRect& viewRect, WFScaleType scaleType,
                         InputManager* input);

    using GUIControl::OnUpdate;
    void OnUpdate(const GUIRect& rect, eng::Vec2 anchor) override;
    void OnDraw(const GUIRect& rect) override;

    void ScrollStep();
    void OnTouchBegin(const eng::Touch& touch);
    void OnTouchMoved(const eng::Touch& touch);
    void OnTouchEnded(const eng::Touch& touch);
    bool IsScrollAtTop() const { return ScrollPosition.y <= 0.0f; }
    bool IsScrollAtBottom() const { return ScrollPosition.y >= ViewRect.height - m_DrawRectangle.height; }

    const GameData* game = nullptr; // whose state tells whether the statistics screen is up
    eng::Vec2 ScrollPosition{0.0f};
    GUIRect ViewRect;
    bool m_IsTouching = false;
    float m_CurrentScrollVelocity = 0.0f;

private:
    eng::Subscription begin_, moved_, ended_;
};

} // namespace fq
