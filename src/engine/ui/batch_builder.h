#pragma once
// Fills a UiBatch in drawing order, starting a new command only when the texture, the clip or
// the material changes, and dropping quads that fall wholly outside the clip (unless culling is off).

#include "engine/render/renderer.h"
#include "engine/ui/rect.h"

namespace eng::ui {

struct Quad {
    Vec2 p[4]; // top left, top right, bottom right, bottom left (window pixels)
    Vec2 uv[4];
};

class BatchBuilder {
public:
    explicit BatchBuilder(UiBatch& batch) : batch_(batch) {}

    void SetClip(const Rect& clip) { clip_ = clip; }
    const Rect& Clip() const { return clip_; }
    // Off while a graphic's quads are drawn where they will not stay (turned afterwards).
    void SetCulling(bool on) { cull_ = on; }
    // The material of the quads added from now on (a graphic sets its own and puts it back).
    void SetMaterial(UiMaterial material) { material_ = material; }
    UiMaterial Material() const { return material_; }

    void AddQuad(TextureId texture, bool alphaOnly, const Quad& q, Rgba8 color);
    // An axis-aligned rectangle with uv corners (u0, v0, u1, v1).
    void AddRect(TextureId texture, bool alphaOnly, const Rect& r, Vec4 uv, Rgba8 color);
    // A triangle fan around vertex 0 (radial fills).
    void AddFan(TextureId texture, const Vec2* positions, const Vec2* uvs, int count, Rgba8 color);

    UiBatch& Batch() { return batch_; }

private:
    UiCommand& Command(TextureId texture, bool alphaOnly);

    UiBatch& batch_;
    Rect clip_{Vec2(0.0f), Vec2(1e9f)};
    bool cull_ = true;
    UiMaterial material_ = UiMaterial::Plain;
};

// Colour helpers: multiply colours and alpha.
Rgba8 MultiplyColor(Rgba8 a, Rgba8 b);
Rgba8 WithAlpha(Rgba8 c, float alpha);

} // namespace eng::ui
