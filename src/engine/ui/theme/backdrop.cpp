/*
 * Paints two pictures texel by texel from the distance to a centre: an opaque blue ray fan and a
 * white glow that lives in its alpha channel. Both sample at texel centres and square the falloff,
 * which gathers the light near the middle.
 */
#include "engine/ui/theme/backdrop.h"

#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace eng::ui::theme {

Image RaysBackdrop(int width, int height, float centreY) {
    Image image(width, height);
    const Vec2 centre(static_cast<float>(width) * 0.5f, static_cast<float>(height) * centreY);
    const Vec3 deep(0.13f, 0.36f, 0.85f), light(0.27f, 0.58f, 0.98f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vec2 d = Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
            // The sign of sin(9 * angle) cuts the circle into 18 wedges of 20 degrees, alternately
            // lit and unlit. A whole factor makes the wedges meet cleanly where atan2 wraps round.
            const float ray = std::sin(std::atan2(d.y, d.x) * 9.0f) > 0.0f ? 1.0f : 0.0f;
            const float fall =
                std::clamp(1.0f - glm::length(d) / (static_cast<float>(height) * 0.9f), 0.0f, 1.0f);
            Vec3 c = glm::mix(deep, light, fall * fall);
            c = glm::mix(c, c * 1.1f + Vec3(0.02f), ray * 0.55f);
            uint8_t* p = image.At(x, y);
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
        }
    return image;
}

Image GlowSpot(int size, float peakAlpha) {
    Image image(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // Corners lie further out than 1 and clamp to zero. Halfway out, 0.5 squared times a
            // peak of 200 gives alpha 50.
            const float glow = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 0xFF;
            p[3] = static_cast<uint8_t>(glow * glow * peakAlpha);
        }
    return image;
}

} // namespace eng::ui::theme
