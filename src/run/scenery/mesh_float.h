#pragma once
// A model that bobs gently up and down over its parent once it has been shown for two seconds.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace fq {

class MeshFloat final : public eng::Behaviour {
public:
    static constexpr float Height = 0.02f;   // units either side of its resting height
    static constexpr float Speed = 5.0f;     // radians per second
    static constexpr float StillTime = 2.0f; // seconds before it starts to bob

    float m_ActiveTime = 0.0f;
    float yOffset = 0.0f; // its resting world height

    void Start() override;
    void Update() override;

private:
    eng::Vec3 m_Position{0.0f};
};

} // namespace fq
