/*
 * Draws a text at a rectangle that is worked out again when the parent rectangle changes; the
 * children are laid out within the label's own rectangle.
 */
#include "editor/legacy/gui_label_control.h"

#include "editor/legacy/legacy_gui_draw.h"

namespace fq {

GUILabelControl::GUILabelControl(std::string text, const GUIRect& rect, GUIStyle style, WFScaleType scaleType)
    : DrawText(std::move(text)), m_DrawStyle(style) {
    m_ControlRectangle = ScaleRectByScaleType(rect, scaleType);
    m_DrawRectangle = Place(m_ControlRectangle, rect, Anchor);
}

void GUILabelControl::OnUpdate(const GUIRect& rect, eng::Vec2 anchor) {
    if (!m_Active)
        return;
    // A new anchor with an unchanged parent rectangle does not move the label.
    if (!(rect == m_PreviousDrawRect)) {
        m_PreviousDrawRect = rect;
        m_DrawRectangle = Place(m_ControlRectangle, rect, anchor);
    }
    UpdateChildren(m_DrawRectangle);
}

void GUILabelControl::OnDraw(const GUIRect& rect) {
    if (!m_Active)
        return;
    // The overlap test hides the text alone; the children are still drawn.
    if (m_DrawRectangle.OverlapsHorizontally(rect))
        legacy_gui::Label(m_DrawRectangle, DrawText, m_DrawStyle, this);
    DrawChildren(rect);
}

} // namespace fq
