#pragma once
// The runner's animation: the character's controller triggers, the hoverboard's, the glider,
// parachute and rocket models, and the death animations. A plain object made anew for each run.

#include "engine/core/handle.h"
#include "player/runner/player_state.h"
#include "run/levels/obstacle_definition.h"

#include <string_view>

namespace eng {
class Object;
}

namespace fq {

class GamePlayer;

class PlayerAnimation {
public:
    enum class AnimationState {
        RUNNING,
        JUMPING,
        RAMP_JUMP,
        SLIDING,
        STUMBLE,
        HIT_ENEMY,
        WALL_RUNNING,
        FLYING,
        FALLING,
        HELICOPTER_START,
        HELICOPTER,
        JETPACK,
        RIDE_DEATH_ROCKET,
        DEAD,
    };

    PlayerAnimation(GamePlayer& player, eng::Object* character, eng::Object* glider, eng::Object* rocket,
                    eng::Object* hoverboard, eng::Object* parachute);
    ~PlayerAnimation();

    AnimationState State() const { return state_; }
    void SetState(AnimationState state) { state_ = state; }

    void PlayPlayerAnimation(std::string_view trigger);
    void CheckRightAnimationPlaying(bool isOnGround, PlayerState state);
    void SetGunRunActive(bool active);
    void SetGunRunActiveNoForce(bool active);
    void ChangeLane(bool left, bool isOnGround);
    void Jump(bool doubleJump);
    void RampJump();
    void HitEnemy();
    void Slide();
    void Stumble();
    void WallRun(bool left);
    void HoverboardStart();
    void JumpDrop(float velocity, bool isDead, float distance);
    void JumpLand();
    void PlayRun(bool force);
    void PlayLandForwardRoll();
    void PlayBlastDoorJump();
    void ContinueHelicopter();
    void OpenGlider();
    void StopGlide();
    void OpenParachute();
    void CloseParachute();
    void StartDeathRocket();
    void LoopDeathRocket();
    void StopDeathRocket();
    void PlayDeathAnim(ZRObstacleDefinition::AnimationType type);

private:
    GamePlayer& player_;
    AnimationState state_ = AnimationState::RUNNING;
};

} // namespace fq
