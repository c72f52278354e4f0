/*
 * Renders a box with an outline, a lip and a face, pixel by pixel, from signed distances to
 * rounded rectangles. The picture is only as large as its corners and edges need, and the border
 * returned with it leaves a two pixel middle. Layers are blended from back to front in straight
 * alpha.
 */
#include "engine/ui/image/box_shape.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

Vec4 Unpack(Rgba8 c) {
    return Vec4(static_cast<float>(c & 0xFF), static_cast<float>((c >> 8) & 0xFF),
                static_cast<float>((c >> 16) & 0xFF), static_cast<float>(c >> 24)) /
           255.0f;
}

// Signed distance (pixels) from p to a rounded rectangle [lo, hi] with corner radius r.
float RoundedRectDistance(Vec2 p, Vec2 lo, Vec2 hi, float r) {
    const Vec2 centre = (lo + hi) * 0.5f;
    const Vec2 half = (hi - lo) * 0.5f;
    r = std::min(r, std::min(half.x, half.y));
    // For a box from 0 to 20 with r 5, the point (20, 20) gives q (5, 5) and 7.07 - 5 = 2.07,
    // outside the curve.
    const Vec2 q = glm::abs(p - centre) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Softens the edge over one pixel: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Straight-alpha "over".
Vec4 Over(Vec4 dst, Vec3 rgb, float a) {
    const float outA = a + dst.a * (1.0f - a);
    // Avoids dividing by zero when both layers are transparent.
    if (outA <= 0.0f)
        return Vec4(rgb, 0.0f);
    const Vec3 out = (rgb * a + Vec3(dst) * dst.a * (1.0f - a)) / outA;
    return Vec4(out, outA);
}

} // namespace

Image RenderBox(const BoxStyle& style, float scale, Vec4& border) {
    const float r = std::max(0.0f, style.radius * scale);
    const float o = std::round(std::max(0.0f, style.outline * scale));
    const float lip = std::round(std::max(0.0f, style.lip * scale));
    const float sink = std::min(lip, std::round(std::max(0.0f, style.sink * scale)));
    const float band = std::round(std::max(0.0f, style.bandHeight * scale));
    const float corner = std::ceil(r + o);
    // Radius 10 and outline 2 give corner 12 and width 28; borders of 13 leave 2 pixels.
    const int width = static_cast<int>(2.0f * corner) + 4;
    // The band belongs to the top border, which keeps its gradient out of the middle. What sink
    // adds here it takes from bottom, so the height stays the same.
    const int top = static_cast<int>(std::max(corner, o + band + 1.0f) + sink);
    const int bottom = static_cast<int>(corner + lip - sink);
    const int height = top + bottom + 4;
    border = Vec4(corner + 1.0f, static_cast<float>(top + 1), corner + 1.0f, static_cast<float>(bottom + 1));

    const Vec4 outlineC = Unpack(style.outlineColor);
    const Vec4 faceC = Unpack(style.face);
    const Vec4 bandC = Unpack(style.band);
    const Vec4 lipC = Unpack(style.lipColor);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float innerR = r;
    const float faceTop = sink + o;
    const float faceBottom = h - o - (lip - sink);

    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            Vec4 px(Vec3(outlineC), 0.0f);
            if (o > 0.0f)
                px = Over(px, Vec3(outlineC),
                          outlineC.a * Coverage(RoundedRectDistance(p, Vec2(0.0f, sink), Vec2(w, h), r + o)));
            // Reaches lip - sink pixels lower than the face painted over it, so it shows below.
            if (lip > 0.0f)
                px = Over(px, Vec3(lipC),
                          lipC.a *
                              Coverage(RoundedRectDistance(p, Vec2(o, faceTop), Vec2(w - o, h - o), innerR)));
            const float faceCover =
                Coverage(RoundedRectDistance(p, Vec2(o, faceTop), Vec2(w - o, faceBottom), innerR));
            Vec4 fc = faceC;
            if (band > 0.0f) {
                // Band colour at the top edge, easing into the face colour over the band height.
                const float t = std::clamp((p.y - faceTop) / band, 0.0f, 1.0f);
                // Smoothstep reversed: t 0 gives 1, 0.25 gives 0.84 and 1 gives 0.
                const float k = 1.0f - t * t * (3.0f - 2.0f * t);
                fc = glm::mix(faceC, bandC, k);
            }
            px = Over(px, Vec3(fc), fc.a * faceCover);
            uint8_t* d = image.At(x, y);
            for (int c = 0; c < 4; ++c)
                d[c] = static_cast<uint8_t>(std::lround(std::clamp(px[c], 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

} // namespace eng::ui
