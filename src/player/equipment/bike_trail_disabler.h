#pragma once
// Switches a set of trail objects on or off together; for the scene's own controls.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class BikeTrailDisabler final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Object>> trails;

    void TrailsSetActive(bool setActive);
};

} // namespace fq
