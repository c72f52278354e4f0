// The runner's steering: the ground test, swipes, lane changes, jumps (buffered and double),
// slides, springs, water, landing trails and wall runs.

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/object.h"
#include "player/animation/player_animation.h"
#include "player/camera/game_camera.h"
#include "player/equipment/jetpack_controller.h"
#include "player/movement/player_movement.h"
#include "player/powerups/player_powerups.h"
#include "player/runner/character_equipment.h"
#include "player/runner/game_player.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"

#include <cmath>

namespace fq {

namespace {

bool IsTurnCell(const stCell& cell) {
    return cell.CellType == enCellType::Junction || cell.CellType == enCellType::Junction_Turn_Right ||
           cell.CellType == enCellType::Junction_Turn_Left;
}

bool TagIs(const eng::Object* object, std::string_view tag) {
    return object && object->CompareTag(tag);
}

} // namespace

// Tells whether the runner should be held to the slope. The hill is known by the tag of the ground
// below or by the player state, and the start of a mega ramp is exempt. Without a current cell the
// answer is false.
bool GamePlayer::ShouldInstaDrop() {
    if (!playerMovement)
        return false;
    const bool onHill =
        (Game().GameState == GameState::Playing && TagIs(playerMovement->groundRayCast.object, "Hill")) ||
        currentPlayerState == PlayerState::OnHill;
    const stCell* cell = CurrentCell();
    return onHill && cell && cell->CellType != enCellType::Mega_Ramp_Start;
}

bool GamePlayer::IsOnGround(bool force) {
    // The ground is measured once until the flag is cleared, and later callers get the stored
    // answer. Pass force after something has moved the runner or the ground within the same frame.
    if (!force && alreadyCheckedGroundThisFrame)
        return isOnGround;
    alreadyCheckedGroundThisFrame = true;
    bool grounded = false;
    // Ground that has gone must be forgotten before its collider is read below.
    if (playerMovement)
        playerMovement->ForgetVanishedGround();
    if (playerMovement && playerMovement->groundRayCast.collider) {
        // Slopes allow a larger gap: at a distance of 0.65 the runner is grounded on a hill but
        // airborne on the flat.
        const float limit = ShouldInstaDrop() ? 0.75f : 0.56f;
        grounded = playerMovement->groundRayCast.distance <= limit;
    }
    isOnGround = grounded;
    // Asking about the ground has a side effect: a runner in the air loses the trail. EndTrail
    // must therefore not ask about the ground itself.
    if (!grounded)
        EndTrail();
    return grounded;
}

void GamePlayer::OnSwipeReceived(Swipe::SwipeDirection direction) {
    const GameData& game = Game();
    const stCell* cell = CurrentCell();
    if (!cell || IsTurnCell(*cell))
        return;
    if (game.GameState != GameState::Playing || currentPlayerState == PlayerState::Dead || game.IsPaused)
        return;
    if (currentPlayerState == PlayerState::PinataRocket && !MoveRocket)
        return;
    if (Hooks().RobotDoorTutorialActive())
        return;
    if (!TutorialAllowsSwipe(direction))
        return;
    const bool sideways =
        direction == Swipe::SwipeDirection::Left || direction == Swipe::SwipeDirection::Right;
    switch (currentPlayerState) {
    case PlayerState::Running:
    case PlayerState::PinataRocket:
        break;
    case PlayerState::Flying:
    case PlayerState::OnHill:
        // In flight and on hills only lane changes pass; jumps and slides are dropped.
        if (!sideways)
            return;
        break;
    default:
        return;
    }
    if (!playerMovement)
        return;

    // Both sides are cleared first, so a swipe away from a wall ends the check on the old side
    // before CheckWallRunning looks at the new one.
    shouldCheckWallRunningLeft = shouldCheckWallRunningRight = false;
    if (sideways && !InPipe) {
        const bool left = direction == Swipe::SwipeDirection::Left;
        // Read before CheckWallRunning, which clears the field when the runner comes off a wall.
        const bool wasWallRunning = lastFrameWallRunning;
        ShouldCheckSides = true;
        movingLeft = left;
        (left ? shouldCheckWallRunningLeft : shouldCheckWallRunningRight) = true;
        // In both cases CheckWallRunning has already set the target across the track. Going on
        // would add a lane's width to it a second time.
        if (CheckWallRunning() || wasWallRunning)
            return;
        // Lanes lie at -1.5, 0 and 1.5. A left swipe from the centre aims at -1.5; another aims at
        // -3, which is beyond the outer lane and counts as a stumble unless the runner is flying.
        playerMovement->targetTilt += left ? -1.5f : 1.5f;
        if (playerAnim)
            playerAnim->ChangeLane(left, IsOnGround(false));
        if (currentPlayerState != PlayerState::Flying &&
            (playerMovement->targetTilt < -1.5f || playerMovement->targetTilt > 1.5f))
            Stumble(false, true, 1);
    }
    if (currentPlayerState == PlayerState::PinataRocket)
        return; // the rocket only steers
    if (direction == Swipe::SwipeDirection::Down) {
        if (playerAnim)
            playerMovement->OnSlide(*playerAnim);
        EmitTrail(80, -0.18f);
    } else if (direction == Swipe::SwipeDirection::Up && !InPipe) {
        OnJump();
    }
}

void GamePlayer::OnJump() {
    if (!playerMovement)
        return;
    GameData& game = Game();
    // In a no-jump zone the swipe is handled as a landing on the ground below, so no force is
    // applied and no jump is counted.
    if (playerObject && stCell::IsInNoJumpZone(world_, playerObject->Position())) {
        OnJumpLanded(playerMovement->groundRayCast.object);
        return;
    }
    const bool grounded = IsOnGround(false);
    // The power-up permits double jumps, while canDoubleJump is the single use per flight that
    // OnJumpLanded gives back.
    const bool canDouble = playerPowerups && playerPowerups->CanDoubleJump && canDoubleJump;
    if (grounded || canDouble) {
        GameAudioController::PlayJump();
        EndTrail();
        if (grounded) {
            ApplyJumpForce(false, 1);
            game.TimesJumpedThisRun += 1;
            Hooks().AddDailyTaskProgress(DailyTaskType::JumpTimes, 1);
            Hooks().AddChallengeProgress(ChallengeTypes::JumpTimes, 1);
        } else {
            GameAudioController::PlayJetpackPickup();
            ApplyJumpForce(true, 1.2f);
            canDoubleJump = false;
            game.TimesDoubleJumpedThisRun += 1;
            Hooks().AddDailyTaskProgress(DailyTaskType::DoubleJumpTimes, 1);
            Hooks().AddChallengeProgress(ChallengeTypes::DoubleJumpTimes, 1);
        }
        if (GameCameraController)
            GameCameraController->jumpUp = true;
    } else if (playerMovement->playerJumpVelocity < 0) {
        // A swipe made while already falling is kept for OnJumpLanded to carry out. One made while
        // still rising is dropped.
        jumpQueue.Type = QueueableAction::QueueableActionType::JUMP;
        jumpQueue.TimeOfArrival = GameTime();
        jumpQueued_ = true;
    }
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    if (!playerMovement)
        return;
    EndTrail();
    const float velocity = 3.84f * jumpMod;
    // The velocity is only ever raised here. A spring gives 3.84 * 2 = 7.68, and an ordinary jump
    // of 3.84 right after it does not cut that short.
    if (playerMovement->playerJumpVelocity < velocity)
        playerMovement->playerJumpVelocity = velocity;
    // Jumping out of a slide ends the slide.
    playerMovement->playerSlide = 0;
    if (playerAnim)
        playerAnim->Jump(doubleJump);
    playerMovement->OnJump();
    if (doubleJump && characterEquipment)
        if (JetpackController* jetpack = characterEquipment->jetpack.Get())
            jetpack->Jump();
}

void GamePlayer::OnJumpLanded(eng::Object* ground) {
    // Landings during a boost or its helicopter start are ignored whole, so a queued jump stays
    // queued.
    if (currentPlayerState == PlayerState::Boosting ||
        currentPlayerState == PlayerState::BoostHelicopterStart)
        return;
    canDoubleJump = true;
    if (currentPlayerState == PlayerState::PinataRocket) {
        if (playerAnim)
            playerAnim->JumpLand();
        return;
    }
    GameData& game = Game();
    if (jumpQueued_) {
        // Cleared before the zone is tested, so a jump that lands in a no-jump zone is lost rather
        // than held for the next landing.
        jumpQueued_ = false;
        if (!playerObject || !stCell::IsInNoJumpZone(world_, playerObject->Position())) {
            ApplyJumpForce(false, 1);
            if (GameCameraController)
                GameCameraController->jumpUp = true;
        }
        return;
    }
    if (TagIs(ground, "Spring")) {
        // The spring stays off until SpringReset turns it on again, or further landings reported
        // on the same spring would launch the runner repeatedly.
        if (canSpring) {
            GameAudioController::PlaySpring();
            ApplyJumpForce(false, 2);
            canSpring = false;
            StartRoutine(SpringReset(this));
        }
    } else if (TagIs(ground, "Water")) {
        // In a portal water throws the runner back up instead of drowning it, and the return skips
        // the death and the splash.
        if (game.isInPortal) {
            if (playerMovement)
                playerMovement->playerJumpVelocity = 10;
            if (Equipment)
                Equipment->PlayRocketSmoke();
            return;
        }
        // Set before KillPlayer so that the swimming animation is already chosen when the death
        // begins.
        deathAnim = ZRObstacleDefinition::AnimationType::SWIM;
        if (playerShadow)
            playerShadow->SetActive(false);
        if (!game.IsInvincible)
            KillPlayer(false, ground, true);
        // The splash rises where the runner met the water, also when it is protected.
        if (eng::ParticleSystem* splash = splashParticles.Get()) {
            splash->GetObject().SetPosition(playerMovement ? playerMovement->groundRayCast.point : Position);
            splash->Play();
        }
    } else {
        if (currentPlayerState == PlayerState::Dead)
            return;
        // A trail still running, such as a slide's long one, is not replaced by the landing's
        // short one.
        if (!trailActive_) {
            const bool sliding =
                playerAnim && playerAnim->State() == PlayerAnimation::AnimationState::SLIDING;
            EmitTrail(20, sliding ? -0.18f : 0.0f);
        }
    }
    // The state is read again because the water branch may have killed the runner, who then must
    // not play the landing.
    if (currentPlayerState != PlayerState::Dead && playerAnim)
        playerAnim->JumpLand();
}

eng::Routine GamePlayer::SpringReset(GamePlayer* self) {
    float waited = 0;
    while (waited < 0.5f) {
        co_await eng::NextFrame{};
        if (!self->RoutineMayRun())
            co_return;
        // Time spent paused does not count towards the half second.
        if (self->Game().GameState != GameState::Pause)
            waited += self->FrameDelta();
    }
    self->canSpring = true;
}

// Starts, holds or ends a wall run on the side whose flag is set, and returns true while the
// runner is on the wall. When no flag survives the check and the runner was on a wall, it jumps
// off and picks a lane.
bool GamePlayer::CheckWallRunning() {
    eng::PhysicsWorld* physics = Physics();
    const bool right = shouldCheckWallRunningRight;
    if ((right || shouldCheckWallRunningLeft) && physics && playerMovement) {
        const eng::Vec3 side = right ? Vec3Right() : Vec3Left();
        const eng::Vec3 from = Game().PlayerPosition + PlayerRayOffsetSide();
        eng::RaycastHit hit;
        bool met = physics->Raycast(from, side, 1.7f, eng::AllLayersExcept({18}),
                                    eng::TriggerInteraction::Collide, &hit);
        // A second ray starts a step ahead, so a wall that begins just in front of the runner is
        // caught too.
        if (!met)
            met = physics->Raycast(from + Vec3Forward(), side, 1.7f, eng::AllLayersExcept({18}),
                                   eng::TriggerInteraction::Collide, &hit);
        if (met && TagIs(hit.object, "WallRun")) {
            // The wall's distance from the centre line, on the axis across the track.
            const eng::Vec3 across = Vec3Right();
            const bool alongX = across.x != 0;
            const stCell* cell = CurrentCell();
            const eng::Vec3 cellPos = cell ? cell->CellPosition : eng::Vec3(0.0f);
            playerMovement->playerJumpVelocity = 0;
            wallRun.wallRunRayPoint = alongX ? hit.point.x : hit.point.z;
            wallRun.wallRunCellPos = alongX ? cellPos.x : cellPos.z;
            wallRun.wallRunVecDirection = alongX ? across.x : across.z;
            // The sign of the axis makes right positive whichever way the track runs. With the
            // axis at 1, the cell at x 10 and a right wall at 12, the distance is 2. Running the
            // other way the axis is -1 and the wall at 8 also gives 2.
            wallRun.wallRunTargetTilt =
                wallRun.wallRunVecDirection * (wallRun.wallRunRayPoint - wallRun.wallRunCellPos);
            // The runner keeps 0.35 short of the wall: 2 becomes 1.65 on the right, and -2 becomes
            // -1.65 on the left.
            playerMovement->targetTilt = wallRun.lastTilt =
                wallRun.wallRunTargetTilt + (right ? -0.35f : 0.35f);
            // The wall counts as ground for callers that take the stored answer this frame.
            isOnGround = true;
            lastFrameWallRunning = true;
            stumble = 0;
            if (playerAnim)
                playerAnim->WallRun(!right);
        } else {
            (right ? shouldCheckWallRunningRight : shouldCheckWallRunningLeft) = false;
        }
    } else {
        shouldCheckWallRunningLeft = shouldCheckWallRunningRight = false;
    }
    if (shouldCheckWallRunningLeft || shouldCheckWallRunningRight)
        return true;
    if (lastFrameWallRunning) {
        // Cleared at once, so the jump off the wall is given a single time.
        lastFrameWallRunning = false;
        ApplyJumpForce(false, 1);
        isOnGround = false;
        if (playerMovement) {
            const float last = wallRun.lastTilt;
            // The wall position snaps to a lane: 1.65 goes to 1.5, -1.65 to -1.5, and anything
            // within 0.75 of the centre to 0.
            playerMovement->targetTilt = last < -0.75f ? -1.5f : last > 0.75f ? 1.5f : 0.0f;
        }
    }
    return false;
}

float GamePlayer::WorkOutMaxJumpHeight(float velocity, float /*gravity*/) {
    // This is v² / 2g with 2g fixed at 14.76, and the gravity argument is not used. A plain jump
    // at 3.84 rises about 1 unit; doubling the velocity gives about 4.
    return velocity * velocity / 14.76f;
}

eng::TrailRenderer* GamePlayer::Trail() const {
    return trailEffect.Get();
}

void GamePlayer::EmitTrail(float length, float xOffset) {
    // Asked before the trail is marked active, because a negative answer ends any trail through
    // IsOnGround.
    if (!IsOnGround(false))
        return;
    trailActive_ = true;
    trailLength_ = length;
    trailOffset_ = xOffset;
    // The length counts frames of a 60-a-second game: a landing's short streak, a slide's long one.
    trailLeft_ = length / 60.0f;
    if (eng::TrailRenderer* trail = Trail()) {
        PlaceTrail(*trail);
        // Cleared after the move, or a streak would be drawn from the trail's old place to the new
        // one.
        trail->Clear();
        trail->Settings().emitting = true;
    }
}

void GamePlayer::EndTrail() {
    trailActive_ = false;
    if (eng::TrailRenderer* trail = Trail())
        trail->Settings().emitting = false; // what was drawn fades out
}

void GamePlayer::HideTrail() {
    trailActive_ = false;
    if (eng::TrailRenderer* trail = Trail()) {
        trail->Settings().emitting = false;
        // Unlike EndTrail, this also wipes what has been drawn.
        trail->Clear();
    }
}

void GamePlayer::PlaceTrail(eng::TrailRenderer& trail) const {
    const eng::Object* model = playerObject.Get();
    const eng::Vec3 feet = model ? model->Position() : Position;
    // The offset follows the track's right axis, so it holds after a turn, and the small lift
    // keeps the trail off the ground's surface.
    trail.GetObject().SetPosition(feet + Vec3Right() * trailOffset_ + eng::Vec3(0.0f, 0.03f, 0.0f));
}

void GamePlayer::UpdateTrail(float delta) {
    eng::TrailRenderer* trail = Trail();
    if (!trail || !trailActive_)
        return;
    PlaceTrail(*trail);
    trailLeft_ -= delta;
    // The trail ends on time, 80 / 60 or about 1.33 seconds for a slide, or earlier if the runner
    // leaves the ground.
    if (trailLeft_ <= 0.0f || !IsOnGround(false))
        EndTrail();
}

void GamePlayer::CameraJumpUp(bool up) {
    if (GameCameraController)
        GameCameraController->jumpUp = up;
}

} // namespace fq
