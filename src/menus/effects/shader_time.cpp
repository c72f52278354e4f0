#include "menus/effects/shader_time.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <cmath>

namespace fq {

void ShaderTime::Awake() {
    sharedMaterial = overrideMaterialToUpdate;
    if (sharedMaterial.empty())
        if (auto* own = GetObject().GetComponent<eng::MeshRenderer>())
            sharedMaterial.push_back(eng::Ref<eng::MeshRenderer>(own));
}

void ShaderTime::Update() {
    const float t = Time().time;
    // fmod keeps the sign of its dividend, so a backwards scroll stays in (-1, 0].
    _timeModulus = {std::fmod(t * xScrolling, 1.0f), std::fmod(t * yScrolling, 1.0f)};
    for (const auto& ref : sharedMaterial)
        if (eng::MeshRenderer* r = ref.Get())
            r->Material().textureOffset = _timeModulus;
}

} // namespace fq
