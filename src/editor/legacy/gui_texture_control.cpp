/*
 * Draws a picture from a plain texture, from a SmartTexture2D that is asked for its texture at
 * each draw, or from both. The rectangle is worked out again when the parent rectangle changes,
 * and the children are laid out inside it.
 */
#include "editor/legacy/gui_texture_control.h"

#include "editor/legacy/legacy_gui_draw.h"
#include "editor/legacy/smart_texture_2d.h"

namespace fq {

GUITextureControl::GUITextureControl(TexturePtr texture, const GUIRect& rect, WFScaleType scaleType,
                                     eng::Vec2 anchor)
    : DrawTexture(std::move(texture)) {
    // Must be set before Place reads it below.
    Anchor = anchor;
    m_ControlRectangle = ScaleRectByScaleType(rect, scaleType);
    m_DrawRectangle = Place(m_ControlRectangle, rect, Anchor);
}

GUITextureControl::GUITextureControl(std::shared_ptr<SmartTexture2D> texture, const GUIRect& rect,
                                     WFScaleType scaleType, eng::Vec2 anchor)
    : GUITextureControl(TexturePtr(), rect, scaleType, anchor) {
    DrawTex = std::move(texture);
}

void GUITextureControl::OnUpdate(const GUIRect& rect, eng::Vec2 anchor) {
    if (!(rect == m_PreviousDrawRect)) {
        m_PreviousDrawRect = rect;
        m_DrawRectangle = Place(m_ControlRectangle, rect, anchor);
    }
    UpdateChildren(m_DrawRectangle);
}

void GUITextureControl::OnDraw(const GUIRect& rect) {
    if (m_Active && m_DrawRectangle.OverlapsHorizontally(rect)) {
        // Alpha 1 draws untinted; either way the tint ends opaque white.
        if (DrawTexture)
            legacy_gui::Texture(m_DrawRectangle, DrawTexture->id, Alpha, this);
        // This picture passes an id of its own because, outside a scroll view, the id names the
        // window it is drawn in.
        if (DrawTex)
            if (const TexturePtr& texture = DrawTex->Texture())
                legacy_gui::Texture(m_DrawRectangle, texture->id, Alpha, DrawTex.get());
    }
    // Being inactive or out of range hides the picture alone, not the children.
    DrawChildren(rect);
}

} // namespace fq
