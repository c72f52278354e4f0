#pragma once
// Shows the meshes of a list on a target renderer one after another, one a second, round and
// round: a quick look through a set of model variations.

#include "engine/core/handle.h"
#include "engine/render/mesh_resource.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class MeshRenderer;
}

namespace fq {

class MeshFilterTest final : public eng::Behaviour {
public:
    static constexpr float kSecondsPerMesh = 1.0f;

    eng::Ref<eng::MeshRenderer> target; // set with the scene
    std::vector<eng::MeshHandle> m_MeshArray;
    size_t m_MeshArrayIndex = 0;
    float m_Timer = 0.0f; // seconds the current mesh has shown

    void Update() override;
};

} // namespace fq
