#pragma once
// What the sound player and the sound bank need of the layers above; the app connects them.
// Each call does nothing (or answers its default) until then.

#include <cstdint>

namespace fq {

class AudioHooks {
public:
    virtual ~AudioHooks() = default;

    // The live track's obstacle sounds and the runner's rocket follow the effects mute.
    virtual void MuteObstacles(bool /*mute*/) {}
    // Which coin sound the remote settings ask for (2 and 3 name the other two; anything else
    // the first).
    virtual int CoinsSfx() { return 1; }
};

// Obstacle sound kinds, with the values the level content stores.
enum class HitSound : int32_t {
    DEFAULT = 0,
    HIT_BUS = 1,
    HIT_WOOD = 2,
    HIT_METAL = 3,
    HIT_LASER = 4,
    HIT_CONTAINER = 5
};
enum class IdleSound : int32_t { DEFAULT = 0, BUS_STATIONARY = 1, BUS_MOVING = 2, CAR = 3 };

} // namespace fq
