#pragma once
// A picture, from a texture or a SmartTexture2D, drawn with an alpha while it overlaps the
// given rectangle along x.

#include "editor/legacy/gui_control.h"
#include "editor/legacy/legacy_resources.h"

#include <memory>

namespace fq {

class SmartTexture2D;

class GUITextureControl final : public GUIControl {
public:
    GUITextureControl(TexturePtr texture, const GUIRect& rect, WFScaleType scaleType,
                      eng::Vec2 anchor = eng::Vec2(0.0f));
    GUITextureControl(std::shared_ptr<SmartTexture2D> texture, const GUIRect& rect, WFScaleType scaleType,
                      eng::Vec2 anchor = eng::Vec2(0.0f));

    using GUIControl::OnUpdate;
    void OnUpdate(const GUIRect& rect) override { OnUpdate(rect, Anchor); }
    void OnUpdate(const GUIRect& rect, eng::Vec2 anchor) override;
    void OnDraw(const GUIRect& rect) override;

    TexturePtr DrawTexture;
    std::shared_ptr<SmartTexture2D> DrawTex;
    GUIRect m_PreviousDrawRect;
    float Alpha = 1.0f;
};

} // namespace fq
