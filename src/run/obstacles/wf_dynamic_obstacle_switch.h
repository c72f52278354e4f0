#pragma once
// A switch on a cell: when the runner's forward ray meets its volume it sets off the obstacle
// it is linked to (a door that drops, a lorry that starts). A behaviour on a lent copy of the
// switch model.

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "run/levels/tile_content.h"
#include "services/pools/wf_pooling_manager.h"

namespace eng {
class Object;
}

namespace fq {

class stCell;

class WFDynamicObstacleSwitch final : public eng::Behaviour {
public:
    void Create(WFPoolingManager::Handle handle, const WFDynamicObstacleSwitchDefinition& definition,
                stCell& cell);
    void OnUpdate();
    // Called by the runner when its forward ray hits the switch's volume.
    void Trigger();
    eng::Object* CheckIfCollides(eng::Vec3 point);
    void Release();

    const WFDynamicObstacleSwitchDefinition& Definition() const { return definition_; }

private:
    WFPoolingManager::Handle handle_;
    WFDynamicObstacleSwitchDefinition definition_;
    stCell* cell_ = nullptr;
};

} // namespace fq
