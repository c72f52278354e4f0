/*
 * Samples keyed curves for effects and packs the resulting colours into bytes. Both Evaluate
 * overloads share one template, which expects keys sorted by t.
 */
#include "engine/render/effects/effect_curves.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

template <class Key, class Value, class Get>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty())
        return none;
    // Written as a negation because each comparison with NaN is false.
    if (!(t > keys.front().t)) // also NaN
        return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        // Keys 0:1 and 1:0 give 0.75 at t = 0.25. Two keys at one t make a step: that t takes the
        // earlier value, anything later starts from the second.
        if (t <= keys[i].t) {
            const float span = keys[i].t - keys[i - 1].t;
            const float f = span > 0.0f ? (t - keys[i - 1].t) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}

uint8_t Channel(float v) {
    // Clamped before scaling, so an overbright colour saturates instead of wrapping.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

} // namespace

float Evaluate(const std::vector<FloatKey>& keys, float t) {
    return EvaluateKeys(keys, t, 1.0f, [](const FloatKey& k) { return k.value; });
}

Vec4 Evaluate(const std::vector<ColorKey>& keys, float t) {
    return EvaluateKeys(keys, t, Vec4{1.0f}, [](const ColorKey& k) { return k.color; });
}

Rgba8 ToRgba8(Vec4 c) {
    return PackRgba(Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
}

MaterialParams EffectMaterial() {
    MaterialParams m;
    m.unlit = true;
    m.transparent = true;
    m.doubleSided = true;
    m.depthWrite = false;
    return m;
}

} // namespace eng
