/*
 * Turns the runner's events into animator triggers, rocket clips, model visibility and sounds.
 * Triggers for the character go through PlayPlayerAnimation, which drops the ordinary ones while
 * the copied runner state says a ride is on; the board and the rocket have paths of their own
 * without that filter. Alongside, state_ records what was last started, and JumpDrop, JumpLand,
 * WallRun and PlayRun read it to decide whether they may interrupt. CheckRightAnimationPlaying
 * must bring in the runner's state before the frame's triggers, or the filter judges by an old
 * one.
 */
#include "player/animation/player_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_json.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/file_io.h"
#include "engine/scene/object.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"

namespace fq {

namespace {

using State = PlayerAnimation::AnimationState;

// A null object gives null, so the constructor can pass absent models straight in.
eng::Animator* FindAnimator(eng::Object* object) {
    return object ? object->GetComponentInChildren<eng::Animator>(true) : nullptr;
}

// The triggers that still fire while the runner rides the rocket or the helicopter.
bool FiresWhileRiding(std::string_view trigger) {
    // StopGlide's fall and the parachute's loop get through during a ride, for example, while a
    // jump or a lane change does not.
    return trigger == PlayerAnimation::GLIDER_OPEN || trigger == PlayerAnimation::GLIDER_LOOP ||
           trigger == PlayerAnimation::JETPACK_START || trigger == PlayerAnimation::JETPACK_END ||
           trigger == PlayerAnimation::JUMP_DROP;
}

} // namespace

PlayerAnimation::PlayerAnimation(GamePlayer& player, eng::Object* character, eng::Object* glider,
                                 eng::Object* rocket, eng::Object* hoverboard, eng::Object* parachute)
    : playerAnimator(FindAnimator(character)), playerHoverboardAnim(FindAnimator(hoverboard)),
      playerGliderObject(glider), playerParachuteObject(parachute), playerPinataRocketObject(rocket),
      player_(player), character_(character) {
    // The rocket plays clips by name instead of answering triggers, so it needs a ClipPlayer and
    // not an Animator.
    if (rocket)
        playerPinataRocketAnim = rocket->GetComponentInChildren<eng::ClipPlayer>(true);
}

std::shared_ptr<const eng::AnimatorController>
PlayerAnimation::CharacterController(const std::string& assetRoot) {
    // One slot holds the last controller read, keyed by its full path. Another asset root misses
    // and replaces it; animators that hold the old one keep it alive through their shared pointer.
    static std::string loadedFrom;
    static std::shared_ptr<const eng::AnimatorController> loaded;
    const std::filesystem::path path = std::filesystem::path(assetRoot) / ControllerPath;
    if (loaded && loadedFrom == path.string())
        return loaded;
    std::string text, error;
    // A failed read or parse returns before the slot is touched, so an earlier controller stays
    // cached and the next call tries the file again.
    if (const eng::FileStatus status = eng::ReadFile(path, text); !status.Ok()) {
        eng::Log::Error(status.message);
        return nullptr;
    }
    std::optional<eng::AnimatorController> controller = eng::ReadAnimatorController(text, &error);
    if (!controller) {
        eng::Log::Error("{}: {}", path.string(), error);
        return nullptr;
    }
    loaded = std::make_shared<const eng::AnimatorController>(std::move(*controller));
    loadedFrom = path.string();
    return loaded;
}

// An animator already on the model wins, so calling this again for the same model does not add a
// second one.
eng::Animator* PlayerAnimation::CharacterAnimator(eng::Object& model, const std::string& assetRoot) {
    if (eng::Animator* animator = FindAnimator(&model))
        return animator;
    if (auto controller = CharacterController(assetRoot))
        return &model.AddComponent<eng::Animator>(controller);
    return nullptr;
}

bool PlayerAnimation::IsInState(std::string_view name) const {
    return playerAnimator && playerAnimator->IsInState(name);
}

// Asked afresh on each call, so gaining or losing the board changes the very next trigger.
bool PlayerAnimation::OnBoard() const {
    return player_.World().game->IsOnHoverboard();
}

void PlayerAnimation::PlayPlayerAnimation(std::string_view trigger) {
    // A trigger refused here is dropped, not queued. Callers still set state_: a Jump while
    // Boosting leaves the character's animator alone, yet state_ becomes JUMPING.
    const bool riding = currentPlayerState == PlayerState::PinataRocket ||
                        currentPlayerState == PlayerState::Boosting ||
                        currentPlayerState == PlayerState::BoostHelicopterStart;
    if (riding && !FiresWhileRiding(trigger))
        return;
    if (playerAnimator)
        playerAnimator->SetTrigger(trigger);
}

// Not subject to the riding filter, so the board can get a trigger that the character was refused.
void PlayerAnimation::BoardTrigger(std::string_view trigger) {
    if (playerHoverboardAnim)
        playerHoverboardAnim->SetTrigger(trigger);
}

// Feeds the riding filter and JumpDrop. PlayRun reads the runner's own state instead, so a death
// counts there even before it is copied.
void PlayerAnimation::CheckRightAnimationPlaying(bool /*isOnGround*/, PlayerState state) {
    currentPlayerState = state;
}

// The flag is set before the trigger, so that the controller already knows it when it handles Run.
// state_ is not changed.
void PlayerAnimation::SetGunRunActive(bool active) {
    if (playerAnimator)
        playerAnimator->SetBool(HAS_GUN, active);
    PlayPlayerAnimation(RUN);
}

void PlayerAnimation::SetInPipe(bool inPipe) {
    if (playerAnimator)
        playerAnimator->SetBool(IN_PIPE, inPipe);
}

void PlayerAnimation::SetGunRunActiveNoForce(bool active) {
    if (playerAnimator)
        playerAnimator->SetBool(HAS_GUN, active);
}

void PlayerAnimation::ChangeLane(bool left, bool isOnGround) {
    GameAudioController::PlayChangeLane();
    // The board takes precedence over the glider, and the glider over the ground. In the air with
    // neither, only the sound plays.
    if (OnBoard()) {
        const std::string_view trigger = left ? HOVERBOARD_STRAFE_LEFT : HOVERBOARD_STRAFE_RIGHT;
        PlayPlayerAnimation(trigger);
        BoardTrigger(trigger);
    } else if (player_.World().game->GliderPower > 0.0f) {
        PlayPlayerAnimation(left ? GLIDER_STRAFE_LEFT : GLIDER_STRAFE_RIGHT);
    } else if (isOnGround) {
        PlayPlayerAnimation(left ? STRAFE_LEFT : STRAFE_RIGHT);
    }
}

void PlayerAnimation::HoverboardJump() {
    RunWorld& world = player_.World();
    // Both controllers get the same index, and get it before the trigger, so that runner and board
    // choose matching variants. Without a random source the index is 0.
    hoverboardJumpIndex = world.random ? world.random->Range(0, HoverboardJumpVariants) : 0;
    if (playerAnimator)
        playerAnimator->SetInteger(HOVERBOARD_JUMP_INDEX, hoverboardJumpIndex);
    if (playerHoverboardAnim)
        playerHoverboardAnim->SetInteger(HOVERBOARD_JUMP_INDEX, hoverboardJumpIndex);
    PlayPlayerAnimation(HOVERBOARD_JUMP);
    BoardTrigger(HOVERBOARD_JUMP);
}

void PlayerAnimation::Jump(bool /*doubleJump*/) {
    state_ = State::JUMPING;
    if (OnBoard())
        HoverboardJump();
    else
        PlayPlayerAnimation(JUMP);
}

void PlayerAnimation::RampJump() {
    state_ = State::RAMP_JUMP;
    if (OnBoard())
        HoverboardJump();
    else
        PlayPlayerAnimation(RAMP_JUMP_TRIGGER);
}

void PlayerAnimation::HitEnemy() {
    // On the board the hit leaves no trace: neither the trigger nor state_ changes.
    if (OnBoard())
        return;
    state_ = State::HIT_ENEMY;
    PlayPlayerAnimation(HIT_ENEMY_TRIGGER);
}

void PlayerAnimation::Slide() {
    state_ = State::SLIDING;
    if (OnBoard()) {
        PlayPlayerAnimation(HOVERBOARD_SLIDE);
        BoardTrigger(HOVERBOARD_SLIDE);
    } else {
        PlayPlayerAnimation(SLIDE);
    }
}

void PlayerAnimation::Stumble() {
    state_ = State::STUMBLE;
    PlayPlayerAnimation(STUMBLE_TRIGGER);
}

void PlayerAnimation::WallRun(bool left) {
    // Repeated calls for the same side do not restart the animation. A change of side does, and so
    // does a new wall run after another state, since the remembered side counts only while
    // WALL_RUNNING.
    if (state_ == State::WALL_RUNNING && lastWallRunDirection == left)
        return;
    lastWallRunDirection = left;
    state_ = State::WALL_RUNNING;
    PlayPlayerAnimation(left ? WALL_RUN_LEFT : WALL_RUN_RIGHT);
}

void PlayerAnimation::HoverboardStart() {
    // Already riding means the whole start is skipped, the board's trigger and showing included.
    if (IsInState(HOVERBOARD_RIDE))
        return;
    PlayPlayerAnimation(HOVERBOARD_RIDE);
    BoardTrigger(HOVERBOARD_BOARD_RIDE);
    if (character_)
        if (HoverboardController* board = character_->GetComponentInChildren<HoverboardController>(true))
            if (!board->IsShowing())
                board->Show();
}

void PlayerAnimation::JumpDrop(float /*velocity*/, bool isDead, float distance) {
    if (OnBoard() || isDead)
        return;
    // These states have an airborne or sliding animation of their own that a fall must not cut
    // short. The rest, such as RUNNING or STUMBLE, go on to the distance test.
    switch (state_) {
    case State::JUMPING:
    case State::FALLING:
    case State::SLIDING:
    case State::RAMP_JUMP:
    case State::FLYING:
    case State::HELICOPTER:
    case State::RIDE_DEATH_ROCKET:
    case State::WALL_RUNNING:
        return;
    default:
        break;
    }
    // The test is strict: 0.3 does not start a fall, 0.31 does. FALLING then makes the next call
    // return in the switch, so one drop fires the trigger once.
    if (distance > 0.3f && currentPlayerState == PlayerState::Running) {
        PlayPlayerAnimation(JUMP_DROP);
        state_ = State::FALLING;
    }
}

void PlayerAnimation::JumpLand() {
    if (OnBoard())
        return;
    // A run needs no restart, and a slide or an enemy hit is left to finish. A landing from
    // JUMPING or FALLING goes back to Run.
    if (state_ == State::RUNNING || state_ == State::SLIDING || state_ == State::HIT_ENEMY)
        return;
    PlayRun(false);
}

// Without force, Run fires only on a change into RUNNING; force restarts it. state_ becomes
// RUNNING even if the riding filter drops the trigger.
void PlayerAnimation::PlayRun(bool force) {
    if (player_.currentPlayerState == PlayerState::Dead)
        return;
    if (state_ != State::RUNNING || force)
        PlayPlayerAnimation(RUN);
    state_ = State::RUNNING;
}

void PlayerAnimation::PlayLandForwardRoll() {
    PlayPlayerAnimation(LAND_FORWARD_ROLL);
}

void PlayerAnimation::PlayBlastDoorJump() {
    PlayPlayerAnimation(BLAST_DOOR_JUMP);
}

void PlayerAnimation::ContinueHelicopter() {
    state_ = State::HELICOPTER;
    PlayPlayerAnimation(GLIDER_OPEN);
}

void PlayerAnimation::OpenGlider() {
    eng::SetActive(playerGliderObject, true);
    PlayPlayerAnimation(GLIDER_OPEN);
    state_ = State::FLYING;
}

void PlayerAnimation::StopGlide() {
    // Marking the fall here keeps JumpDrop from firing a second one, and lets JumpLand start the
    // run.
    state_ = State::FALLING;
    eng::SetActive(playerGliderObject, false);
    PlayPlayerAnimation(JUMP_DROP);
}

// Unlike OpenGlider this leaves state_ alone, so the next landing is judged by whatever came
// before the parachute.
void PlayerAnimation::OpenParachute() {
    eng::SetActive(playerParachuteObject, true);
    PlayPlayerAnimation(GLIDER_LOOP);
    GameAudioController::PlayParachuteOpen();
}

void PlayerAnimation::CloseParachute() {
    eng::SetActive(playerParachuteObject, false);
    PlayLandForwardRoll();
    GameAudioController::PlaySlide();
}

void PlayerAnimation::PlayRocketClip(std::string_view clip) {
    if (playerPinataRocketAnim)
        playerPinataRocketAnim->Play(clip);
}

// The character's start trigger is not among those let through during a ride, so this must run
// before the copied state becomes PinataRocket. The rocket's clip plays either way.
void PlayerAnimation::StartDeathRocket() {
    eng::SetActive(playerPinataRocketObject, true);
    PlayPlayerAnimation(PINATA_ROCKET_START);
    PlayRocketClip(DEATH_ROCKET_START);
    state_ = State::RIDE_DEATH_ROCKET;
}

void PlayerAnimation::LoopDeathRocket() {
    PlayRocketClip(DEATH_ROCKET_RIDE);
}

void PlayerAnimation::StopDeathRocket() {
    PlayRocketClip(DEATH_ROCKET_END);
}

// The death states are not among those JumpLand leaves alone; what keeps a landing from starting
// Run over them is PlayRun's check for a dead runner.
void PlayerAnimation::PlayDeathAnim(ZRObstacleDefinition::AnimationType type) {
    using Type = ZRObstacleDefinition::AnimationType;
    switch (type) {
    case Type::HIT_MOVING:
        PlayPlayerAnimation(DEATH_MOVING);
        state_ = State::HIT_MOVING;
        break;
    case Type::HIT_DUCK:
        PlayPlayerAnimation(DEATH_SLIDE);
        state_ = State::HIT_DUCK;
        break;
    case Type::HIT_JUMP:
        PlayPlayerAnimation(DEATH_JUMP);
        state_ = State::HIT_JUMP;
        break;
    // Drowning has no state of its own and is recorded as HIT_MOVING.
    case Type::SWIM:
        GameAudioController::PlayDeathSplash();
        PlayPlayerAnimation(SWIM);
        state_ = State::HIT_MOVING;
        break;
    default:
        PlayPlayerAnimation(DEATH_LARGE);
        state_ = State::HIT_LARGE;
        break;
    }
}

} // namespace fq
