/*
 * Offsets and resizes the given rectangle by the control's own values, then hands the update on to
 * the base class.
 */
#include "editor/legacy/gui_rectangle_control.h"

namespace fq {

GUIRectangleControl::GUIRectangleControl(const GUIRect& rect, WFScaleType scaleType) {
    m_ControlRectangle = ScaleRectByScaleType(rect, scaleType);
    m_DrawRectangle = Place(m_ControlRectangle, rect, Anchor);
}

void GUIRectangleControl::OnUpdate(const GUIRect& rect) {
    // Sizes add up too: a given width of 100 and an own width of -20 make 80.
    m_DrawRectangle = {rect.x + m_ControlRectangle.x, rect.y + m_ControlRectangle.y,
                       rect.width + m_ControlRectangle.width, rect.height + m_ControlRectangle.height};
    GUIControl::OnUpdate(rect);
}

} // namespace fq
