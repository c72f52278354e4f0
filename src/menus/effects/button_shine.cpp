/*
 * Drives a stripe from the anchored origin to endAnchoredPos in a routine that lives from enable
 * to disable, so each enable begins a new sweep.
 */
#include "menus/effects/button_shine.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace fq {

void ButtonShine::OnEnable() {
    if (!rect)
        if (auto* own = GetObject().GetComponent<eng::ui::RectTransform>())
            rect = eng::Ref<eng::ui::RectTransform>(own);
    // Copied once here: a later change of delayBetweenShine counts from the next enable.
    delay_ = delayBetweenShine;
    sweep_ = StartRoutine(Sweep());
}

void ButtonShine::OnDisable() {
    StopRoutine(sweep_);
    sweep_ = {};
}

eng::Routine ButtonShine::Sweep() {
    for (;;) {
        if (transitionSeconds <= 0.0f) {
            co_await eng::WaitSeconds{3.0f}; // nothing to sweep; look again later
            continue;
        }
        float t = 0.0f;
        while (t < 1.0f) {
            t += Time().deltaTime / transitionSeconds;
            // The last step may carry t past 1; the clamp then lands the stripe exactly on its
            // end.
            if (auto* r = rect.Get())
                r->anchoredPosition = endAnchoredPos * std::clamp(t, 0.0f, 1.0f);
            co_await eng::NextFrame{};
        }
        if (delay_ > 0.0f)
            co_await eng::WaitSeconds{delay_};
    }
}

} // namespace fq
