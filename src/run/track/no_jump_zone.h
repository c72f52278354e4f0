#pragma once
// A trigger volume placed in a tile model inside which the runner may not jump. Zones register
// themselves before their first frame and stay listed; a zone whose object is gone or inactive
// answers no.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Collider;
}

namespace fq {

class NoJumpZone final : public eng::Behaviour {
public:
    void Start() override;

    static bool IsInNoJumpZone(eng::Vec3 position);

    eng::Ref<eng::Collider> cachedCollider;

private:
    static std::vector<eng::Ref<NoJumpZone>>& Zones();
};

} // namespace fq
