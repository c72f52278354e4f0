#pragma once
// Turns its object to face the scene's first camera every frame, then a further quarter turn
// about x when `rotated`, else about z (a plane made flat in x-y then shows its face).

#include "engine/scene/behaviour.h"

namespace fq {

class BillboardPlane final : public eng::Behaviour {
public:
    bool rotated = true;
    void LateUpdate() override;
};

} // namespace fq
