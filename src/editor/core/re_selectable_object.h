#pragma once
// Sits on a collider's scene object of a loaded model and turns a click on it into the selection
// of the editor object that owns the model.

#include "engine/scene/behaviour.h"

#include <memory>

namespace fq {

class REBaseInstance;

class RESelectableObject : public eng::Behaviour {
public:
    // Called by the editor's scene when the pointer picks this object's collider: selects the
    // owner at once by the editor's click rules.
    void OnMouseDown();

    std::weak_ptr<REBaseInstance> reObject;
};

} // namespace fq
