/*
 * Decides whether a widget takes input from its own state and the canvas groups around it.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the widget's own object, so a group there counts too. Disabled groups are
    // ignored.
    for (const Object* o = &GetObject(); o; o = o->Parent()) {
        std::vector<CanvasGroup*> groups;
        o->GetComponents(groups);
        for (const CanvasGroup* g : groups)
            if (g->Enabled() && !g->interactable)
                return false;
    }
    return true;
}

RectTransform* Selectable::GetRect() const {
    return GetObject().GetComponent<RectTransform>();
}

} // namespace eng::ui
