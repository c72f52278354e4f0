#pragma once
// An empty rectangle that only groups children; its own rectangle is added to the given one.

#include "editor/legacy/gui_control.h"
#include "editor/legacy/legacy_resources.h"

namespace fq {

class GUIRectangleControl final : public GUIControl {
public:
    GUIRectangleControl(const GUIRect& rect, WFScaleType scaleType);

    using GUIControl::OnUpdate;
    void OnUpdate(const GUIRect& rect) override;
    void OnDraw(const GUIRect& rect) override { DrawChildren(rect); }

    TexturePtr m_DrawTexture; // never drawn
};

} // namespace fq
