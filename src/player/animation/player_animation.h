#pragma once
// The runner's animation: the character's controller triggers, the hoverboard's, the glider,
// parachute and rocket models, and the death animations. A plain object made anew for each run.
// It remembers the last animation it started, so that falls and landings leave alone the ones
// that must finish, and keeps a copy of the runner's state to silence ordinary triggers while the
// runner rides the rocket or the super boost's helicopter.

#include "engine/core/handle.h"
#include "player/runner/player_state.h"
#include "run/levels/obstacle_definition.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Animator;
struct AnimatorController;
class ClipPlayer;
class Object;
} // namespace eng

namespace fq {

class GamePlayer;

class PlayerAnimation {
public:
    enum class AnimationState {
        RUNNING = 0,
        RAMP_RUNNING = 1,
        JUMPING = 2,
        DOUBLE_JUMPING = 3,
        FALLING = 4,
        SLIDING = 5,
        HIT_LARGE = 6,
        HIT_MOVING = 7,
        HIT_JUMP = 8,
        HIT_DUCK = 9,
        STUMBLE = 10,
        HELMET_HIT = 11,
        RAMP_JUMP = 12,
        FLYING = 13,
        HELICOPTER = 14,
        HELICOPTER_START = 15,
        RIDE_DEATH_ROCKET = 16,
        GRINDING = 17,
        HIT_ENEMY = 18,
        DANCING = 19,
        WALL_RUNNING = 20,
        JETPACK = 21,
        DEAD = 22, // never set here: the deaths keep the state of the animation they play
    };

    // Names of the character's, the board's and the rocket's animation states and triggers.
    static constexpr std::string_view RUN = "Run";
    static constexpr std::string_view JUMP = "Jump";
    static constexpr std::string_view RAMP_JUMP_TRIGGER = "RampJump";
    static constexpr std::string_view SLIDE = "Slide";
    static constexpr std::string_view JUMP_DROP = "Fall";
    static constexpr std::string_view STRAFE_LEFT = "StrafeLeft";
    static constexpr std::string_view STRAFE_RIGHT = "StrafeRight";
    static constexpr std::string_view GLIDER_STRAFE_LEFT = "GliderStrafeLeft";
    static constexpr std::string_view GLIDER_STRAFE_RIGHT = "GliderStrafeRight";
    static constexpr std::string_view HIT_ENEMY_TRIGGER = "HitEnemy";
    static constexpr std::string_view STUMBLE_TRIGGER = "Stumble";
    static constexpr std::string_view WALL_RUN_LEFT = "WallRunLeft";
    static constexpr std::string_view WALL_RUN_RIGHT = "WallRunRight";
    static constexpr std::string_view HAS_GUN = "HasGun";
    static constexpr std::string_view IN_PIPE = "InPipe";
    static constexpr std::string_view HOVERBOARD_RIDE = "Hoverboard_Ride";
    static constexpr std::string_view HOVERBOARD_BOARD_RIDE = "Ride"; // on the board's own controller
    static constexpr std::string_view HOVERBOARD_STRAFE_LEFT = "Hoverboard_Strafe_Left";
    static constexpr std::string_view HOVERBOARD_STRAFE_RIGHT = "Hoverboard_Strafe_Right";
    static constexpr std::string_view HOVERBOARD_JUMP = "Hoverboard_Jump";
    static constexpr std::string_view HOVERBOARD_JUMP_INDEX = "Hoverboard_JumpIndex";
    static constexpr std::string_view HOVERBOARD_SLIDE = "Hoverboard_Slide";
    static constexpr std::string_view GLIDER_OPEN = "GliderOpen";
    static constexpr std::string_view GLIDER_LOOP = "GliderLoop";
    static constexpr std::string_view JETPACK_START = "JetpackStart";
    static constexpr std::string_view JETPACK_END = "JetpackEnd";
    static constexpr std::string_view LAND_FORWARD_ROLL = "LandForwardRoll";
    static constexpr std::string_view BLAST_DOOR_JUMP = "BlastDoorJump";
    static constexpr std::string_view PINATA_ROCKET_START = "PinataRocketStart";
    static constexpr std::string_view DEATH_ROCKET_START = "DeathRocketStart"; // the rocket's clips
    static constexpr std::string_view DEATH_ROCKET_RIDE = "DeathRocketRide";
    static constexpr std::string_view DEATH_ROCKET_END = "DeathRocketEnd";
    static constexpr std::string_view DEATH_MOVING = "DeathMovingObstacle";
    static constexpr std::string_view DEATH_SLIDE = "DeathSlideObstacle";
    static constexpr std::string_view DEATH_JUMP = "DeathJumpObstacle";
    static constexpr std::string_view DEATH_LARGE = "DeathLargeObstacle";
    static constexpr std::string_view SWIM = "Swim";
    static constexpr int HoverboardJumpVariants = 4;
    static constexpr const char* ControllerPath = "models/characters/controller.json";

    // The characters' shared controller, read once from under the asset root; nullptr (logged)
    // when it cannot be read. The runner gives it to the animator it puts on each character.
    static std::shared_ptr<const eng::AnimatorController> CharacterController(const std::string& assetRoot);
    // The animator on a character model or its first descendant that has one; on a model with
    // none, a new one on the model with the shared controller. Null when that cannot be read.
    static eng::Animator* CharacterAnimator(eng::Object& model, const std::string& assetRoot);

    // The character's controller is the animator on `character` or else on its first descendant
    // that has one; the board's likewise. Any object may be absent: its part is then left out.
    PlayerAnimation(GamePlayer& player, eng::Object* character, eng::Object* glider, eng::Object* rocket,
                    eng::Object* hoverboard, eng::Object* parachute);
    ~PlayerAnimation() = default;

    AnimationState State() const { return state_; }
    void SetState(AnimationState state) { state_ = state; }
    // Whether the character's controller is in the named state (false without a controller).
    bool IsInState(std::string_view name) const;

    PlayerState currentPlayerState = PlayerState::Running; // the runner's, copied every frame
    int hoverboardJumpIndex = 0;
    bool lastWallRunDirection = false; // true: the last wall run was on the left
    eng::Ref<eng::Animator> playerAnimator, playerHoverboardAnim;
    eng::Ref<eng::ClipPlayer> playerPinataRocketAnim;
    eng::Ref<eng::Object> playerGliderObject, playerParachuteObject, playerPinataRocketObject;

    void PlayPlayerAnimation(std::string_view trigger);
    void CheckRightAnimationPlaying(bool isOnGround, PlayerState state);
    void SetGunRunActive(bool active);
    void SetGunRunActiveNoForce(bool active);
    // Holds the slide down while the runner is in a pipe.
    void SetInPipe(bool inPipe);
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
    bool OnBoard() const;
    void BoardTrigger(std::string_view trigger);
    void HoverboardJump();
    void PlayRocketClip(std::string_view clip);

    GamePlayer& player_;
    eng::Ref<eng::Object> character_;
    AnimationState state_ = AnimationState::RUNNING;
};

} // namespace fq
