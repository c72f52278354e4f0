#pragma once
// How the runner's body moves within its cell: the lean between lanes, the jump arc and its
// landing, ramps and springs, the slide, the super boost's lift and the llama rocket's start.
// A plain object made anew for each run.

#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"
#include "player/runner/player_state.h"

namespace fq {

class GamePlayer;
class PlayerAnimation;

class PlayerMovement {
public:
    explicit PlayerMovement(GamePlayer& player);
    ~PlayerMovement();

    float currentTilt = 0, targetTilt = 0; // across the track: the lanes lie at -1.5, 0, +1.5
    float playerJumpHeight = 0, playerJumpVelocity = 0;
    eng::Vec3 playerPosAtJump{0.0f};
    float playerSlide = 0; // seconds of slide left
    float xRot = 0;
    float gliderRot = 0;
    // The last ground ray's hit (no collider when it met nothing); the runner's ground test,
    // collision sweep and landing read it.
    eng::RaycastHit groundRayCast;

    void UpdatePlayerMovement(float deltaTime, GamePlayer& player, PlayerAnimation& anim);
    void OnJump();
    void OnSlide(PlayerAnimation& anim);
    bool CheckDeathRocket(PlayerState& state, PlayerAnimation& anim);
    eng::Vec3 InstantSetLean(float target);
    // Where the runner will be once its lean has finished.
    eng::Vec3 PostTiltPosition() const;
    float LastGroundDistance() const { return lastGroundDistance_; }

private:
    GamePlayer& player_;
    float lastGroundDistance_ = 0;
};

} // namespace fq
