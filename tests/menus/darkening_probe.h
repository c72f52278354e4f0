#pragma once
// Whether something draws above the top bar's tutorial darkening, in a whole game's menus.

#include "engine/core/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "menus/core/menu_top_bar.h"

namespace fq::test {

// Whether `target` draws above the darkening where it stands: for the look-up both the darkening
// and the target's own picture take touches, so what the canvas finds at the target's middle is
// what is drawn over there. False while the darkening or the target is off.
inline bool AboveTheDarkening(const MenuTopBar& bar, eng::Object& target) {
    eng::ui::Canvas* canvas = nullptr;
    for (eng::Object* o = &target; o && !canvas; o = o->Parent())
        canvas = o->GetComponent<eng::ui::Canvas>();
    eng::ui::Image* shade = bar.tutorialDarken->GetComponent<eng::ui::Image>();
    eng::ui::Graphic* own = target.GetComponent<eng::ui::Graphic>();
    if (!canvas || !shade || !bar.tutorialDarken->ActiveInHierarchy() || !target.ActiveInHierarchy())
        return false;
    const bool ownWas = own && own->raycastTarget;
    shade->raycastTarget = true;
    if (own)
        own->raycastTarget = true;
    canvas->Layout(eng::Vec2(540.0f, 960.0f));
    const eng::Object* hit = canvas->HitTest(target.GetComponent<eng::ui::RectTransform>()->ScreenCenter());
    shade->raycastTarget = false;
    if (own)
        own->raycastTarget = ownWas;
    return hit && (hit == &target || hit->IsChildOf(target));
}

} // namespace fq::test
