#include "run/obstacles/zr_obstacle.h"

namespace fq {

ZRObstacle::ZRObstacle(WFPoolingManager::Handle handle, const ZRObstacleDefinition& definition, stCell& cell)
    : handle_(std::move(handle)), definition_(definition), cell_(cell) {}
ZRObstacle::~ZRObstacle() = default;
void ZRObstacle::DelayedCall(std::function<void()>) {}
void ZRObstacle::OnUpdate() {}
void ZRObstacle::Mute() {}
void ZRObstacle::UnMute() {}
void ZRObstacle::Pause() {}
void ZRObstacle::UnPause() {}
void ZRObstacle::StopIdleSounds() {}
void ZRObstacle::StopMovement() {}
eng::Object* ZRObstacle::CheckIfCollides(eng::Vec3) {
    return nullptr;
}
void ZRObstacle::Release() {}
eng::Object* ZRObstacle::Object() const {
    return handle_ ? handle_->Object() : nullptr;
}

} // namespace fq
