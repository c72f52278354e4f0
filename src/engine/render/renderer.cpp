/*
 * Answers the questions a renderer asks about a draw without touching the graphics device: quality
 * levels, transparency, layers, sky, and what hides a followed figure. BlocksSight tests a box
 * against the camera's sight line, and FadedForSight makes the see-through material for a draw.
 * Nothing changes between calls; the quality table is constant.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_rules.h"
#include "engine/render/mesh_resource.h"

#include <algorithm>
#include <cmath>

namespace eng {

void MeshData::ComputeBounds() {
    bounds = MeasureBounds(*this);
}

const std::vector<QualitySettings>& QualityLevels() {
    // Poor and Low trade sharpness for speed on a software rasteriser; High adds 4x MSAA.
    static const std::vector<QualitySettings> levels{
        {"Poor", 0.6f, 0},
        {"Low", 0.8f, 0},
        {"Medium", 1.0f, 0},
        {"High", 1.0f, 4},
    };
    return levels;
}

const QualitySettings* FindQuality(const std::string& name) {
    // The match is exact, case included, so "high" finds nothing. The pointer aims into the static
    // table and stays valid until the program ends.
    const auto& levels = QualityLevels();
    auto it =
        std::find_if(levels.begin(), levels.end(), [&](const QualitySettings& q) { return q.name == name; });
    return it == levels.end() ? nullptr : &*it;
}

bool IsTransparent(const MaterialParams& material) {
    return material.transparent || material.tint.a < 1.0f;
}

bool LayerVisible(uint32_t layerMask, int layer) {
    // The range is checked first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Mask 5 shows layers 0 and 2.
    return layer >= 0 && layer < 32 && (layerMask >> static_cast<uint32_t>(layer) & 1u) != 0;
}

bool SkyDrawn(const SceneView& view) {
    return view.environment.drawSky && view.camera.clearColor;
}

namespace {
// Whether the segment from `a` to `b` meets the box (slab test).
bool SegmentMeetsBox(Vec3 a, Vec3 b, const Vec3& lo, const Vec3& hi) {
    float enter = 0.0f, leave = 1.0f;
    const Vec3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        // Running parallel to this pair of faces, the segment is between them for its whole length
        // or not at all; dividing by d would blow up.
        if (std::abs(d[axis]) < 1e-8f) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis])
                return false;
            continue;
        }
        // Shares of the way along the segment: from 0 to 10 through a slab at 4..6 gives 0.4 and
        // 0.6.
        float t0 = (lo[axis] - a[axis]) / d[axis];
        float t1 = (hi[axis] - a[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return false;
    }
    return true;
}
} // namespace

bool BlocksSight(const CameraView& camera, const Bounds& box) {
    const SightLine& sight = camera.sight;
    if (!sight.active)
        return false;
    const Vec3 lo = box.min - Vec3(sight.clearance);
    const Vec3 hi = box.max + Vec3(sight.clearance);
    const Vec3 middle = (sight.foot + sight.head) * 0.5f;
    for (const Vec3& end : {sight.foot, middle, sight.head})
        if (SegmentMeetsBox(camera.position, end, lo, hi))
            return true;
    return false;
}

MaterialParams FadedForSight(MaterialParams material) {
    material.tint.a *= 0.3f;
    material.transparent = true;
    material.depthWrite = false;
    return material;
}

} // namespace eng
