/*
 * Stores the state and sets the mark even when nothing changed, which Start relies on; only a real
 * change can raise the event.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/scene/object.h"

namespace eng::ui {

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != on_;
    on_ = on;
    if (Object* m = mark.Get())
        m->SetActive(on_);
    if (changed && notify)
        onValueChanged.Raise(on_);
}

} // namespace eng::ui
