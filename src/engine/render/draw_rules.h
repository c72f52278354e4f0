#pragma once
// Rules that every renderer form applies the same way, so the null form counts what the drawing
// form would draw.

#include "engine/render/renderer.h"

#include <cstdint>

namespace eng {

// Drawn in the second, sorted pass: flagged so, or tinted see-through.
bool IsTransparent(const MaterialParams& material);
// Whether a camera with this mask sees an item on `layer` (0..31; others are never seen).
bool LayerVisible(uint32_t layerMask, int layer);
// The gradient sky is drawn only by cameras that clear colour.
bool SkyDrawn(const SceneView& view);
// Whether a box would hide the camera's sight line: it holds the lens, or crosses a line of sight
// from the lens to the line's foot, middle or head (each widened by the line's clearance).
bool BlocksSight(const CameraView& camera, const Bounds& box);
// The faded look of a renderer in the way: see-through, and leaving the depth to what is behind.
MaterialParams FadedForSight(MaterialParams material);

} // namespace eng
