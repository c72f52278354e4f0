#pragma once
// Blend shapes: alternative shapes of one mesh, each stored as a position offset per vertex and
// mixed in by a weight, 0 for none and 100 for the whole shape (more or less extends it). They
// are applied to the mesh in its own space, before its object's transform moves it.

#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <string>
#include <vector>

namespace eng {

struct BlendShape {
    std::string name;
    std::vector<Vec3> positionDeltas; // one per vertex of the mesh, metres
};

// `base` with every shape added by its weight (weights past the shapes' count, and shapes
// without a weight, count as 0). A shape whose delta count is not the vertex count is left out.
void ApplyBlendShapes(const MeshData& base, const std::vector<BlendShape>& shapes,
                      const std::vector<float>& weights, MeshData& out);

} // namespace eng
