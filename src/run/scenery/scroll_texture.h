#pragma once
// A texture that scrolls along its v axis (belts, screens): the offset advances by the scroll
// speed each second, wraps at 1, and goes to the renderer's material as its texture offset.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

namespace eng {
class MeshRenderer;
}

namespace fq {

class ScrollTexture final : public eng::Behaviour {
public:
    float scrollSpeed = 50.0f;                // texture lengths per second
    float offset = 0.0f;                      // 0 to 1
    eng::Ref<eng::MeshRenderer> meshRenderer; // the object's own renderer when not set

    void Start() override;
    void Update() override;
    // Advances the offset by `deltaSeconds` and hands it to the renderer; what Update does each
    // frame.
    void Advance(float deltaSeconds);
};

} // namespace fq
