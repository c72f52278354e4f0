/*
 * Provides the scaling, anchoring and child handling that controls share. Activation, updates and
 * drawing pass down the tree through Children. The base control passes its rectangle on unchanged,
 * so by itself it acts as a plain group.
 */
#include "editor/legacy/gui_control.h"

#include "services/utility/drawing_settings.h"

namespace fq {

GUIRect GUIControl::ScaleRectByScaleType(const GUIRect& rect, WFScaleType type) {
    const float w = DrawingSettings::WidthMultiplier();
    const float h = DrawingSettings::HeightMultiplier();
    switch (type) {
    case WFScaleType::Width:
        // One multiplier for all four values keeps the proportions. With multipliers 2 and 3, a 10
        // x 10 rectangle becomes 20 x 20 here and 20 x 30 under Both.
        return {rect.x * w, rect.y * w, rect.width * w, rect.height * w};
    case WFScaleType::Height:
        return {rect.x * h, rect.y * h, rect.width * h, rect.height * h};
    case WFScaleType::Both:
        return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
    case WFScaleType::NoScale:
        break;
    }
    return rect;
}

// The anchor shares out the space left over: 0 is left or top, 1 right or bottom. A control 100
// wide in a parent 300 wide with anchor 0.5 moves right by 100.
GUIRect GUIControl::Place(const GUIRect& control, const GUIRect& parent, eng::Vec2 anchor) {
    return {control.x + parent.x + anchor.x * (parent.width - control.width),
            control.y + parent.y + anchor.y * (parent.height - control.height), control.width,
            control.height};
}

void GUIControl::SetActive(bool active) {
    // Set before OnActivated, since an override such as the button's tests it. Activating an
    // already active control calls OnActivated again.
    m_Active = active;
    if (active)
        OnActivated();
}

void GUIControl::SetActiveRecursively(bool active) {
    SetActive(active);
    for (const auto& child : Children)
        child->SetActiveRecursively(active);
}

void GUIControl::OnUpdate(const GUIRect& rect, eng::Vec2 /*anchor*/) {
    UpdateChildren(rect);
}

void GUIControl::OnDraw(const GUIRect& rect) {
    DrawChildren(rect);
}

// By index: a child's pass may add children.
void GUIControl::UpdateChildren(const GUIRect& rect) {
    m_ChildrenCount = Children.size();
    // The count is taken before the loop, so children added during the pass wait for the next one;
    // the second test covers a list that got shorter.
    for (i = 0; i < m_ChildrenCount && i < Children.size(); ++i)
        Children[i]->OnUpdate(rect);
}

void GUIControl::DrawChildren(const GUIRect& rect) {
    m_ChildrenCount = Children.size();
    for (i = 0; i < m_ChildrenCount && i < Children.size(); ++i)
        Children[i]->OnDraw(rect);
}

} // namespace fq
