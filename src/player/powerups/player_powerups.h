#pragma once
// The runner's pick-ups: the collision test against the pick-ups of the cells around it and
// the timers of the power-ups it holds (magnet, double jump, double coins, score doubler...).

#include "engine/core/math.h"

namespace fq {

class GamePlayer;
class HelmetController;
class JetpackController;

class PlayerPowerups {
public:
    explicit PlayerPowerups(GamePlayer& player);
    ~PlayerPowerups();

    bool CanDoubleJump = false;

    void Start(HelmetController* helmet, JetpackController* jetpack);
    void UpdatePowerUpCollisions(eng::Vec3 position);
    void UpdatePowerups(float deltaTime);

private:
    GamePlayer& player_;
};

} // namespace fq
