#pragma once
// Rules that every renderer form applies the same way, so the null form counts what the drawing
// form would draw.

#include <cstdint>

#include "engine/render/renderer.h"

namespace eng {

// Drawn in the second, sorted pass: flagged so, or tinted see-through.
bool IsTransparent(const MaterialParams& material);
// Whether a camera with this mask sees an item on `layer` (0..31; others are never seen).
bool LayerVisible(uint32_t layerMask, int layer);
// The gradient sky is drawn only by cameras that clear colour.
bool SkyDrawn(const SceneView& view);

} // namespace eng
