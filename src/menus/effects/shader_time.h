#pragma once
// Scrolls the texture of a material: every frame the texture offset becomes the fractional part
// of game time x the scroll speeds. Every renderer listed scrolls together, as if they shared one
// material.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class MeshRenderer;
}

namespace fq {

class ShaderTime final : public eng::Behaviour {
public:
    // Renderers to scroll in place of the one on the same object, when any is set.
    std::vector<eng::Ref<eng::MeshRenderer>> overrideMaterialToUpdate;
    std::vector<eng::Ref<eng::MeshRenderer>> sharedMaterial; // what is scrolled
    float xScrolling = 0.0f;                                 // texture widths per second
    float yScrolling = 0.0f;
    eng::Vec2 _timeModulus{0.0f};

    void Awake() override;
    void Update() override;
};

} // namespace fq
