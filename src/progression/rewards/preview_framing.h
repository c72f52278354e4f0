#pragma once
// Points a preview camera at the model copy it draws so that the whole model fills the picture,
// whatever its size: a gun, a board, a character or a canopy.

#include "engine/core/math.h"

namespace fq {

class RenderTexCamManager;

// `viewDirection` is the direction the camera looks along (from the camera to the model);
// `fill` is how much of the picture's height the model's sphere spans (above 1 for a long model
// in a wide picture, whose sphere may pass the top and bottom).
void FramePreview(RenderTexCamManager& preview, eng::Vec3 viewDirection, float fill = 0.9f);

} // namespace fq
