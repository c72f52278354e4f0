// The moments that take the runner out of its ordinary running: the blast door it shoots open
// in slow motion, the portal transition, the glider off a mega ramp, the llama rocket and the
// parachute on long falls. Each is a waiting routine on the runner's object or a state change.
//
// The glider's and the rocket's waits are pause-aware: they count frame time only while the
// game state is not Pause, and end the routine once it is neither Playing nor Pause. The blast
// door and the portal use plain waits of game time.

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/animation/player_animation.h"
#include "player/boost/boost_helicopter.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/obstacles/zr_obstacle.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace fq {

namespace {

constexpr float kPortalInvincibleSeconds = 3.0f;
constexpr float kRocketLiftSeconds = 1.25f;
constexpr float kRocketEaseSeconds = 1.6f;
constexpr float kRocketStartSpeed = 4.0f;
constexpr float kRocketEndSpeed = 0.1f;
constexpr float kRocketLiftVelocity = 10.0f;
// Despite its name this is a time in seconds: the glider's flight routine compares it with
// unpaused frame time before it switches the flight tiles off.
constexpr float kFlightTilesAfterGlide = 3.0f;
// A fraction of a 39.99 unit cell. With the quarter below, the run-up and the jump together carry
// the runner exactly one cell forward: 29.9925 + 9.9975 = 39.99.
constexpr float kBlastDoorApproach = 29.9925f; // three quarters of a cell
constexpr float kBlastDoorJump = 9.9975f;      // a quarter of a cell
// Progress through the run-up, from 0 to 1, at which the slow motion and the camera swing begin;
// it is not a time.
constexpr float kBlastDoorSlowFrom = 0.75f;
// Progress through the jump, again from 0 to 1, from which every remaining door is destroyed
// wherever it stands.
constexpr float kBlastDoorSmashAt = 0.8f;
constexpr float kFakeShotInterval = 0.2f;
// Local to the blast camera, which starts at zero and reaches this offset and the rotation below
// as the run-up ends.
const eng::Vec3 kBlastCameraEndOffset{1.0f, -1.6f, 0.7f};
const eng::Vec3 kBlastCameraEndRotation{-10.3f, -16.9f, 4.8f};
const eng::Vec3 kPortalCharacterPlace{1.35f, 0.0f, -2.5f};
// The identity rotation; the quaternion takes w first, so the 1 is the real part.
constexpr eng::Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The obstacle's kind, read from its stored name as the definition itself reads it.
ZRObstacleType KindOf(const ZRObstacle& obstacle) {
    // A name that does not parse becomes BARREL_ROLLING. The blast door code looks only for
    // smashable doors and smashable ammo, so such an obstacle is passed over.
    return eng::ParseEnum<ZRObstacleType>(obstacle.Definition().TypeString())
        .value_or(ZRObstacleType::BARREL_ROLLING);
}

// Pause counts as going, so a routine that meets it waits for play to resume instead of ending.
bool RunGoing(const GameData& game) {
    return game.GameState == GameState::Playing || game.GameState == GameState::Pause;
}

float Unpaused(const GameData& game, float deltaTime) {
    return game.GameState != GameState::Pause ? deltaTime : 0.0f;
}

eng::Camera* CameraOf(const eng::Ref<eng::Object>& object) {
    eng::Object* o = object.Get();
    return o ? o->GetComponentInChildren<eng::Camera>(true) : nullptr;
}

// The transition overlay's colour: white with the fade as its alpha.
void SetPortalFade(RunnerSequenceObjects& objects, float alpha) {
    // Recorded before the overlay is looked up, so the stored fade is right even when there is no
    // overlay to tint.
    objects.portalFadeAlpha = alpha;
    // The falling character shows against the whiteness once the view is covered.
    if (eng::Object* character = objects.portalTransitionChar.Get())
        if (character->Parent() == objects.portalCharacterHolder.Get())
            character->SetActive(alpha >= 1.0f);
    eng::Object* overlay = objects.portalFadeOverlay.Get();
    if (overlay == nullptr)
        return;
    std::vector<eng::MeshRenderer*> meshes;
    overlay->GetComponentsInChildren(meshes, true);
    for (eng::MeshRenderer* mesh : meshes) {
        mesh->Material().tint = eng::Vec4(1.0f, 1.0f, 1.0f, alpha);
        mesh->Material().transparent = true;
    }
}

// Accepts null, so callers can pass the result of a reference's Get() without checking it.
void FireTrigger(eng::Object* object, std::string_view trigger) {
    if (object == nullptr)
        return;
    if (eng::Animator* animator = object->GetComponentInChildren<eng::Animator>(true))
        animator->SetTrigger(trigger);
}

// Pause-aware: `elapsed` grows by this frame's unpaused time. False once the run has ended.
bool TickUnpaused(const GamePlayer& player, float& elapsed) {
    const GameData& game = *player.World().game;
    if (!RunGoing(game))
        return false;
    // While paused this adds 0 but still returns true: the caller keeps yielding frames and its
    // timer stands still. A timer at 0.5 that sits through ten paused frames is still at 0.5
    // afterwards.
    elapsed += Unpaused(game, player.Time().deltaTime);
    return true;
}

// Ends the state that the portal transition begins: it sets ExitingPortal just before starting
// this wait, and the flag stays up until the wait is over.
eng::Routine PortalInvincibleRoutine(GamePlayer* player) {
    co_await eng::WaitSeconds{kPortalInvincibleSeconds};
    player->World().game->ExitingPortal = false;
    eng::Log::Info("Portal Invincibility turned off");
}

// The glide is counted only after the first short wait. If the run ends during that wait, the
// routine leaves before the totals, the daily task and the challenge are touched, and the glider
// is not opened.
eng::Routine GliderOpenRoutine(GamePlayer* player) {
    GameData& game = *player->World().game;
    for (float t = 0; t < GameConstants::WaitZeroPointOneSecond;) {
        // Yielding before the tick means the frame that started the routine is not counted, and
        // the run's state is looked at afresh after each wait.
        co_await eng::EndOfFrame{};
        if (!TickUnpaused(*player, t))
            co_return;
    }
    game.glidersUsedThisRun += 1;
    SaveData::SetTotalTimesGlided(SaveData::TotalTimesGlided() + 1);
    if (RunHooks* hooks = player->World().hooks) {
        hooks->AddDailyTaskProgress(DailyTaskType::GlideTimes, 1);
        hooks->AddChallengeProgress(ChallengeTypes::GlideTimes, 1);
    }
    if (player->playerAnim)
        player->playerAnim->OpenGlider();
    if (eng::Object* model = player->playerObject.Get())
        if (auto* board = model->GetComponentInChildren<HoverboardController>(true))
            board->Hide();
    for (float t = 0; t < GameConstants::WaitZeroPointTwoSecond;) {
        co_await eng::EndOfFrame{};
        if (!TickUnpaused(*player, t))
            co_return;
    }
    GameAudioController::PlayGliderOpen();
}

eng::Routine GliderFlightRoutine(GamePlayer* player) {
    GameData& game = *player->World().game;
    // Read once, so a change to the glider's power during the flight does not alter it. The sum
    // matches the one in OpenGlider. With MaxGlider 10, GliderPower 0.5 and BaseGlider 2 it gives
    // 10 * 0.5 + 2 = 7 seconds.
    const float duration = game.MaxGlider * game.GliderPower + game.BaseGlider;
    float flown = 0;
    player->gliderTimeRemaining = duration;
    while (flown < duration) {
        co_await eng::EndOfFrame{};
        if (!TickUnpaused(*player, flown))
            co_return;
        // The last frame usually overshoots, so this can end slightly below zero: a 7 second
        // flight with 7.01 flown leaves -0.01.
        player->gliderTimeRemaining = duration - flown;
    }
    // A runner that died in the air must stay Dead; setting Running here would bring it back. The
    // meter and the prompts below are hidden in either case.
    if (player->currentPlayerState != PlayerState::Dead) {
        player->currentPlayerState = PlayerState::Running;
        if (player->playerAnim)
            player->playerAnim->StopGlide();
    }
    if (RunHooks* hooks = player->World().hooks) {
        hooks->HideGliderMeter();
        hooks->HideTapGlider();
        hooks->HiderTiltGlider();
    }
    // Flight tiles stay on for three more unpaused seconds after the glide, and only then is the
    // flag dropped and the controller told to clear.
    for (float t = 0; t < kFlightTilesAfterGlide;) {
        co_await eng::EndOfFrame{};
        if (!TickUnpaused(*player, t))
            co_return;
    }
    game.SpawnFlightTiles = false;
    if (player->World().controller)
        player->World().controller->ClearUninitilized(true);
}

// Covers the lift alone. StartPinataBlast has already raised PinataRocketActive, so each early
// exit here has to lower it again, or the rocket would still count as active after the run ended.
eng::Routine RocketUpRoutine(GamePlayer* player) {
    GameData& game = *player->World().game;
    // Noted before the first wait, as the lean at the moment of launch decides whether the tilt is
    // straightened a frame later.
    const bool leaning = player->playerMovement && player->playerMovement->currentTilt != 0;
    float t = 0;
    co_await eng::EndOfFrame{};
    if (!TickUnpaused(*player, t)) {
        game.PinataRocketActive = false;
        co_return;
    }
    if (leaning && player->playerMovement)
        player->playerMovement->targetTilt = 0;
    // t already holds the first frame's time, so the lift lasts 1.25 unpaused seconds in all, not
    // 1.25 on top of that frame.
    while (t < kRocketLiftSeconds) {
        co_await eng::EndOfFrame{};
        if (!TickUnpaused(*player, t)) {
            game.PinataRocketActive = false;
            co_return;
        }
    }
    // The ride starts here. EndRocket, despite its name, launches the routine that times the whole
    // ride and then finishes it, so it must not be called before the lift is over.
    player->MoveRocket = true;
    player->EndRocket();
    if (player->playerMovement)
        player->playerMovement->playerJumpVelocity = kRocketLiftVelocity;
    if (player->playerAnim)
        player->playerAnim->LoopDeathRocket();
}

// Two phases share timeInDeathRocket: first the ride itself, then an ease of 1.6 seconds back to
// running. The timer is a field of the player and is set to zero at the start of each phase.
eng::Routine RocketEndRoutine(GamePlayer* player) {
    RunWorld& world = player->World();
    GameData& game = *world.game;
    // The ride's length comes from the saved upgrade level and is read once, before the ride
    // begins.
    const float ride =
        GameConstants::AtShopLevel(GameConstants::PinataRocketValue, SaveData::PinataRocketUpgradeLevel());
    player->timeInDeathRocket = 0;
    while (player->timeInDeathRocket < ride) {
        co_await eng::EndOfFrame{};
        if (!TickUnpaused(*player, player->timeInDeathRocket)) {
            // The run ended on the rocket: the ride is over for whatever follows.
            game.PinataRocketActive = false;
            co_return;
        }
    }
    // Lowered before the ease, so the rocket no longer counts as active while the runner comes
    // down. That is why the early exit in the ease has nothing to reset, unlike the one above.
    game.PinataRocketActive = false;
    player->rocketSpeed = kRocketEndSpeed;
    if (player->playerAnim)
        player->playerAnim->StopDeathRocket();
    // Without this reset the ease would start from the ride's full time and, for a ride of 1.6
    // seconds or longer, end at once.
    player->timeInDeathRocket = 0;
    while (player->timeInDeathRocket < kRocketEaseSeconds) {
        co_await eng::EndOfFrame{};
        if (!TickUnpaused(*player, player->timeInDeathRocket))
            co_return;
    }
    if (world.hooks)
        world.hooks->HideDeathRocketTilt();
    game.SpawnFlightTiles = false;
    if (world.stream)
        world.stream->CurrentSubTheme = enCellSubTheme::MainTheme;
    if (world.controller)
        world.controller->ClearUninitilized(true);
    // Replaces the upward 10 that the lift set. The state turns to Running only after this, as the
    // last step of the ride.
    if (player->playerMovement)
        player->playerMovement->playerJumpVelocity = GameConstants::PlayerFallGravity;
    player->currentPlayerState = PlayerState::Running;
}

// Runs in two scenes. A copy of the character falls in the first while the view turns white, then
// the same copy is moved to the second to land, and finally the real runner is shown again. The
// copy exists so that the runner's own model need not be moved about.
eng::Routine PortalTransitionRoutine(GamePlayer* player) {
    RunWorld& world = player->World();
    GameData& game = *world.game;
    RunnerSequenceObjects& objects = player->sequenceObjects;

    // A transition that was stopped halfway leaves its copy behind; it is destroyed here so that
    // two never stand in the scene.
    if (eng::Object* old = objects.portalTransitionChar.Get())
        old->GetScene().Destroy(*old);
    // Cleared before the fade is set, because SetPortalFade looks at this reference and would
    // otherwise reach for the copy just destroyed.
    objects.portalTransitionChar = nullptr;
    SetPortalFade(objects, 0);
    eng::SetActive(objects.portalRenderCamera, true);
    eng::SetActive(objects.portalCutsceneHolder, true);
    if (eng::Object* holder = objects.portalCharacterHolder.Get()) {
        holder->SetLocalPosition(kPortalCharacterPlace);
        holder->SetLocalScale(eng::Vec3(1.0f));
        if (const eng::Object* character = objects.characterTemplate.Get()) {
            eng::Object& copy = holder->GetScene().Instantiate(*character, holder);
            copy.SetLocalPositionAndRotation(eng::Vec3(0.0f), kNoRotation);
            copy.SetLocalScale(eng::Vec3(1.0f));
            copy.SetActive(true);
            player->AnimateCharacterModel(copy);
            // Must come before the fade call below, which hides the copy only through this
            // reference and only while its parent is the character holder.
            objects.portalTransitionChar = &copy;
            SetPortalFade(objects, 0); // out of sight until the view is covered
            FireTrigger(&copy, "PortalFalling");
        }
    }
    co_await eng::WaitSeconds{GameConstants::WaitOneSecond};

    // The view whitens over one second of game time. With frames of 0.25 the alpha goes 0.25, 0.5,
    // 0.75, 1, and the copy appears only at the last step. The break leaves without another frame
    // once full white is set.
    for (float t = 0; t < 1.0f;) {
        t += player->Time().deltaTime;
        SetPortalFade(objects, eng::Clamp01(t));
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{GameConstants::WaitZeroPointFiveSecond};

    // The flag is down for exactly one frame, so code that polls it sees the cutscene end before
    // the landing raises it again. It drops for good at the bottom of the routine.
    game.portalCutsceneActive = false;
    co_await eng::NextFrame{};

    game.portalCutsceneActive = true;
    eng::SetActive(objects.portalCutsceneHolder, false);
    eng::SetActive(objects.portalRenderCamera, false);
    eng::SetActive(player->playerObject, false);
    eng::SetActive(objects.portalEndHolder, true);
    if (eng::Object* character = objects.portalTransitionChar.Get()) {
        // Once it hangs under the end holder, SetPortalFade no longer switches the copy on or off,
        // since its parent is not the character holder any more.
        if (eng::Object* endHolder = objects.portalEndCharacterHolder.Get())
            character->SetParent(endHolder, false);
        character->SetLocalPositionAndRotation(eng::Vec3(0.0f), kNoRotation);
        character->SetLocalScale(eng::Vec3(1.0f));
        FireTrigger(character, "PortalFalling");
    }
    if (eng::Object* end = objects.portalEndHolder.Get())
        if (auto* clips = end->GetComponentInChildren<eng::ClipPlayer>(true))
            clips->Play("PortalFallToFloor");
    co_await eng::WaitSeconds{GameConstants::WaitZeroPointFiveSecond};

    FireTrigger(objects.portalTransitionChar.Get(), "Run");
    co_await eng::WaitSeconds{GameConstants::WaitZeroPointOneSecond};

    eng::SetActive(objects.portalTransitionChar, false);
    eng::SetActive(player->playerObject, true);
    if (game.inRacingPortal && player->playerAnim)
        player->playerAnim->HoverboardStart();
    // Raised before the cooldown starts, as that routine's one task is to lower it after 3
    // seconds.
    game.ExitingPortal = true;
    player->PortalInvincibleCooldown();
    eng::SetActive(objects.portalEndHolder, false);
    eng::SetActive(objects.portalRenderCamera, false);
    game.portalCutsceneActive = false;
}

// The smashable doors of the blast door's cell, destroyed as the runner comes to them, and all
// of them once it jumps through.
class BlastDoors {
public:
    // Half a lane either side of the path counts as on it; a door this near along it is reached.
    static constexpr float kHalfLane = 0.75f;
    static constexpr float kReach = 5.0f;

    // With no cell or no equipment the list stays empty. The other methods rely on this: a door in
    // the list means equipment_ is not null, so they use it unchecked.
    BlastDoors(const stCell* cell, RunnerEquipment* equipment, eng::Vec3 pathPoint, eng::Vec3 right)
        : equipment_(equipment), pathPoint_(pathPoint), right_(right) {
        if (cell == nullptr || equipment == nullptr)
            return;
        for (const auto& obstacle : cell->m_ObstacleList) {
            if (!obstacle || KindOf(*obstacle) != ZRObstacleType::SMASHABLE_DOOR)
                continue;
            // An obstacle without an object, or whose object has no destructible part, adds no
            // door.
            if (eng::Object* copy = obstacle->Object())
                if (eng::Object* door = equipment->FindDestructible(*copy))
                    doors_.emplace_back(*door);
        }
    }

    // The first door in the runner's lane, else the first door.
    eng::Object* OnPath() const {
        for (const auto& door : doors_)
            if (eng::Object* d = door.Get(); d && InLane(*d))
                return d;
        // The fallback may itself be null if the first door has gone, so the caller has to check
        // the result.
        return doors_.empty() ? nullptr : doors_.front().Get();
    }

    // Doors the runner is about to meet, where it is now: its path may cross to the centre lane.
    void DestroyReached(eng::Vec3 runner, eng::Vec3 forward) {
        for (auto& door : doors_) {
            eng::Object* d = door.Get();
            if (!d)
                continue;
            // Split into a sideways and a forward distance, both without sign, so a door just
            // passed counts as well. One 0.5 to the side and 4 ahead is destroyed; one 1.5 to the
            // side, a lane over, is left.
            const eng::Vec3 apart = d->Position() - runner;
            if (std::abs(glm::dot(apart, right_)) < kHalfLane && std::abs(glm::dot(apart, forward)) < kReach)
                Destroy(door);
        }
    }

    // Can be called every frame: a door already destroyed has an empty reference and is skipped.
    void DestroyAll() {
        for (auto& door : doors_)
            Destroy(door);
    }

private:
    bool InLane(const eng::Object& door) const {
        // Measured from the end point of the run-up, not from where the runner is now, so the
        // answer is the same throughout the cutscene.
        return std::abs(glm::dot(door.Position() - pathPoint_, right_)) < kHalfLane;
    }
    void Destroy(eng::Ref<eng::Object>& door) {
        if (eng::Object* d = door.Get())
            equipment_->DestroyDestructible(*d);
        // Emptying the reference keeps a door from being destroyed twice when a later frame finds
        // it in reach again.
        door.Reset();
    }

    // Borrowed from the player and not owned; the doors too are held as references that are looked
    // up again at each use.
    RunnerEquipment* equipment_;
    eng::Vec3 pathPoint_, right_;
    std::vector<eng::Ref<eng::Object>> doors_;
};

// Runs after control has gone back to the player: the particles and the wasInBlastCutscene flag
// outlast the cutscene by this short wait.
eng::Routine BlastDoorAfterRoutine(GamePlayer* player) {
    co_await eng::WaitSeconds{GameConstants::WaitZeroPointFiveSecond};
    if (player->Equipment)
        player->Equipment->HideBlastParticles();
    player->World().game->wasInBlastCutscene = false;
}

// Moves the model itself along a straight path fixed at the start, in two stages: a run-up that
// shoots and slows time, then a jump through the door. It takes over the camera and the time
// scale, and has to give both back at the end; if it is stopped early, ResetSpecialSequences does
// so.
eng::Routine BlastDoorRoutine(GamePlayer* player) {
    RunWorld& world = player->World();
    GameData& game = *world.game;
    eng::FrameTime& time = world.engine->time;
    RunnerSequenceObjects& objects = player->sequenceObjects;
    RunnerEquipment* equipment = player->Equipment;
    stCell* cell = game.PlayerCurrentCell;

    const eng::Vec3 forward = player->Vec3Forward();
    const float tilt = player->playerMovement ? player->playerMovement->targetTilt : 0.0f;
    // The place the runner is heading for once its tilt is done, so a lane change under way does
    // not throw the path off.
    const eng::Vec3 first =
        player->playerMovement ? player->playerMovement->PostTiltPosition() : player->Position;
    // Steers a runner in a side lane back to the middle. A negative tilt gives a shift of 1.5 to
    // the right, a positive one 1.5 to the left, and zero none.
    eng::Vec3 towardsCentre{0.0f};
    if (tilt < 0)
        towardsCentre = player->Vec3Right() * 1.5f;
    else if (tilt > 0)
        towardsCentre = player->Vec3Left() * 1.5f;
    const eng::Vec3 end = first + towardsCentre + forward * kBlastDoorApproach;

    // The blast door may be one door across the track or one per lane: every smashable door of
    // the cell goes. The sparks stand on the first door in the lane the runner is steered to.
    BlastDoors doors(cell, equipment, end, player->Vec3Right());
    if (equipment) {
        if (eng::Object* door = doors.OnPath())
            equipment->ShowBlastParticlesAt(*door);
        else
            equipment->ShowBlastParticles(eng::Vec3(0.0f));
    }

    eng::Object* camera = objects.blastDoorCamera.Get();
    if (camera) {
        camera->SetLocalPositionAndRotation(eng::Vec3(0.0f), kNoRotation);
        camera->SetActive(true);
        // The blast camera takes over the main camera's field of view, so the cut between them
        // does not change the zoom.
        if (eng::Camera* main = CameraOf(objects.mainCamera))
            if (eng::Camera* blast = CameraOf(objects.blastDoorCamera))
                blast->Settings().fieldOfView = main->Settings().fieldOfView;
    }
    if (eng::Camera* main = CameraOf(objects.mainCamera))
        main->SetEnabled(false);
    const eng::Quat endRotation = eng::EulerDegrees(kBlastCameraEndRotation);

    // Smashable ammo in the cell is cleared before the run-up, since the model is moved through
    // the cell by position alone.
    if (cell != nullptr && equipment) {
        for (const auto& obstacle : cell->m_ObstacleList) {
            if (!obstacle || KindOf(*obstacle) != ZRObstacleType::SMASHABLE_AMMO)
                continue;
            if (eng::Object* copy = obstacle->Object())
                if (eng::Object* part = equipment->FindDestructible(*copy))
                    equipment->DestroyDestructible(*part);
        }
    }
    // Zero makes the first pass of the loop fire at once.
    float fakeShotCooldown = 0;

    for (float t = 0; t < 1.0f;) {
        // Half of the frame time, so the run-up takes two seconds of game time, and longer on the
        // clock once time is slowed.
        t += time.deltaTime * 0.5f;
        eng::Object* model = player->playerObject.Get();
        if (model)
            model->SetPosition(eng::Lerp(first, end, eng::Clamp01(t)));
        if (t >= kBlastDoorSlowFrom) {
            // Maps the last quarter of the run-up onto 0 to 1. At t = 0.875, k is 0.125 * 4 = 0.5:
            // the time scale is 0.75 and the camera is halfway through its swing. At t = 1 the
            // game runs at half speed.
            const float k = eng::Clamp01((t - kBlastDoorSlowFrom) * 4.0f);
            time.timeScale = 1.0f - 0.5f * k;
            if (camera) {
                camera->SetLocalRotation(glm::slerp(kNoRotation, endRotation, k));
                camera->SetLocalPosition(eng::Lerp(eng::Vec3(0.0f), kBlastCameraEndOffset, k));
            }
        }
        // Checked after the model has moved, so a door is judged by this frame's position.
        if (model)
            doors.DestroyReached(model->Position(), forward);
        // Counted in unscaled time, so the shots keep their pace of one every 0.2 seconds while
        // the game slows down.
        fakeShotCooldown -= time.unscaledDeltaTime;
        if (fakeShotCooldown <= 0) {
            if (equipment && model) {
                eng::Random& random = *world.random;
                const eng::Vec3 aim{random.Range(-0.1f, 0.1f), random.Range(-0.1f, 0.1f), 0.0f};
                equipment->FakeShoot(model->Position(), forward + aim);
                equipment->EnableSpark();
            }
            fakeShotCooldown = kFakeShotInterval;
        }
        if (equipment)
            equipment->UpdateGun();
        // Leaves in the same frame that reached the end; the model already stands exactly on it
        // because the progress is clamped to 1.
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }

    // The path has already brought the runner to the middle, so any tilt kept from the start would
    // no longer match where it stands.
    if (player->playerMovement)
        player->playerMovement->targetTilt = player->playerMovement->currentTilt = 0;
    if (player->playerAnim)
        player->playerAnim->PlayBlastDoorJump();
    const eng::Vec3 jumpStart = end;
    const eng::Vec3 jumpEnd = jumpStart + forward * kBlastDoorJump;
    for (float t = 0; t < 1.0f;) {
        // The wait comes first here, because this frame's time was already spent on the last step
        // of the run-up.
        co_await eng::NextFrame{};
        // Uses unscaled time: the time scale is still one half, and the jump is to last two real
        // seconds regardless.
        t += time.unscaledDeltaTime * 0.5f;
        // From 1.6 seconds in, 7.998 units into the jump, the doors out of the runner's reach go
        // too.
        if (t >= kBlastDoorSmashAt)
            doors.DestroyAll();
        if (eng::Object* model = player->playerObject.Get()) {
            model->SetPosition(eng::Lerp(jumpStart, jumpEnd, eng::Clamp01(t)));
            // The shared position follows the model through the jump, so the game finds the runner
            // where the cutscene leaves it.
            game.PlayerPosition = model->Position();
            doors.DestroyReached(game.PlayerPosition, forward);
        }
        if (equipment)
            equipment->UpdateGun();
    }

    eng::SetActive(objects.blastDoorCamera, false);
    if (eng::Camera* main = CameraOf(objects.mainCamera))
        main->SetEnabled(true);
    player->PlayerTimer = 1;
    // Restored before the follow-up routine starts, whose wait is in game time and would take
    // twice as long at half speed.
    time.timeScale = 1;
    game.inBlastDoorCutscene = false;
    game.wasInBlastCutscene = true;
    player->sequenceRoutines.blastDoorAfter = player->StartRoutine(BlastDoorAfterRoutine(player));
}

} // namespace

void GamePlayer::PlayBlastDoorCutscene() {
    // A cutscene still running is stopped first; two of them would both move the model and set the
    // time scale.
    StopRoutine(sequenceRoutines.blastDoor);
    sequenceRoutines.blastDoor = StartRoutine(BlastDoorRoutine(this));
}

void GamePlayer::PlayPortalTransition() {
    StopRoutine(sequenceRoutines.portal);
    sequenceRoutines.portal = StartRoutine(PortalTransitionRoutine(this));
}

void GamePlayer::PortalInvincibleCooldown() {
    sequenceRoutines.portalInvincible = StartRoutine(PortalInvincibleRoutine(this));
}

void GamePlayer::OpenGlider() {
    // Set now so that the full time can be read before the flight routine starts counting it down.
    gliderTimeRemaining = world_.game->BaseGlider + world_.game->GliderPower * world_.game->MaxGlider;
    eng::Log::Info("GliderTime remaining = {}", gliderTimeRemaining);
    sequenceRoutines.gliderOpen = StartRoutine(GliderOpenRoutine(this));
}

// Does not stop the flight at once: it starts the routine that times the whole glide and returns
// the runner to Running when the time is up.
void GamePlayer::StopFlying() {
    sequenceRoutines.gliderFlight = StartRoutine(GliderFlightRoutine(this));
}

void GamePlayer::StartPinataBlast() {
    if (!playerMovement || !playerAnim)
        return;
    // Cleared even when the check below finds the rocket already on and nothing else happens.
    playerMovement->playerSlide = 0;
    if (!playerMovement->CheckDeathRocket(currentPlayerState, *playerAnim))
        return; // the rocket is already on
    GameData& game = *world_.game;
    // Both flags go up before the lift routine starts, as that routine and the ride after it are
    // what lower them.
    game.PinataRocketActive = true;
    game.SpawnFlightTiles = true;
    StartRocketUp();
    stCell* cell = game.PlayerCurrentCell;
    if (cell != nullptr)
        cell->RemoveObstacles();
    if (Equipment)
        Equipment->PlayRocketSmoke();
    // Leaves the army base theme for the current cell's own before the controller rebuilds below,
    // so the rebuild starts from the new theme.
    if (cell != nullptr && world_.stream && world_.stream->CurrentTheme == enCellTheme::ArmyBase)
        world_.stream->CurrentTheme = cell->CellTheme;
    if (world_.controller)
        world_.controller->DestroyAndCreate(false);
}

void GamePlayer::StartRocketUp() {
    if (world_.hooks)
        world_.hooks->ShowDeathRocketTilt();
    // Held false through the lift; the lift routine sets it when the ride begins. The speed starts
    // at 4 and drops to 0.1 when the ride ends.
    MoveRocket = false;
    rocketSpeed = kRocketStartSpeed;
    GameAudioController::PlayPinataRocketStart();
    startSpawningCoinStream = true;
    sequenceRoutines.rocketUp = StartRoutine(RocketUpRoutine(this));
}

void GamePlayer::EndRocket() {
    sequenceRoutines.rocketEnd = StartRoutine(RocketEndRoutine(this));
}

void GamePlayer::OpenParachute() {
    // Calling this again while the parachute is open does nothing, so the opening animation is not
    // restarted. CloseParachute guards itself the same way.
    if (parachuteOpen)
        return;
    parachuteOpen = true;
    if (playerAnim)
        playerAnim->OpenParachute();
}

void GamePlayer::CloseParachute() {
    if (!parachuteOpen)
        return;
    parachuteOpen = false;
    if (playerAnim)
        playerAnim->CloseParachute();
}

// Puts back by hand what the routines would have restored had they finished. They are stopped
// first, so that none can wake later and write over the reset state.
void GamePlayer::ResetSpecialSequences() {
    for (eng::RoutineHandle* handle :
         {&sequenceRoutines.blastDoor, &sequenceRoutines.blastDoorAfter, &sequenceRoutines.portal,
          &sequenceRoutines.portalInvincible, &sequenceRoutines.gliderOpen, &sequenceRoutines.gliderFlight,
          &sequenceRoutines.rocketUp, &sequenceRoutines.rocketEnd, &sequenceRoutines.burst}) {
        StopRoutine(*handle);
        *handle = {};
    }
    GameData& game = *world_.game;
    // A blast door left in its slow motion would keep the game at half speed and the runner
    // frozen; a rocket or portal would keep the chooser and the collisions in their modes.
    world_.engine->time.timeScale = 1;
    game.inBlastDoorCutscene = game.wasInBlastCutscene = false;
    game.portalCutsceneActive = game.ExitingPortal = false;
    game.PinataRocketActive = false;
    eng::SetActive(sequenceObjects.blastDoorCamera, false);
    if (eng::Camera* main = CameraOf(sequenceObjects.mainCamera))
        main->SetEnabled(true);
    if (eng::Object* old = sequenceObjects.portalTransitionChar.Get())
        old->GetScene().Destroy(*old);
    // Emptied before the fade is cleared, for the same reason as at the start of the portal
    // transition.
    sequenceObjects.portalTransitionChar = nullptr;
    SetPortalFade(sequenceObjects, 0);
    eng::SetActive(sequenceObjects.portalCutsceneHolder, false);
    eng::SetActive(sequenceObjects.portalEndHolder, false);
    eng::SetActive(sequenceObjects.portalRenderCamera, false);
    // The follow-up routine that hides these may have just been stopped, so it is done here.
    if (Equipment)
        Equipment->HideBlastParticles();
    MoveRocket = false;
    isAutoShooting = false;
    timeInDeathRocket = 0;
    gliderTimeRemaining = 0;
    if (boostHelicopter)
        boostHelicopter->OnStart();
}

} // namespace fq
