#pragma once
// Layer masks: bit n stands for layer n (0..31). What each layer means is the game's business.

#include <cstdint>
#include <initializer_list>

namespace eng {

using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask kNoLayers = 0u;

// The bit of one layer; no bit for a number outside 0..31.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : kNoLayers;
}

// The layers named, combined into one mask.
constexpr LayerMask LayersOf(std::initializer_list<int> layers) {
    LayerMask mask = kNoLayers;
    for (int layer : layers)
        mask |= LayerBit(layer);
    return mask;
}

// Every layer but the ones named.
constexpr LayerMask AllLayersExcept(std::initializer_list<int> layers) {
    return kAllLayers & ~LayersOf(layers);
}

constexpr bool MaskHasLayer(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

} // namespace eng
