#pragma once
// Scrolls a renderer's texture by its own object's local position: move the object (by hand or
// with an animation) and the picture slides with it.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class MeshRenderer;
}

namespace fq {

class UVScroll final : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> material; // set with the scene: the renderer whose texture moves

    void Update() override;
};

} // namespace fq
