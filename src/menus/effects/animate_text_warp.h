#pragma once
// Letters of a label that bob up in a wave: a bump steps across the text and each letter is
// lifted by the curve at its place. The label must be a WarpedText, which applies the lift
// when it draws, so the offsets never accumulate.

#include "engine/core/handle.h"
#include "engine/render/effects/effect_curves.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets/text.h"

#include <vector>

namespace fq {

// A label whose letters are lifted by a curve over the text's width: each letter's quad moves
// up by scale x curve((x0 + x2 - minX) / (maxX - minX)), with x0 and x2 its left and right edges
// and minX, maxX the text's, all from the label's centre.
class WarpedText final : public eng::ui::Text {
public:
    std::vector<eng::FloatKey> curve;
    float scale = 0.0f; // reference pixels per unit of the curve; 0: no warp

    void Populate(eng::ui::DrawContext& context) override;
};

class AnimateTextWarp final : public eng::Behaviour {
public:
    float curveHeight = 2.0f;   // the bump's value
    eng::Ref<WarpedText> label; // the one on the same object
    std::vector<eng::FloatKey> VertexCurve{
        {0.0f, -1.0f}, {0.25f, -1.0f}, {0.5f, -1.0f}, {0.75f, -1.0f}, {1.0f, -1.0f}};
    float AngleMultiplier = 1.0f; // kept for the scene; not read
    float SpeedMultiplier = 1.0f; // kept for the scene; not read
    float CurveScale = 1.0f;      // reference pixels of lift per unit of the curve
    std::vector<eng::FloatKey> keys;
    int frames = 3; // positions the bump steps across, less one

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    eng::Routine Warp();
    eng::Routine StepKeys();
    // frames + 1 keys at i / frames, all 0 but key `bump` (none when negative).
    void Rebuild(int bump);
};

} // namespace fq
