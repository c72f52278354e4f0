#pragma once
// The lines the editor draws after the scene for a selected object: the twelve edges of an
// axis-aligned box, in world coordinates, for this frame only.

#include "engine/core/math.h"

#include <array>
#include <utility>

namespace eng {
class RenderSystem;
}

namespace fq {

// The twelve edges of the axis-aligned box from `min` to `max`, each as its two corners.
std::array<std::pair<eng::Vec3, eng::Vec3>, 12> BoxEdges(eng::Vec3 min, eng::Vec3 max);

void DrawBoundsLines(eng::RenderSystem& rendering, eng::Vec3 min, eng::Vec3 max, eng::Vec4 color);

// A model's collider box in its own frame, measured when the model loads (an obstacle's or a
// switch's).
struct REModelBounds {
    eng::Vec3 min{0.0f}, max{0.0f};

    // The box's edges in the bounds colour around a model at the world position `position`,
    // lifted 0.01 so that they show above the ground.
    void Draw(eng::RenderSystem& rendering, eng::Vec3 position) const;
};

} // namespace fq
