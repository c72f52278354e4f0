#pragma once
// A text in a style, drawn while it overlaps the given rectangle along x.

#include "editor/legacy/gui_control.h"

#include <string>

namespace fq {

class GUILabelControl final : public GUIControl {
public:
    GUILabelControl(std::string text, const GUIRect& rect, GUIStyle style, WFScaleType scaleType);

    using GUIControl::OnUpdate;
    void OnUpdate(const GUIRect& rect, eng::Vec2 anchor) override;
    void OnDraw(const GUIRect& rect) override;

    std::string DrawText;
    GUIStyle m_DrawStyle;
    GUIRect m_PreviousDrawRect;
};

} // namespace fq
