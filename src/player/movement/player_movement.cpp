/*
 * Steps the runner's lean, height, boost lift and slide, and writes the resulting offsets into the
 * player's Position. Lean and height are kept here as running totals and added afresh in each
 * step, so Position has to arrive without the previous step's offsets. The ground ray cast for the
 * jump also feeds the ramp check and the end of the slide. Jumps, ramps, slides and the boost all
 * act by setting playerJumpVelocity, which UpdateJump then turns into height.
 */
#include "player/movement/player_movement.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "player/animation/player_animation.h"
#include "player/runner/game_player.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

constexpr eng::LayerMask kGroundMask = eng::AllLayersExcept({PlayerMovement::IgnoredGroundLayer});
constexpr eng::Vec3 kDown{0.0f, -1.0f, 0.0f};

// The states in which UpdateJump applies no gravity once the upward speed is gone, so the runner
// keeps its height instead of falling.
bool Rides(PlayerState state) {
    return state == PlayerState::Flying || state == PlayerState::PinataRocket ||
           state == PlayerState::Boosting || state == PlayerState::BoostHelicopterStart;
}

// The super boost's lift: a pause, a pull upwards, and once the pull has spent itself the runner
// hangs where it is (HelicopterMod 0 holds its height) until the boost lets go. It gives up when
// the run's movement has been replaced.
eng::Routine HelicopterLift(GamePlayer* player, const PlayerMovement* owner) {
    co_await eng::WaitSeconds{PlayerMovement::HelicopterLiftDelay};
    if (player->playerMovement.get() != owner)
        co_return;
    player->playerMovement->playerJumpVelocity = PlayerMovement::HelicopterLiftVelocity;
    if (player->playerAnim)
        player->playerAnim->ContinueHelicopter();
    // UpdateJump's gravity wears the speed down by 7.38 * 1.3 = 9.59 a second, so with
    // HelicopterMod at 1 the pull of 16 lasts about 1.7 seconds.
    while (player->playerMovement.get() == owner && player->playerMovement->playerJumpVelocity > 0.0f)
        co_await eng::NextFrame{};
    if (player->playerMovement.get() != owner)
        co_return;
    player->playerMovement->playerJumpVelocity = 0.0f;
    player->World().game->HelicopterMod = 0.0f;
}

} // namespace

PlayerMovement::PlayerMovement(GamePlayer& player) : player_(player) {}

void PlayerMovement::UpdatePlayerMovement(float deltaTime, GamePlayer& player, PlayerAnimation& anim) {
    lastDeltaTime = deltaTime;
    // The lean comes first because the ground ray starts from the shifted Position. The slide
    // comes last because its end depends on the new ground ray and jump speed.
    UpdateLean(deltaTime, 1.0f);
    UpdateJump(deltaTime, player, anim);
    CheckHelicopterLift(player, anim);
    UpdateSlide(deltaTime, anim);
}

void PlayerMovement::UpdateLean(float deltaTime, float speedFactor) {
    const GameData& game = *player_.World().game;
    gliderRot = 0.0f;
    const float limit = player_.lastFrameWallRunning ? WallRunLaneLimit : LaneLimit;
    // Clamped in each step, so a target of 2.0 left over from a wall run falls back to 1.5 when
    // the run ends.
    targetTilt = std::clamp(targetTilt, -limit, limit);
    // At a run speed of 1 and a step of 0.02 seconds this is 0.6, so a lane change of 1.5 goes
    // 0.6, 0.6, 0.3. The last part is cut to the distance left, which keeps the lean from swinging
    // past its target.
    const float step = deltaTime * LeanRate * (game.PlayerRunSpeed * 5.0f) * speedFactor;
    if (currentTilt < targetTilt)
        currentTilt += std::min(step, targetTilt - currentTilt);
    else if (currentTilt > targetTilt)
        currentTilt += std::max(-step, targetTilt - currentTilt);
    else
        player_.ShouldCheckSides = false;
    player_.Position += player_.Vec3Right() * currentTilt;
}

void PlayerMovement::ForgetVanishedGround() {
    // Pointers are only compared here, not followed, since the object may be gone. A hit written
    // in from outside does not match groundMet_ and is left alone.
    if (groundRayCast.object == nullptr || groundRayCast.object != groundMet_ || groundHandle_.Alive())
        return;
    groundRayCast = eng::RaycastHit{};
    groundRayCast.distance = GroundRayLength;
    lastGroundDistance_ = GroundRayLength;
    groundMet_ = nullptr;
}

void PlayerMovement::UpdateJump(float deltaTime, GamePlayer& player, PlayerAnimation& anim) {
    const eng::Object* model = player.playerObject.Get();
    if (!model)
        return;
    // No ray is cast on this path, so groundRayCast still holds the hit from before the wall run.
    if (player.lastFrameWallRunning) { // a wall run holds the height
        player.Position.y += playerJumpHeight;
        return;
    }
    GameData& game = *player.World().game;
    distanceToGround = 0.0f;
    // The height is taken from the model because Position.y does not have the jump height added
    // yet.
    const eng::Vec3 origin{player.Position.x, model->Position().y + GamePlayer::RayHeight, player.Position.z};
    playerPosAtJump = origin;
    eng::RaycastHit hit;
    if (!player.GetEngine().Physics().Raycast(origin, kDown, GroundRayLength, kGroundMask,
                                              eng::TriggerInteraction::Ignore, &hit)) {
        // Nothing below: the ray reads as its full length, and height and speed stay as they were.
        groundRayCast = eng::RaycastHit{};
        groundRayCast.distance = GroundRayLength;
        lastGroundDistance_ = GroundRayLength;
        groundHandle_.Reset();
        groundMet_ = nullptr;
        player.Position.y += playerJumpHeight;
        return;
    }
    groundRayCast = hit;
    groundHandle_ = hit.object;
    groundMet_ = hit.object;
    lastGroundDistance_ = hit.distance;
    distanceToGround = hit.distance - GamePlayer::RayHeight;
    // Needed before CheckRamp, which decides on a launch from the clearance summed here.
    UpdateSlopeProbes(origin - eng::Vec3{0.0f, GamePlayer::RayHeight, 0.0f}, player.currentPlayerState,
                      deltaTime);
    player.IsOnGround(false); // refreshes the runner's ground flag for this frame
    const bool onRamp = hit.object && (hit.object->CompareTag("Ramp") || hit.object->CompareTag("MegaRamp"));
    CheckRamp(onRamp, player, anim);

    const bool instaDrop = player.ShouldInstaDrop();
    const float restingVelocity = instaDrop ? InstaDropVelocity : 0.0f;
    // Read after CheckRamp, so a ramp launch already lifts the runner in this step.
    const float v = playerJumpVelocity;
    player.IsOnGround(true); // the runner's flag follows the new ray
    const bool grounded = distanceToGround <= 0.0f || GroundRayWithinReach(instaDrop);
    // A rising runner is not grounded even within reach of the ray; otherwise the first steps of a
    // jump would be pulled back to the ground.
    if (grounded && v <= 0.0f) {
        // A negative speed means a fall ends here. The resting speed of an insta drop is negative
        // too, and the OnHill test keeps that from counting as a new landing in each step.
        if (v < 0.0f && player.currentPlayerState != PlayerState::OnHill)
            player.OnJumpLanded(hit.object);
        playerJumpVelocity = restingVelocity;
        playerJumpHeight = hit.point.y;
        player.Position.y = hit.point.y;
    } else {
        // With both factors at 1, a speed of 5 over 0.02 seconds rises 0.13, and gravity then
        // lowers the speed to about 4.81. A HelicopterMod of 0 stops both, which is how the boost
        // hovers.
        float rise = v * deltaTime * TimeFactor * game.HelicopterMod * game.TutorialSpeed;
        if (player.currentPlayerState == PlayerState::PinataRocket && rise < 0.0f)
            rise = 0.0f; // the rocket never sinks
        playerJumpHeight += rise;
        if (playerJumpHeight < hit.point.y || distanceToGround < -0.1f) {
            if (v <= 0.0f) { // a rising runner passes up through the surface
                playerJumpHeight = hit.point.y;
                playerJumpVelocity = restingVelocity;
                player.OnJumpLanded(hit.object);
            }
        } else if (v > 0.0f || !Rides(player.currentPlayerState)) {
            // Remembers that the runner was rising before gravity, so the test below catches the
            // one step in which the speed crosses zero: the top of the arc. A flight then levels
            // off there, since Flying gets no further gravity at speed 0.
            offJump = v > 0.0f;
            playerJumpVelocity += deltaTime * -Gravity * TimeFactor * game.HelicopterMod;
            if (playerJumpVelocity <= 0.0f && offJump &&
                (player.currentPlayerState == PlayerState::MegaRamp ||
                 player.currentPlayerState == PlayerState::Flying)) {
                player.currentPlayerState = PlayerState::Flying;
                playerJumpVelocity = 0.0f;
                player.StopFlying();
            }
        }
        player.Position.y += playerJumpHeight;
        anim.JumpDrop(playerJumpVelocity, player.currentPlayerState == PlayerState::Dead, distanceToGround);
    }
    if (distanceToGround > 1.0f)
        player.canJumpLand = true;
}

void PlayerMovement::UpdateSlopeProbes(eng::Vec3 origin, PlayerState state, float deltaTime) {
    eng::PhysicsWorld& physics = player_.GetEngine().Physics();
    rampDistanceToGround = 0.0f;
    // The probes start 0.6 above the feet but subtract only 0.4, so on level ground they add 0.2
    // each and the sum is 0.4. The limit of 1.0 is therefore passed when the feet are about 0.3
    // above level ground. A probe that meets nothing adds nothing and keeps its old hit point.
    const eng::Vec3 lift = eng::kUp * (upOffset * 1.5f);
    eng::RaycastHit hit;
    // The probes lie along the running direction, one ahead of the feet and one behind.
    const eng::Vec3 forward = player_.Vec3Forward();
    if (physics.Raycast(origin + forward * frontOffset + lift, kDown, GroundRayLength, kGroundMask,
                        eng::TriggerInteraction::Ignore, &hit)) {
        frontWheelHit = hit.point;
        rampDistanceToGround += hit.distance - upOffset;
        rampCheckRayCast = hit;
    }
    if (physics.Raycast(origin - forward * backOffset + lift, kDown, GroundRayLength, kGroundMask,
                        eng::TriggerInteraction::Ignore, &hit)) {
        backWheelHit = hit.point;
        rampDistanceToGround += hit.distance - upOffset;
        rampCheckRayCast = hit;
    }
    // Recovers towards 1 after a spell in the air, where the next lines hold it at 0.1 so that the
    // pitch follows the ground ten times more slowly.
    rotMod += eng::Clamp01(deltaTime * 5.0f) * (1.0f - rotMod);
    if (rampDistanceToGround > 1.0f)
        rotMod = inAirMod;
    // Level ground gives 90 - 90 = 0. A front point 0.2 higher than the back one gives 63.4 - 90 =
    // -26.6, so uphill is negative.
    angleBikeAngle = std::fabs(std::atan2(0.4f, frontWheelHit.y - backWheelHit.y) * eng::kRadToDeg) - 90.0f;
    const float target = state == PlayerState::Flying ? 0.0f : angleBikeAngle;
    xRot += (target - xRot) * eng::Clamp01(bikeRotSpeed * rotMod * deltaTime);
}

void PlayerMovement::CheckRamp(bool onRamp, GamePlayer& player, PlayerAnimation& anim) {
    // The previous step's flag counts as well, because the ground ray may already have left the
    // ramp when the probes report the gap.
    if (onRamp || wasOnRamp) {
        if (rampDistanceToGround > 1.0f) { // the probes have left the ramp's surface
            // Allows one launch per take-off; the flag is cleared only when the clearance is back
            // within the limit during a ramp step.
            if (!jumped) {
                jumped = true;
                if (player.currentPlayerState == PlayerState::MegaRamp) {
                    playerJumpVelocity = MegaRampLaunchVelocity;
                    player.currentPlayerState = PlayerState::Flying;
                    player.OpenGlider();
                } else if (wasOnRamp) {
                    playerJumpVelocity = RampLaunchVelocity;
                    anim.RampJump();
                }
            }
        } else {
            jumped = false;
        }
    }
    wasOnRamp = onRamp;
}

void PlayerMovement::CheckHelicopterLift(GamePlayer& player, PlayerAnimation& anim) {
    if (player.currentPlayerState != PlayerState::BoostHelicopterStart)
        return;
    // Changed at once, so that the next step does not start a second lift routine.
    player.currentPlayerState = PlayerState::Boosting;
    player.StartRoutine(HelicopterLift(&player, this));
    // An earlier lift leaves this at 0, which would freeze the new one at its starting height.
    player.World().game->HelicopterMod = 1.0f;
    anim.SetState(PlayerAnimation::AnimationState::HELICOPTER_START);
}

void PlayerMovement::UpdateSlide(float deltaTime, PlayerAnimation& anim) {
    if (playerSlide <= 0.0f)
        return;
    // A multiplier below 1 stretches the slide, but one above 1 does not shorten it. At a step of
    // 0.02 seconds the slide loses 0.0326 and is used up after 31 steps. Inside a pipe it does not
    // run down at all.
    const float decrease =
        player_.InPipe ? 0.0f : std::min(player_.PlayerUpdateTimeMultiplier, 1.0f) * deltaTime * SlideRate;
    playerSlide -= decrease;
    if (playerSlide > 0.0f)
        return;
    // While the animation still plays, the amount just taken is given back, so the slide stays
    // above zero and is tested again in the next step.
    const bool slideAnimating = anim.IsInState(PlayerAnimation::SLIDE);
    if (player_.IsOnGround(false) && playerJumpVelocity <= 0.0f &&
        player_.currentPlayerState != PlayerState::Dead && !slideAnimating)
        playerSlide = 0.0f;
    else if (slideAnimating)
        playerSlide += decrease; // the slide lasts as long as its animation
}

void PlayerMovement::OnJump() {
    // A jump leaves nothing for the movement to do: the runner sets the upward speed itself.
}

void PlayerMovement::OnSlide(PlayerAnimation& anim) {
    // The value runs from 1 down to 0, so a new request is ignored for roughly the first half
    // second.
    if (playerSlide > SlideRestart)
        return;
    GameAudioController::PlaySlide();
    // Replaces whatever jump speed there was. For a runner already on the ground, the next
    // UpdateJump handles the negative speed as a landing and resets it.
    playerJumpVelocity = SlideSlam;
    playerSlide = 1.0f;
    anim.Slide();
    RunWorld& world = player_.World();
    world.game->TimesSlidThisRun += 1;
    if (world.hooks) {
        world.hooks->AddDailyTaskProgress(DailyTaskType::Slide, 1);
        world.hooks->AddChallengeProgress(ChallengeTypes::SlideTimes, 1.0f);
    }
}

// Changes the caller's state through the reference and returns true only for the call that starts
// the rocket; a runner already riding it is left as it is.
bool PlayerMovement::CheckDeathRocket(PlayerState& state, PlayerAnimation& anim) {
    if (state == PlayerState::PinataRocket)
        return false;
    player_.World().game->ShouldDeathRocket = false;
    state = PlayerState::PinataRocket;
    anim.StartDeathRocket();
    return true;
}

bool PlayerMovement::GroundRayWithinReach(bool instaDrop) const {
    return groundRayCast.collider && groundRayCast.distance <= (instaDrop ? 0.75f : 0.56f);
}

// Sets only the target; currentTilt still moves over the following steps. The result is the shift
// yet to come: from -1.5 to a target of 0 it is 1.5 along the right vector. The target is not
// clamped until the next UpdateLean.
eng::Vec3 PlayerMovement::InstantSetLean(float target) {
    targetTilt = target;
    return player_.Vec3Right() * (targetTilt - currentTilt);
}

eng::Vec3 PlayerMovement::PostTiltPosition() const {
    // Signed: the lean still to travel, whichever side the runner comes from.
    postTiltDifference = targetTilt - currentTilt;
    if (postTiltDifference == 0.0f)
        return player_.Position;
    // Position already contains currentTilt, so only the rest is added: 1.0 for a lean at 0.5
    // heading for 1.5.
    return player_.Position + player_.Vec3Right() * postTiltDifference;
}

} // namespace fq
