#pragma once
// A model of two states, such as a switch before and after it was hit.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

class MeshSwapper final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> objectOne, objectTwo;

    // The second state.
    void Switch();
    // The first state.
    void ResetSwitch();
};

} // namespace fq
