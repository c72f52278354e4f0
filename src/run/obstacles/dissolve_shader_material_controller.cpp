/*
 * Fades a model by writing a dissolve amount to its materials once per frame from a coroutine.
 * Show runs the amount down to 0 and Hide runs it up to 1; each stops the running routines first,
 * so that two fades never write against each other. The renderers are looked up once and then
 * reused.
 */
#include "run/obstacles/dissolve_shader_material_controller.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace fq {

void DissolveShaderMaterialController::FindRenderers() {
    if (found_)
        return;
    // Set even when no renderer turns up, so the search is not repeated; renderers added later are
    // not picked up.
    found_ = true;
    renderers_.clear();
    if (isMultiRenderer) {
        GetObject().GetComponentsInChildren(renderers_, true);
    } else if (auto* own = GetObject().GetComponentInChildren<eng::MeshRenderer>(true)) {
        renderers_.push_back(own);
    }
}

void DissolveShaderMaterialController::SetAmountDissolved(float amount) {
    FindRenderers();
    for (eng::MeshRenderer* renderer : renderers_)
        renderer->Material().dissolve = amount;
}

void DissolveShaderMaterialController::Show(float duration, float delay) {
    // A fade cut off here does not reach its finished action.
    StopAllRoutines();
    StartRoutine(ShowRoutine(duration, delay));
}

void DissolveShaderMaterialController::Hide(float duration) {
    StopAllRoutines();
    StartRoutine(HideRoutine(duration));
}

eng::Routine DissolveShaderMaterialController::ShowRoutine(float duration, float delay) {
    float t = 0;
    if (delay > 0) {
        SetAmountDissolved(0.95f);
        co_await eng::WaitSeconds{delay};
    }
    while (true) {
        // A duration of 0 or less finishes in the first step and avoids the division. With 2
        // seconds and frames of 0.5, t grows by 0.25 and the fade takes four steps.
        t = duration > 0 ? std::clamp(t + Time().deltaTime / duration, 0.0f, 1.0f) : 1.0f;
        SetAmountDissolved(1.0f - t);
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    if (finishedShowing)
        finishedShowing();
}

eng::Routine DissolveShaderMaterialController::HideRoutine(float duration) {
    float t = 0;
    while (true) {
        t = duration > 0 ? std::clamp(t + Time().deltaTime / duration, 0.0f, 1.0f) : 1.0f;
        SetAmountDissolved(t);
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    // The action may release the obstacle that set it; take a copy first.
    if (auto done = finishedHiding)
        done();
}

} // namespace fq
