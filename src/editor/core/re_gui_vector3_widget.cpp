/*
 * Keeps a position and its three number fields in step: SetPosition writes an outside position
 * into the fields, and OnDraw takes edited values back and reports them through OnPositionChanged.
 */
#include "editor/core/re_gui_vector3_widget.h"

#include <imgui.h>

namespace fq {

namespace {
// Compared with a squared distance, so the limit is 0.00001 metres; a smaller move leaves the
// fields' texts untouched.
constexpr float kSamePositionSquared = 1e-10f; // squared metres
}

REGUIVector3Widget::REGUIVector3Widget() = default;

void REGUIVector3Widget::SetPosition(eng::Vec3 position) {
    const eng::Vec3 d = position - m_Position;
    if (d.x * d.x + d.y * d.y + d.z * d.z < kSamePositionSquared)
        return;
    m_Position = position;
    UpdateStrings();
}

void REGUIVector3Widget::UpdateStrings() {
    m_XWidget.SetValue(m_Position.x);
    m_YWidget.SetValue(m_Position.y);
    m_ZWidget.SetValue(m_Position.z);
}

void REGUIVector3Widget::OnDraw() {
    REGUIFloatWidget* fields[] = {&m_XWidget, &m_YWidget, &m_ZWidget};
    for (int axis = 0; axis < 3; ++axis) {
        if (axis > 0)
            ImGui::SameLine();
        const float value = fields[axis]->OnDraw();
        // Each changed axis sends the whole position, so two changes in one pass make two calls.
        if (value != m_Position[axis]) {
            m_Position[axis] = value;
            SendOnPositionChanged(m_Position);
        }
    }
}

void REGUIVector3Widget::SendOnPositionChanged(eng::Vec3 position) {
    if (OnPositionChanged)
        OnPositionChanged(position);
}

} // namespace fq
