/*
 * Packs a float colour into bytes, clamping before rounding, so 0.5 becomes 128 and 1.5 becomes
 * 255.
 */
#include "palette.h"

#include <algorithm>
#include <cmath>

namespace kit {

eng::Rgba8 Color::Packed(float alpha) const {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return eng::PackRgba(byte(r), byte(g), byte(b), byte(alpha));
}

} // namespace kit
