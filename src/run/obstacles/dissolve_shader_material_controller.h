#pragma once
// Fades a model in and out through its materials' dissolve amount: 0 fully shown, 1 gone.

#include "engine/scene/behaviour.h"

#include <functional>
#include <vector>

namespace eng {
class MeshRenderer;
}

namespace fq {

class DissolveShaderMaterialController final : public eng::Behaviour {
public:
    bool isMultiRenderer = false; // every renderer of the model, not only its first
    std::function<void()> finishedShowing, finishedHiding;

    void SetAmountDissolved(float amount);
    // Dissolves in over `duration` seconds after holding nearly gone for `delay` seconds.
    void Show(float duration, float delay);
    void Hide(float duration);

private:
    // On first use, so that isMultiRenderer is set by then.
    void FindRenderers();
    eng::Routine ShowRoutine(float duration, float delay);
    eng::Routine HideRoutine(float duration);

    std::vector<eng::MeshRenderer*> renderers_;
    bool found_ = false;
};

} // namespace fq
