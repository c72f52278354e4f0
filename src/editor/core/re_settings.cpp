#include "editor/core/re_settings.h"

namespace fq {

REKey RESettings::CreateAndSelectModifier = REKey::LeftShift;
float RESettings::Gridstep = RESettings::GridStepDefault;
eng::Vec4 RESettings::GridColor{0.5f, 0.5f, 0.5f, 0.5f};
eng::Vec4 RESettings::LineObstaclePositionColor{1.0f, 1.0f, 0.5f, 1.0f};
eng::Vec4 RESettings::BoundsColor{0.0f, 1.0f, 0.0f, 1.0f};

const REGUIStyle& RESettings::LabelSelectedStyle() {
    static const REGUIStyle style{eng::Vec4(0.0f, 1.0f, 0.0f, 1.0f)};
    return style;
}

const REGUIStyle& RESettings::ButtonRedStyle() {
    static const REGUIStyle style{eng::Vec4(1.0f, 0.0f, 0.0f, 1.0f)};
    return style;
}

const eng::MaterialParams& RESettings::LineMaterial() {
    static const eng::MaterialParams material = [] {
        eng::MaterialParams m;
        m.unlit = true; // the lines' own vertex colours, untouched by light or fog
        m.fog = false;
        m.doubleSided = true;
        return m;
    }();
    return material;
}

} // namespace fq
