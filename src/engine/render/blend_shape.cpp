/*
 * Mixes weighted position offsets into a copy of the base mesh; other vertex data stays as in the
 * base.
 */
#include "engine/render/blend_shape.h"

namespace eng {

void ApplyBlendShapes(const MeshData& base, const std::vector<BlendShape>& shapes,
                      const std::vector<float>& weights, MeshData& out) {
    out.vertices = base.vertices;
    out.indices = base.indices;
    const size_t n = base.vertices.size();
    for (size_t s = 0; s < shapes.size() && s < weights.size(); ++s) {
        // A weight of 50 gives k = 0.5, so an offset of 2 moves the vertex by 1.
        const float k = weights[s] / 100.0f;
        if (k == 0.0f || shapes[s].positionDeltas.size() != n)
            continue;
        for (size_t i = 0; i < n; ++i)
            out.vertices[i].position += shapes[s].positionDeltas[i] * k;
    }
    out.ComputeBounds();
}

} // namespace eng
