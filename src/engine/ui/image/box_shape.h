#pragma once
// Rounded boxes drawn into textures at the real pixel scale (anti-aliased, so they stay crisp)
// and shown nine-sliced: an outline, a face with a lighter band under its top edge, and an
// optional darker lip along the bottom. A pressed box draws the face lower by `sink`, over a
// shorter lip, in a texture of the same size.

#include "engine/core/image.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng::ui {

struct BoxStyle {
    // Sizes in reference pixels.
    float radius = 16.0f;
    float outline = 0.0f;
    float lip = 0.0f;
    float sink = 0.0f;
    float bandHeight = 0.0f; // lighter band under the top edge; 0: none
    Rgba8 face = 0xFFFFFFFFu;
    Rgba8 band = 0xFFFFFFFFu;
    Rgba8 lipColor = 0xFF000000u;
    Rgba8 outlineColor = 0xFF000000u;

    bool operator==(const BoxStyle&) const = default;
};

// The box at `scale` texels per reference pixel; `border` receives the nine-slice insets.
Image RenderBox(const BoxStyle& style, float scale, Vec4& border);

} // namespace eng::ui
