#pragma once
// The runner's pick-ups: the collision test against the pick-ups of its current cell and the
// timers of the power-ups it holds (magnet, score doubler, double jump). A plain object made
// anew for each run; the timers themselves live in the run state.

#include "engine/core/math.h"

namespace fq {

class GamePlayer;
class PowerUpObject;
class RunnerEquipment;

class PlayerPowerups {
public:
    explicit PlayerPowerups(GamePlayer& player);
    ~PlayerPowerups() = default;

    // The runner may double-jump: from a jetpack pick-up until one frame after its time is up.
    bool CanDoubleJump = false;
    eng::Vec3 powerUpPosition{0.0f};
    PowerUpObject* currentPowerup = nullptr; // the pick-up being tested
    float gunDistance = 0, lootCrateDistance = 0;

    // Called at every run's creation. `equipment` shows the helmet and the jetpack; may be null.
    // A new run starts without the last run's score doubler.
    void Start(RunnerEquipment* equipment);
    void UpdatePowerUpCollisions(eng::Vec3 position);
    void UpdatePowerups(float deltaTime);

private:
    // Whether the pick-up at `position` is within reach of the runner at `runner`.
    bool InReach(const PowerUpObject& pickup, eng::Vec3 runner, eng::Vec3 position);
    void ApplyEffect(PowerUpObject& pickup);
    void CollectRedExoToken();

    GamePlayer& player_;
    RunnerEquipment* equipment_ = nullptr;
};

} // namespace fq
