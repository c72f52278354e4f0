/*
 * Lets the base image add its vertices to the shared batch, then shears just those in place, so
 * the base class's drawing needs no change.
 */
#include "menus/effects/skew_image.h"

#include <algorithm>
#include <cmath>

namespace fq {

void SkewImage::Populate(eng::ui::DrawContext& context) {
    auto& vertices = context.batch.Batch().vertices;
    // Vertices already in the batch belong to earlier drawing and must not move, so the loop
    // starts here.
    const size_t first = vertices.size();
    Image::Populate(context);
    const eng::ui::Rect& r = context.rect;
    if (r.size.x <= 0.0f || r.size.y <= 0.0f)
        return;
    const float tx = std::tan(skewX * eng::kDegToRad);
    const float ty = std::tan(skewY * eng::kDegToRad);
    const float bottom = r.min.y + r.size.y; // window y points down
    for (size_t i = first; i < vertices.size(); ++i) {
        const eng::Vec2 p = vertices[i].position;
        // At height 100 and skewX 45, a vertex halfway up gives 0.5 and moves 50 sideways; the
        // bottom edge stays put.
        const float up = std::clamp((bottom - p.y) / r.size.y, 0.0f, 1.0f);
        const float across = std::clamp((p.x - r.min.x) / r.size.x, 0.0f, 1.0f);
        vertices[i].position = {p.x + r.size.y * tx * up, p.y - r.size.x * ty * across};
    }
}

} // namespace fq
