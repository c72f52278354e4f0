#pragma once
// A picture inside a texture: where it is, how big it was made, and its nine-slice borders.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng::ui {

struct Sprite {
    TextureId texture = 0;
    Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // u0, v0, u1, v1
    Vec2 pixelSize{0.0f};            // size in texels
    Vec4 border{0.0f};               // nine-slice insets in texels: left, top, right, bottom
    // Texels per reference pixel it was made for. Generated shapes and icons are made at the
    // canvas's real scale, so their texels map 1:1 to screen pixels.
    float scale = 1.0f;

    bool Valid() const { return texture != 0; }
    bool operator==(const Sprite&) const = default;
};

} // namespace eng::ui
