#pragma once
// A texture that scrolls along its v axis (belts, screens): the offset advances by the scroll
// speed each second and wraps at 1. The renderer's materials carry no texture offset yet, so the
// offset is kept here for `meshRenderer` to take once they do.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class MeshRenderer;
}

namespace fq {

class ScrollTexture final : public eng::Behaviour {
public:
    float scrollSpeed = 50.0f; // texture lengths per second
    float offset = 0.0f;       // 0 to 1
    eng::Ref<eng::MeshRenderer> meshRenderer;

    void Update() override;
    // Advances the offset by `deltaSeconds`; what Update does each frame.
    void Advance(float deltaSeconds);
};

} // namespace fq
