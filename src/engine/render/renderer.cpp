#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/draw_rules.h"
#include "engine/render/mesh_resource.h"

namespace eng {

void MeshData::ComputeBounds() { bounds = MeasureBounds(*this); }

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
    const auto& levels = QualityLevels();
    auto it = std::find_if(levels.begin(), levels.end(), [&](const QualitySettings& q) { return q.name == name; });
    return it == levels.end() ? nullptr : &*it;
}

bool IsTransparent(const MaterialParams& material) { return material.transparent || material.tint.a < 1.0f; }

bool LayerVisible(uint32_t layerMask, int layer) {
    return layer >= 0 && layer < 32 && (layerMask >> static_cast<uint32_t>(layer) & 1u) != 0;
}

bool SkyDrawn(const SceneView& view) { return view.environment.drawSky && view.camera.clearColor; }

} // namespace eng
