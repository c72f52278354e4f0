#include "run/obstacles/wf_dynamic_obstacle_switch.h"

namespace fq {

void WFDynamicObstacleSwitch::Create(WFPoolingManager::Handle handle,
                                     const WFDynamicObstacleSwitchDefinition& definition, stCell& cell) {
    handle_ = std::move(handle);
    definition_ = definition;
    cell_ = &cell;
}
void WFDynamicObstacleSwitch::OnUpdate() {}
void WFDynamicObstacleSwitch::Trigger() {}
eng::Object* WFDynamicObstacleSwitch::CheckIfCollides(eng::Vec3) {
    return nullptr;
}
void WFDynamicObstacleSwitch::Release() {}

} // namespace fq
