#pragma once
// The base of widgets that take input: an interactable flag (also cleared by a canvas group
// above), and an optional field name by which tests and the driver find them.

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

#include <string>

namespace eng::ui {

class RectTransform;

class Selectable : public Behaviour, public PointerTarget {
public:
    std::string fieldName;
    bool interactable = true;

    // Own flag, enabled, and every canvas group above lets input through.
    bool IsInteractable() const;
    bool AcceptsPointer() const override { return IsInteractable(); }
    RectTransform* GetRect() const;
};

} // namespace eng::ui
