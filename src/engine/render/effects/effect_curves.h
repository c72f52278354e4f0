#pragma once
// Values that change over a particle's life or along a trail: keys at t in 0..1, linear between
// them, held flat before the first and after the last. No keys means 1 (or white).

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <vector>

namespace eng {

struct FloatKey {
    float t = 0.0f;
    float value = 1.0f;
};
struct ColorKey {
    float t = 0.0f;
    Vec4 color{1.0f}; // RGBA 0..1
};

float Evaluate(const std::vector<FloatKey>& keys, float t);
Vec4 Evaluate(const std::vector<ColorKey>& keys, float t);
Rgba8 ToRgba8(Vec4 color);

// What effects draw with unless told otherwise: unlit, blended, both faces, no depth writes.
MaterialParams EffectMaterial();

} // namespace eng
