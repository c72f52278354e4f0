#pragma once
// A component that pooled templates may carry: it remembers its own object and the mesh
// renderers of the object and of its active descendants when it is created.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class MeshRenderer;
class Object;
} // namespace eng

namespace fq {

class PooledObject final : public eng::Behaviour {
public:
    PooledObject() = default;
    PooledObject(const PooledObject& other); // for copies of templates: caches start empty

    void Awake() override;

    eng::Ref<eng::Object> templateObject;
    bool Active = false;
    bool DisableRenderers = false;
    std::vector<eng::Ref<eng::MeshRenderer>> Renderers;
    eng::Ref<eng::Object> gameObjCached;
    eng::Ref<eng::Object> transformCached;
};

} // namespace fq
