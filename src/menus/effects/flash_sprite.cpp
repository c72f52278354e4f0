/*
 * Start hides all the objects and shows the current one; Update then moves on to the next whenever
 * the interval has passed.
 */
#include "menus/effects/flash_sprite.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace fq {

void FlashSprite::Show(int index, bool shown) {
    // Also covers an empty list.
    if (index < 0 || index >= static_cast<int>(ButtonsToFlashBetween.size()))
        return;
    if (eng::Object* o = ButtonsToFlashBetween[static_cast<size_t>(index)].Get())
        o->SetActive(shown);
}

void FlashSprite::Start() {
    for (size_t i = 0; i < ButtonsToFlashBetween.size(); ++i)
        Show(static_cast<int>(i), false);
    Show(currentFrame, true);
}

void FlashSprite::Update() {
    const float now = Time().time;
    if (ButtonsToFlashBetween.empty() || !(TimeBetweenFlashes < now - timeSinceFlash))
        return;
    // Counts from now, so a long frame causes one change, not several.
    timeSinceFlash = now;
    Show(currentFrame, false);
    // Wraps round: with three objects, 2 is followed by 0.
    currentFrame = (currentFrame + 1) % static_cast<int>(ButtonsToFlashBetween.size());
    Show(currentFrame, true);
}

} // namespace fq
