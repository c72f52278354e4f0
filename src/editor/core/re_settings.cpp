/*
 * Holds the editor's changeable process-wide settings and builds its shared styles and line
 * material. The styles and the material are each built on the first call and returned by reference
 * from then on, so every caller sees the same object.
 */
#include "editor/core/re_settings.h"

#include "editor/core/re_main.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace fq {

REKey RESettings::CreateAndSelectModifier = REKey::LeftShift;
float RESettings::Gridstep = RESettings::GridStepDefault;
eng::Vec4 RESettings::GridColor{0.5f, 0.5f, 0.5f, 0.5f};
eng::Vec4 RESettings::LineObstaclePositionColor{1.0f, 1.0f, 0.5f, 1.0f};
eng::Vec4 RESettings::BoundsColor{0.0f, 1.0f, 0.0f, 1.0f};

// Reads the modifier setting on every call, so a changed choice counts at once; without a running
// editor there is no input to ask and the answer is false.
bool RESettings::CreateAndSelectModifierHeld() {
    const REMain* editor = REMain::Instance;
    if (!editor)
        return false;
    // Read past the interface's claim: the modifier goes with a click on the interface.
    const eng::Input& input = editor->GetEngine().GetInput();
    switch (CreateAndSelectModifier) {
    case REKey::LeftShift:
        return input.RawKey("left shift");
    case REKey::LeftControl:
        return input.RawKey("left ctrl");
    case REKey::LeftAlt:
        return input.RawKey("left alt");
    }
    // Reached only if the setting holds a value outside the enumerators.
    return false;
}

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
