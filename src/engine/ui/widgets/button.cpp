/*
 * Passes one sink distance to both the box face and the children's offset so that they move
 * together, and lets a click through only while the button is interactable.
 */
#include "engine/ui/widgets/button.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"

namespace eng::ui {

void Button::Click() {
    if (IsInteractable())
        onClick.Raise();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    const float sink = pressed ? sinkDistance : 0.0f;
    if (RectTransform* rt = GetRect())
        rt->childOffset.y = sink;
    if (Image* image = GetObject().GetComponent<Image>())
        image->sink = sink;
}

} // namespace eng::ui
