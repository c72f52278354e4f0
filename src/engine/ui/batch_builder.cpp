/*
 * Collects interface shapes into one shared vertex and index list, cut into commands that each
 * cover a contiguous run of indices. The Add functions drop what cannot show, ask Command for a
 * run matching the current texture, clip and material, then append vertices and raise its index
 * count.
 */
#include "engine/ui/batch_builder.h"

#include <cmath>

namespace eng::ui {

Rgba8 MultiplyColor(Rgba8 a, Rgba8 b) {
    Rgba8 out = 0;
    for (int s = 0; s < 32; s += 8) {
        const uint32_t ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
        // Adding 127 rounds to nearest: 128 * 127 gives 64, where plain division would give 63.
        out |= ((ca * cb + 127) / 255) << s;
    }
    return out;
}

Rgba8 WithAlpha(Rgba8 c, float alpha) {
    // Scales the alpha already there: 200 at 0.5 becomes 100. The clamp keeps the result within
    // its byte.
    const float a = static_cast<float>(c >> 24) * std::clamp(alpha, 0.0f, 1.0f);
    return (c & 0x00FFFFFFu) | static_cast<Rgba8>(std::lround(a)) << 24;
}

UiCommand& BatchBuilder::Command(TextureId texture, bool alphaOnly) {
    const Vec4 clip = clip_.AsClip();
    if (!batch_.commands.empty()) {
        UiCommand& last = batch_.commands.back();
        // Only the last command may be extended: joining an earlier one would break its contiguous
        // index range and change the draw order.
        if (last.texture == texture && last.textureIsAlphaOnly == alphaOnly && last.clip == clip &&
            last.material == material_)
            return last;
    }
    UiCommand cmd;
    cmd.texture = texture;
    cmd.textureIsAlphaOnly = alphaOnly;
    cmd.clip = clip;
    cmd.material = material_;
    cmd.firstIndex = static_cast<uint32_t>(batch_.indices.size());
    batch_.commands.push_back(cmd);
    return batch_.commands.back();
}

void BatchBuilder::AddQuad(TextureId texture, bool alphaOnly, const Quad& q, Rgba8 color) {
    if ((color >> 24) == 0)
        return;
    Vec2 lo = q.p[0], hi = q.p[0];
    for (const Vec2& p : q.p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Tested on the bounding box, so a rotated quad may pass though none of it shows. Returning
    // before Command avoids opening an empty command.
    if ((cull_ && !clip_.Overlaps({lo, hi - lo})) || hi.x <= lo.x || hi.y <= lo.y)
        return;
    UiCommand& cmd = Command(texture, alphaOnly);
    const auto base = static_cast<uint32_t>(batch_.vertices.size());
    for (int i = 0; i < 4; ++i)
        batch_.vertices.push_back({q.p[i], q.uv[i], color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        batch_.indices.push_back(base + i);
    cmd.indexCount += 6;
}

void BatchBuilder::AddRect(TextureId texture, bool alphaOnly, const Rect& r, Vec4 uv, Rgba8 color) {
    const Vec2 a = r.min, b = r.Max();
    Quad q{{a, Vec2(b.x, a.y), b, Vec2(a.x, b.y)},
           {Vec2(uv.x, uv.y), Vec2(uv.z, uv.y), Vec2(uv.z, uv.w), Vec2(uv.x, uv.w)}};
    AddQuad(texture, alphaOnly, q, color);
}

void BatchBuilder::AddFan(TextureId texture, const Vec2* positions, const Vec2* uvs, int count, Rgba8 color) {
    if (count < 3 || (color >> 24) == 0)
        return;
    UiCommand& cmd = Command(texture, false);
    const auto base = static_cast<uint32_t>(batch_.vertices.size());
    for (int i = 0; i < count; ++i)
        batch_.vertices.push_back({positions[i], uvs[i], color});
    // Each triangle shares the first point, so 5 points give 3 triangles and 9 indices.
    for (int i = 1; i + 1 < count; ++i) {
        batch_.indices.push_back(base);
        batch_.indices.push_back(base + static_cast<uint32_t>(i));
        batch_.indices.push_back(base + static_cast<uint32_t>(i + 1));
        cmd.indexCount += 3;
    }
}

} // namespace eng::ui
