// The runner's frame: its direction vectors, the order of its per-frame work, the movement
// sub-steps, its own physics step, the state check, the shadow and the camera duck.

#include "player/runner/game_player.h"

#include "effects/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/animation/player_animation.h"
#include "player/boost/boost_helicopter.h"
#include "player/camera/cs_smooth_follow.h"
#include "player/camera/game_camera.h"
#include "player/combat/auto_shooter.h"
#include "player/combat/boss_fight_manager.h"
#include "player/combat/combat_effects.h"
#include "player/combat/enemy_crosshair_manager.h"
#include "player/combat/weapon_controller.h"
#include "player/equipment/jetpack_controller.h"
#include "player/equipment/stun_stars_controller.h"
#include "player/input/input_manager.h"
#include "player/movement/player_movement.h"
#include "player/powerups/player_powerups.h"
#include "player/runner/character_equipment.h"
#include "run/coins/coin_stream_generator.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/scenery/blast_door_particles.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

// The running direction's forward, left and right; the diagonal and empty directions count as
// North.
struct DirectionFrame {
    eng::Vec3 forward, left, right;
};

// In each row left is the negative of right, and both are level and at right angles to forward.
// Running East, forward is +x, so left is +z and right is -z.
DirectionFrame FrameOf(enCellDir direction) {
    switch (direction) {
    case enCellDir::East:
        return {{1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    case enCellDir::West:
        return {{-1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
    case enCellDir::South:
        return {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    default:
        return {{0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    }
}

constexpr eng::Vec3 kDown{0.0f, -1.0f, 0.0f};

} // namespace

// Equipment is a bare pointer to the object characterEquipment owns. Replacing the owned object
// means setting this pointer again.
GamePlayer::GamePlayer(RunWorld& world)
    : characterEquipment(std::make_unique<CharacterEquipment>()), world_(world) {
    Equipment = characterEquipment.get();
}
// Defined here because destroying a unique_ptr needs the complete type, which the includes above
// supply.
GamePlayer::~GamePlayer() = default;

// Makes this the world's player; OnDestroy undoes it.
void GamePlayer::Awake() {
    world_.player = this;
}

// Finds the scene's parts, then listens for swipes and taps. Each call adds another pair of
// subscriptions, so it should run once for a player.
void GamePlayer::Start() {
    lerpCameraX = Position.x;
    FindSceneParts();
    // The jetpack's model, for the characters' jetpack controllers (a store without an asset
    // folder has none to give).
    if (world_.engine && !world_.engine->Assets().Settings().root.empty())
        JetpackController::RegisterResources(world_.engine->Assets());
    // The callbacks capture this player, so the subscriptions must not outlive it; OnDestroy drops
    // them.
    if (world_.input) {
        inputHooks_.push_back(world_.input->TouchSwipe.Subscribe(
            [this](InputManager&, Swipe::SwipeDirection direction) { OnSwipeReceived(direction); }));
        inputHooks_.push_back(
            world_.input->TouchTap.Subscribe([this](InputManager&, const eng::Touch&) { OnTapReceived(); }));
    }
}

// Fills only the references that are still empty, so calling it again finds late parts without
// making a second set of effects. Without a scene only the camera's follower is set up.
void GamePlayer::FindSceneParts() {
    if (eng::Object* camera = mainCam.Get(); camera && !cameraSmoothFollow) {
        cameraSmoothFollow = camera->GetComponent<csSmoothFollow>();
        if (!cameraSmoothFollow)
            cameraSmoothFollow = &camera->AddComponent<csSmoothFollow>();
    }
    if (!world_.scene)
        return;
    if (!boostHelicopter)
        boostHelicopter = world_.scene->FindComponent<BoostHelicopter>(true);
    if (characterEquipment && !characterEquipment->blastParticles)
        characterEquipment->blastParticles = world_.scene->FindComponent<BlastDoorParticles>(true);
    if (!coinParticles)
        coinParticles = MakeCombatEffect(world_.scene->CreateObject("CoinParticles"), "CoinSparkle", false);
    if (!splashParticles)
        splashParticles = MakeCombatEffect(world_.scene->CreateObject("SplashParticles"), "Splash", false);
    if (!trailEffect)
        if (const effects::TrailEffect* ground = effects::FindTrailEffect("GroundTrail")) {
            eng::TrailSettings settings = ground->settings();
            // Overrides the effect's own setting, so the new trail draws nothing until emission is
            // turned on.
            settings.emitting = false;
            trailEffect =
                &world_.scene->CreateObject("RunnerTrail").AddComponent<eng::TrailRenderer>(settings);
        }
    if (characterEquipment && !characterEquipment->smokeParticles)
        characterEquipment->smokeParticles =
            MakeCombatEffect(world_.scene->CreateObject("RunnerSmoke"), "Smoke", false);
}

void GamePlayer::OnDestroy() {
    inputHooks_.clear();
    // Only withdraws its own registration; if another player has taken the place by now, that one
    // stays.
    if (world_.player == this)
        world_.player = nullptr;
}

// Lets a caller ask without a player; none counts as Running.
PlayerState GamePlayer::GamePlayerPlayerState(const GamePlayer* player) {
    return player ? player->currentPlayerState : PlayerState::Running;
}

eng::Vec3 GamePlayer::Vec3Forward() const {
    return FrameOf(PlayerDirection).forward;
}
eng::Vec3 GamePlayer::Vec3Left() const {
    return FrameOf(PlayerDirection).left;
}
eng::Vec3 GamePlayer::Vec3Right() const {
    return FrameOf(PlayerDirection).right;
}

// The offsets from here on turn with the running direction. Running East this one is (0.05, 0.1,
// 0), and the left one below is (0.05, 0.1, 0.25).
eng::Vec3 GamePlayer::PlayerRayOffset() const {
    return Vec3Forward() * 0.05f + eng::kUp * 0.1f;
}
// The negative factor puts this point half a unit behind the runner.
eng::Vec3 GamePlayer::PlayerRayOffsetSecondary() const {
    return Vec3Forward() * -0.5f + eng::kUp * 0.15f;
}
eng::Vec3 GamePlayer::PlayerRayOffsetLeft() const {
    return Vec3Forward() * 0.05f - Vec3Right() * 0.25f + eng::kUp * 0.1f;
}
eng::Vec3 GamePlayer::PlayerRayOffsetRight() const {
    return Vec3Forward() * 0.05f + Vec3Right() * 0.25f + eng::kUp * 0.1f;
}
eng::Vec3 GamePlayer::PlayerRayOffsetSide() const {
    return Vec3Forward() * 0.85f + eng::kUp * 0.1f;
}
eng::Vec3 GamePlayer::PlayerRayOffsetSide2() const {
    return Vec3Forward() * -0.1f + eng::kUp * 0.1f;
}

// Yaw in degrees, to be kept in step with FrameOf: UpdatePosition turns the model by this angle,
// while the direction vectors come from there. Other directions get North's 0 in both.
float GamePlayer::YawOf(enCellDir direction) {
    switch (direction) {
    case enCellDir::East:
        return 90;
    case enCellDir::West:
        return 270;
    case enCellDir::South:
        return 180;
    default:
        return 0;
    }
}

// Not checked for null, so the world's game data must be set before the frame's work begins.
GameData& GamePlayer::Game() const {
    return *world_.game;
}

// Never null, so callers can use it untested. Without hooks in the world, all players share one
// default RunHooks object.
RunHooks& GamePlayer::Hooks() const {
    static RunHooks none;
    return world_.hooks ? *world_.hooks : none;
}

// Without an engine the frame lasts 0 seconds, and CalculateStep then takes no step at all.
float GamePlayer::FrameDelta() const {
    return world_.engine ? world_.engine->time.deltaTime : 0.0f;
}

float GamePlayer::GameTime() const {
    return world_.engine ? world_.engine->time.time : 0.0f;
}

// Null without an engine, so each caller tests it before casting a ray.
eng::PhysicsWorld* GamePlayer::Physics() const {
    return world_.engine ? &world_.engine->Physics() : nullptr;
}

bool GamePlayer::TutorialComplete() const {
    return SaveData::CompletedTutorial();
}

// A paused run counts as well, so a pause alone does not end a routine that tests this.
bool GamePlayer::RoutineMayRun() const {
    const GameState state = Game().GameState;
    return state == GameState::Playing || state == GameState::Pause;
}

stCell* GamePlayer::CurrentCell() const {
    stCell* cell = world_.game ? world_.game->PlayerCurrentCell : nullptr;
    // A released cell stays readable for those that still point at it, but the runner is no
    // longer on it.
    return cell && !cell->IsReleased() ? cell : nullptr;
}

// --- The frame.

void GamePlayer::OnUpdate() {
    // Everything below depends on order: movement first, then collisions, coins and pick-ups at
    // the new position, then animation and sound, and the state check near the end.
    GameData& game = Game();
    // Comes before the early return, so it also happens while the game is paused or in a cutscene.
    if (playerMovement)
        playerMovement->ForgetVanishedGround();
    if (game.GameState != GameState::Playing || game.IsPaused || game.inBlastDoorCutscene)
        return;
    const float delta = FrameDelta();

    // Swipes reach the runner through the input's event; its queue is only drained.
    if (world_.input)
        while (world_.input->SwipeDataAvailable() > 0)
            world_.input->GetSwipeData();
    if (game.DistanceThisRun >= 30)
        Hooks().OnHideStartingConsumables();
    // Reset before UpdatePlayer, which asks about the ground as its first step.
    alreadyCheckedGroundThisFrame = false;
    // Holds where the model stood before this frame's movement, which DeathSettle relies on.
    game.PlayerPosition = playerObject ? playerObject->Position() : eng::Vec3(0.0f);
    if (csSmoothFollow* follow = cameraSmoothFollow.Get()) {
        // Written every playing frame, so values set elsewhere last no longer than until the next
        // one.
        follow->distanceDamping = 6;
        follow->targetDistance = 3;
        if (game.DistanceThisRun >= 30)
            follow->rotationDamping = 5;
    }
    SmoothTiltingStart(delta);

    UpdatePlayer();

    // The runner's own physics step: collisions are decided once the accumulated frame time
    // reaches the fixed step.
    if (currentPlayerState != PlayerState::Dead) {
        // With a fixed step of 0.02 and frames of 0.016, the first frame only adds up and the
        // second reaches 0.032. Physics is then simulated for the whole 0.032 and the sum returns
        // to zero, so no time is lost or carried over.
        currentDeltaPhysicsInteval += delta;
        const float fixedStep = world_.engine ? world_.engine->time.fixedDeltaTime : 0.02f;
        if (currentDeltaPhysicsInteval >= fixedStep) {
            // Re-testing leaves out the simulation, but the collision and wall checks still run at
            // the same pace.
            if (!GameData::ReTestingEnabled && Physics() && currentDeltaPhysicsInteval > 0)
                Physics()->Simulate(currentDeltaPhysicsInteval);
            UpdateCollisions();
            CheckWallRunning();
            currentDeltaPhysicsInteval = 0;
        }
    }

    UpdateCoins(Position);
    UpdateCoinRings(Position);
    if (playerPowerups) {
        // The rocket takes no pick-ups, yet the timers below go on running during it.
        if (currentPlayerState != PlayerState::PinataRocket)
            playerPowerups->UpdatePowerUpCollisions(Position);
        playerPowerups->UpdatePowerups(delta);
    }
    // Stored after the coin steps, so that they still had the previous frame's value to work from.
    collision.previousPositionForCoinCalc = collision.playerNewPosition;
    if (world_.crosshairs)
        world_.crosshairs->OnUpdate();
    if (StunStarsController* stars = StunControl.Get())
        stars->UpdateStars(delta);

    // Asked once, so that the animation and the running sound agree within the frame.
    const bool grounded = IsOnGround(false);
    if (playerAnim)
        playerAnim->CheckRightAnimationPlaying(grounded, currentPlayerState);
    GameAudioController::RunnerFooting footing;
    footing.running = currentPlayerState == PlayerState::Running;
    footing.portalCutscene = game.portalCutsceneActive;
    footing.grounded = grounded;
    footing.sliding = playerMovement && playerMovement->playerSlide > 0;
    footing.onHoverboard = game.IsOnHoverboard();
    GameAudioController::PlayRun(footing);

    // Comes after animation and sound, which therefore still used the state from before this
    // check.
    CheckState();
    if (game.GameState != GameState::Playing)
        return; // the run ended in one of the steps above

    Hooks().UpdateGliderDisplay(currentPlayerState, gliderTimeRemaining);
    if (CameraDuckTime > 0)
        CameraDuckTime -= delta;

    UpdateGunReload(delta);
    UpdateTrail(delta);

    BossFightManager* boss = world_.boss;
    // Needs the level to call for a boss and the running time to have reached its mark, with no
    // fight started yet.
    if (game.LevelToSpawnBoss && timeRunning >= game.TimeUntilBoss && !game.InBossFight && boss &&
        !boss->hasStartedBossFight) {
        // Set before anything else, so that the condition fails on the following frames and the
        // fight starts once.
        boss->hasStartedBossFight = true;
        // The queued tiles and the cells not yet set up are dropped before the fight begins, so
        // the planned track does not run on into it.
        if (world_.stream)
            world_.stream->TileSpawnList.clear();
        if (world_.controller)
            world_.controller->ClearUninitilized(false);
        game.BossFightWave = 0;
        boss->StartBossFight(BossIDs::Tank);
    }
}

// Stays at 0 up to a distance of 24, then grows by 0.1 a second to at most 6, which takes a
// minute. At 24 or less it falls straight back to 0.
void GamePlayer::SmoothTiltingStart(float delta) {
    if (Game().DistanceThisRun > 24)
        tiltSpeed_ = std::min(6.0f, tiltSpeed_ + 0.1f * delta);
    else
        tiltSpeed_ = 0;
}

// Moves the camera after OnUpdate has placed the runner. Once the runner is dead it returns at
// once, so the camera is no longer moved from here.
void GamePlayer::OnLateUpdate() {
    if (currentPlayerState == PlayerState::Dead || !GameCameraController || !playerObject)
        return;
    GameCameraController->UpdatePosition(playerObject->Position(), cameraRotation, isOnGround,
                                         playerMovement ? playerMovement->playerSlide : 0.0f, FrameDelta(),
                                         currentPlayerState, cameraSmoothFollow.Get(), InPipe);
    KeepRunnerInSight(true);
}

// Passing false turns the sight line off for both cameras. A camera that is absent or has no lens
// is skipped.
void GamePlayer::KeepRunnerInSight(bool keep) {
    // The blast door's camera films the runner in the main camera's place: what stands in the
    // way, or round the lens, as it passes a door's post fades for it too.
    for (eng::Object* camera : {mainCam.Get(), sequenceObjects.blastDoorCamera.Get()}) {
        eng::Camera* lens = camera ? camera->GetComponent<eng::Camera>() : nullptr;
        if (!lens)
            continue;
        eng::SightLine& sight = lens->Settings().sight;
        // Without a model there is nothing to keep in view, so the line goes off even when asked
        // for.
        sight.active = keep && playerObject;
        if (!sight.active)
            continue;
        // From just above the feet to the top of the head: obstacles in the way of any of it fade.
        const eng::Vec3 feet = playerObject->Position();
        // With the feet at height 2, the line runs from 2.3 to 3.6.
        sight.foot = feet + eng::Vec3(0.0f, 0.3f, 0.0f);
        sight.head = feet + eng::Vec3(0.0f, 1.6f, 0.0f);
    }
}

// Takes the whole frame as one step instead of splitting it as CalculateStep does, and asks for
// the collision sweep to restart, since the runner may have been moved by more than a normal step.
void GamePlayer::ForceUpdatePlayerPosition() {
    UpdatePosition(FrameDelta());
    collision.restartSweep = true;
}

// Does nothing without a model; the version below takes any position.
void GamePlayer::ForceSmoothCameraToPlayerPos() {
    if (playerObject)
        ForceSmoothCameraToPlayerPos(playerObject->Position());
}

void GamePlayer::ForceSmoothCameraToPlayerPos(eng::Vec3 position) {
    if (GameCameraController)
        GameCameraController->ForceToPosition(position);
}

// Gives the last measured distance and casts no ray of its own; 0 without a movement component.
float GamePlayer::PlayerDistanceToGround() const {
    return playerMovement ? playerMovement->LastGroundDistance() : 0.0f;
}

// The parachute opens when the ground is more than 10 below a running player and closes on
// landing. In between neither branch applies: opened at 12, it stays open at 8.
void GamePlayer::UpdatePlayer() {
    GameData& game = Game();
    if (IsOnGround(false))
        CloseParachute();
    else if (playerMovement && playerMovement->groundRayCast.collider &&
             playerMovement->groundRayCast.distance > 10 && currentPlayerState == PlayerState::Running)
        OpenParachute();

    // Placed after the parachute check, so that one still works while the resurrection menu or a
    // portal cutscene holds the runner still.
    if (isInResurrectionMenu || game.portalCutsceneActive)
        return;

    if (currentPlayerState != PlayerState::Dead) {
        // Cleared once a frame, before the sub-steps and not within them.
        game.PlayerMovementThisFrame = 0;
        CalculateStep(FrameDelta());
        if (characterEquipment)
            characterEquipment->UpdateGun();
        if (world_.autoShooter)
            world_.autoShooter->OnUpdate();
        // Checked at the position before the move and again at the new one. The first check may
        // end the pipe, and then the second is left out.
        if (InPipe) {
            CheckPipe(collision.previousPlayerPos);
            if (InPipe && playerObject)
                CheckPipe(playerObject->Position());
        }
        if (playerAnim)
            playerAnim->SetInPipe(InPipe);
        UpdateTutorial();
        UpdateStumble();
        UpdateResurrectionTimers();
    } else {
        DeathSettle();
    }
}

// Lowers a dead runner to the ground at 3 units a second, about 0.05 a frame at 60 frames a
// second. If the ray finds no ground within 150 units, the body stays where it is.
void GamePlayer::DeathSettle() {
    eng::PhysicsWorld* physics = Physics();
    if (!playerObject || !physics)
        return;
    const eng::Vec3 model = playerObject->Position();
    // From a unit behind the body, so that the ray misses what the runner ran into.
    const eng::Vec3 origin = eng::Vec3(model.x, model.y + RayHeight, model.z) - Vec3Forward();
    eng::RaycastHit hit;
    if (!physics->Raycast(origin, kDown, 150, kGroundMask, eng::TriggerInteraction::Collide, &hit))
        return;
    const eng::Vec3 at = Game().PlayerPosition;
    // Compares the height from the start of the frame. A body at 0.03 over ground at 0 may sink to
    // -0.02, and the next frame finds it too low and sets it exactly on the ground.
    if (at.y > hit.point.y)
        playerObject->SetPosition(model + kDown * (3.0f * FrameDelta()));
    else
        playerObject->SetPosition(eng::Vec3(at.x, hit.point.y, at.z));
}

void GamePlayer::CalculateStep(float deltaTime) {
    const float stepLength = Game().IsDeviceAPotato() ? 1.0f / 30.0f : 1.0f / 60.0f;
    float remaining = deltaTime;
    while (remaining > 0) {
        const float step = std::min(stepLength, remaining);
        IterativeUpdate(step);
        remaining -= step;
    }
}

// Speed is updated first, so that the move in the same step already uses it.
void GamePlayer::IterativeUpdate(float step) {
    UpdateRunSpeed(step);
    UpdatePosition(step);
    UpdateShield(step);
}

// One sub-step of movement: turn, place, move, then tilt the camera and check the sides.
// ForceUpdatePlayerPosition also calls it directly.
void GamePlayer::UpdatePosition(float step) {
    // newDirection holds the direction last applied. The yaw is set only when that changes, so a
    // change made to yRotation elsewhere stays until the next turn.
    if (PlayerDirection != newDirection) {
        yRotation = YawOf(PlayerDirection);
        newDirection = PlayerDirection;
    }
    SetPlayerPosition();
    newRotation = eng::EulerDegrees(0.0f, yRotation, 0.0f);
    // Height starts from 0 in every step, before the movement component gets the player. If that
    // component or the animation is missing, the runner stays at height 0.
    Position.y = 0;
    if (playerMovement && playerAnim)
        playerMovement->UpdatePlayerMovement(step, *this, *playerAnim);
    if (playerObject)
        playerObject->SetPositionAndRotation(Position, newRotation);
    // Copied before the glider's tilt is applied below, so the camera gets the yaw without the
    // pitch and roll.
    cameraRotation = newRotation;

    const float tilt = playerMovement ? playerMovement->currentTilt : 0.0f;
    // Moves a share of the way to the tilt each step. With a tilt of 1 and a step of 1/60 the
    // share is about 0.133, which takes the value from 0 to 0.12. The clamp keeps steps longer
    // than 1/8 second from overshooting.
    lerpCameraX = eng::Lerp(lerpCameraX, tilt * 0.9f, eng::Clamp01(step * 8));
    if (GameCameraController)
        GameCameraController->Translate(eng::Vec3(lerpCameraX * 0.9f, 0.0f, 0.0f));

    CheckSides();

    // Replaces the level rotation set earlier in this step, so it has to come after it.
    if (currentPlayerState == PlayerState::Flying && playerMovement) {
        newRotation = eng::EulerDegrees(playerMovement->xRot, yRotation, playerMovement->gliderRot);
        if (playerObject)
            playerObject->SetRotation(newRotation);
    }
    if (Game().IsSuperBoosting && boostHelicopter && playerObject)
        boostHelicopter->OnUpdate(playerObject->Position(), step, currentPlayerState, playerAnim.get());
}

// Puts the shadow on whatever lies below the runner and tilts it to the surface. The ray starts
// RayHeight above the feet, so ground level with the feet or slightly higher is still found.
void GamePlayer::UpdateShadow() {
    eng::PhysicsWorld* physics = Physics();
    if (!playerObject || !playerShadow || !physics)
        return;
    const eng::Vec3 model = playerObject->Position();
    eng::RaycastHit hit;
    if (!physics->Raycast(model + eng::Vec3(0.0f, RayHeight, 0.0f), kDown, 100, eng::AllLayersExcept({18}),
                          eng::TriggerInteraction::Collide, &hit)) {
        // With nothing below within reach, the shadow goes to height 0 and keeps its last size and
        // tilt.
        playerShadow->SetPosition(eng::Vec3(model.x, 0.0f, model.z));
        return;
    }
    // Raised slightly so that it does not lie in the same plane as the ground and flicker.
    playerShadow->SetPosition(hit.point + eng::Vec3(0.0f, 0.01f, 0.0f));
    // On the ground the ray's length equals RayHeight and the factor is 1; two units up it is 3,
    // so the shadow grows with height.
    playerShadow->SetLocalScale(shadowScale * (hit.distance - RayHeight + 1.0f));
    const eng::Vec3 normal = eng::Normalized(hit.normal);
    // Rounding can push the product just past 1, for which acos would give no number.
    const float dot = std::clamp(glm::dot(eng::kUp, normal), -1.0f, 1.0f);
    const eng::Vec3 axis = glm::cross(eng::kUp, normal);
    eng::Quat onSurface{1.0f, 0.0f, 0.0f, 0.0f};
    // On level ground the axis has no length and cannot be normalized, so the shadow keeps the
    // identity rotation.
    if (glm::length(axis) > 1e-6f)
        onSurface = glm::angleAxis(std::acos(dot), eng::Normalized(axis));
    playerShadow->SetRotation(onSurface);
}

// Looks straight up from a point 3 units ahead of the sample. Anything less than 3 units overhead,
// other than projectiles and enemies, sets the duck time to half a second. Each new hit sets it
// again, and OnUpdate counts it down.
void GamePlayer::CalculateCameraDuck(eng::Vec3 sample) {
    eng::PhysicsWorld* physics = Physics();
    if (!physics)
        return;
    const eng::Vec3 probe = sample + Vec3Forward() * 3.0f + eng::Vec3(0.0f, 0.1f, 0.0f);
    eng::RaycastHit hit;
    if (physics->Raycast(probe, eng::kUp, 1000, kDefaultLayers, eng::TriggerInteraction::Collide, &hit) &&
        hit.distance < 3 && hit.object && !hit.object->CompareTag("Projectile") &&
        !hit.object->CompareTag("Enemy"))
        CameraDuckTime = 0.5f;
}

// The lane animation plays only when the target is off centre. CheckState calls this on every
// frame of a boost or ramp, and once the target is 0 the further calls start no animation.
void GamePlayer::CentreLane() {
    if (!playerMovement)
        return;
    if (playerAnim) {
        if (playerMovement->targetTilt > 0)
            playerAnim->ChangeLane(true, IsOnGround(false));
        else if (playerMovement->targetTilt < 0)
            playerAnim->ChangeLane(false, IsOnGround(false));
    }
    playerMovement->targetTilt = 0;
}

// Works the state out anew each frame from the current cell. The states that return early are kept
// until other code ends them.
void GamePlayer::CheckState() {
    RunHooks& hooks = Hooks();
    switch (currentPlayerState) {
    case PlayerState::Dead:
        return;
    case PlayerState::Flying:
        hooks.ShowTiltGlider();
        hooks.HideTapGlider();
        hooks.ShowGliderDisplay();
        startedHoverboardAnim = false;
        // Waits until the upward speed is spent, so the rings are not made while the runner still
        // rises.
        if (playerMovement && playerMovement->playerJumpVelocity <= 0)
            CreateCoinRings(false);
        return;
    case PlayerState::PinataRocket:
        CreateCoinRings(true);
        return;
    case PlayerState::Boosting:
    case PlayerState::BoostHelicopterStart:
        CentreLane();
        return;
    default:
        break;
    }
    // Starting from Running is what ends OnHill and MegaRamp: once the cell is of another type, no
    // case below sets them again.
    currentPlayerState = PlayerState::Running;
    const stCell* cell = CurrentCell();
    if (!cell)
        return;
    switch (cell->CellType) {
    case enCellType::Mega_Ramp_Hill:
    case enCellType::Mega_Ramp_Start:
        Game().CanUpdateGlider = true;
        // The ramp's start shares the hill's state but not its glider display or hoverboard
        // animation.
        if (cell->CellType == enCellType::Mega_Ramp_Hill) {
            hooks.ShowGliderDisplay();
            // The flag keeps the animation from restarting on every frame on the hill; flying
            // clears it for the next one.
            if (!startedHoverboardAnim && playerAnim) {
                playerAnim->HoverboardStart();
                startedHoverboardAnim = true;
            }
        }
        currentPlayerState = PlayerState::OnHill;
        break;
    case enCellType::Mega_Ramp:
        Game().megaRampQueued = false;
        currentPlayerState = PlayerState::MegaRamp;
        startSpawningCoinStream = true;
        CentreLane();
        break;
    default:
        break;
    }
}

// Switches the object off first, so that one already showing goes off and on again instead of
// staying as it is. On weak devices it is left untouched.
void GamePlayer::SetPlayerLevelUpObjectActive(bool active) {
    if (Game().IsDeviceAPotato() || !playerLevelUpObject)
        return;
    playerLevelUpObject->SetActive(false);
    playerLevelUpObject->SetActive(active);
}

} // namespace fq
