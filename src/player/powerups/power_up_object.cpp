#include "player/powerups/power_up_object.h"

namespace fq {

PowerUpObject::PowerUpObject(WFPoolingManager::Handle handle, PowerUpType kind, GameData& game)
    : powerup(std::move(handle)), type(kind), game_(game) {}
void PowerUpObject::Release() {
    released = true;
}

} // namespace fq
