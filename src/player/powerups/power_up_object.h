#pragma once
// One pick-up placed on a cell: a lent copy of its model and its kind.

#include "run/levels/power_up_type.h"
#include "services/pools/wf_pooling_manager.h"

namespace fq {

struct GameData;

class PowerUpObject {
public:
    PowerUpObject(WFPoolingManager::Handle handle, PowerUpType kind, GameData& game);

    WFPoolingManager::Handle powerup; // empty once released
    PowerUpType type;
    bool released = false;

    // Gives the copy back (once for the jetpack and rocket counts).
    void Release();

private:
    GameData& game_;
};

} // namespace fq
