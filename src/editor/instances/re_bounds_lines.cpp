#include "editor/instances/re_bounds_lines.h"

#include "editor/core/re_settings.h"
#include "engine/render/render_system.h"

namespace fq {

std::array<std::pair<eng::Vec3, eng::Vec3>, 12> BoxEdges(eng::Vec3 min, eng::Vec3 max) {
    // Corner i takes max on the axes whose bit is set (x: 1, y: 2, z: 4); an edge joins two
    // corners that differ in one bit.
    const auto corner = [&](int i) {
        return eng::Vec3((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
    };
    std::array<std::pair<eng::Vec3, eng::Vec3>, 12> edges;
    size_t n = 0;
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit))
                edges[n++] = {corner(i), corner(i | bit)};
    return edges;
}

void DrawBoundsLines(eng::RenderSystem& rendering, eng::Vec3 min, eng::Vec3 max, eng::Vec4 color) {
    for (const auto& [from, to] : BoxEdges(min, max))
        rendering.DrawLine(from, to, color);
}

void REModelBounds::Draw(eng::RenderSystem& rendering, eng::Vec3 position) const {
    const eng::Vec3 c = position + eng::Vec3(0.0f, 0.01f, 0.0f);
    DrawBoundsLines(rendering, c + min, c + max, RESettings::BoundsColor);
}

} // namespace fq
