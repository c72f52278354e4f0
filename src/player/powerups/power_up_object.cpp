/*
 * Keeps one pick-up's pooled model copy and gives it back once, keeping the run's count of active
 * jetpacks and rockets in step.
 */
#include "player/powerups/power_up_object.h"

#include "state/game_data.h"

namespace fq {

PowerUpObject::PowerUpObject(WFPoolingManager::Handle handle, PowerUpType kind, GameData& game)
    : powerup(std::move(handle)), type(kind), game_(game) {}

void PowerUpObject::Release() {
    if (!powerup)
        return;
    // The flag guards the count by itself, so it drops at most once for this record.
    if ((type == PowerUpType::Jetpack || type == PowerUpType::LlamaRocket) && !released) {
        game_.jetpacksPinatasActive -= 1;
        released = true;
    }
    if (WFPoolingManager* pools = WFPoolingManager::Manager())
        pools->RecycleObject(powerup);
    else
        powerup->SetInactive();
    powerup.reset();
}

} // namespace fq
