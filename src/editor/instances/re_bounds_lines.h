#pragma once
// The lines the editor draws after the scene for a selected object: the twelve edges of an
// axis-aligned box, in world coordinates, for this frame only.

#include "engine/core/math.h"

namespace eng {
class RenderSystem;
}

namespace fq {

void DrawBoundsLines(eng::RenderSystem& rendering, eng::Vec3 min, eng::Vec3 max, eng::Vec4 color);

} // namespace fq
