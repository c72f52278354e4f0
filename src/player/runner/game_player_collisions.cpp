// The runner's collisions: the sweep of its physics step, the front and side checks, what each
// tag does, the stumble, the shield, the pipe, the kill and the death that follows.

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "player/animation/player_animation.h"
#include "player/boost/boost_helicopter.h"
#include "player/combat/boss_end_sequence.h"
#include "player/combat/boss_fight_manager.h"
#include "player/combat/destructible_object.h"
#include "player/combat/enemy.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/equipment/stun_stars_controller.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/obstacles/obstacle_override.h"
#include "run/obstacles/smash_obstacle.h"
#include "run/obstacles/wf_dynamic_obstacle_switch.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/portal.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace fq {

namespace {

// Sizes are compared first because std::equal reads as many characters of b as a has, so a shorter
// b would be read past its end. The casts keep tolower defined for characters with a negative
// value.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The object met stands for its model: its parent, unless it is the model itself, kept under the
// pool's holder.
eng::Object* ParentOrSelf(eng::Object* object) {
    // The object must not be null, since it is used at once; both callers test that before they
    // get here.
    eng::Object* parent = object->Parent();
    if (parent == nullptr || parent->GetComponent<WFPoolingManager>() != nullptr)
        return object;
    return parent;
}

// An exact comparison will do: zero is assigned as the mark for "no previous position", not
// computed.
bool IsZero(eng::Vec3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

} // namespace

// --- The sweep.

void GamePlayer::UpdateCollisions() {
    if (!playerObject)
        return;
    // The step is swept from previousPositionForCoinCalc to the model's present place. On a
    // restart both ends are made equal, so the sweep has no length, and previousPlayerPos goes to
    // zero, which makes ForwardCheck begin at the sample itself.
    collision.playerNewPosition = playerObject->Position();
    if (collision.restartSweep) {
        // The track was rebuilt under the runner: nothing lies between its old place and this one.
        collision.restartSweep = false;
        collision.previousPositionForCoinCalc = collision.playerNewPosition;
        collision.previousPlayerPos = eng::Vec3(0.0f);
    }
    const eng::Vec3 start = collision.previousPositionForCoinCalc;
    const eng::Vec3 end = collision.playerNewPosition;

    // One sample for about each 0.016 s of the frame, so a slow frame doesn't step over an
    // obstacle. A frame of 0.05 s gives 3.125, rounded to 3, and samples at 0, 0.33 and 0.67 of
    // the way. Below 0.008 s the count rounds to 0; the increment is then 1, which leaves a single
    // sample at the start and avoids a division by zero.
    const int samples = static_cast<int>(std::lround(FrameDelta() / 0.016f));
    const float increment = samples > 0 ? 1.0f / static_cast<float>(samples) : 1.0f;
    for (float s = 0; s < 1; s += increment) {
        const eng::Vec3 sample = eng::Lerp(start, end, eng::Clamp01(s));
        collision.playerPosition = sample;
        // A sample with no ground under the runner is skipped without moving previousPlayerPos, so
        // the next forward check reaches back over the gap.
        if (!playerMovement || !playerMovement->groundRayCast.collider)
            continue;
        const eng::Object* ground = playerMovement->groundRayCast.object;
        // On a ramp nothing ahead is checked, but the position is still recorded. Otherwise the
        // first check after the ramp would cast its ray from before it and could meet the ramp
        // itself.
        if (ground && ground->CompareTag("Ramp")) {
            collision.lastFrameWasRamp = true;
            collision.previousPlayerPos = sample;
            continue;
        }
        // The first sample off the ramp only sets a fresh starting point; forward checks resume
        // with the next one.
        if (collision.lastFrameWasRamp) {
            collision.lastFrameWasRamp = false;
            collision.previousPlayerPos = sample;
        } else {
            ForwardCheck(sample);
        }
        CalculateCameraDuck(sample);
        if (currentPlayerState == PlayerState::Dead || Game().GameState != GameState::Playing)
            break; // the runner died at this sample; the rest of the sweep has nothing to meet
    }
    UpdateDistance();
}

void GamePlayer::ForwardCheck(eng::Vec3 p) {
    GameData& game = Game();
    collision.checkingFrontTransform = false;
    // In these states the runner meets nothing ahead. The previous position still moves along, so
    // the first check afterwards covers one sample and not the whole ride.
    if (currentPlayerState == PlayerState::PinataRocket || currentPlayerState == PlayerState::Boosting ||
        currentPlayerState == PlayerState::BoostHelicopterStart || game.ExitingPortal ||
        (boostHelicopter && boostHelicopter->EndingChopper())) {
        collision.previousPlayerPos = p;
        return;
    }
    // While the jump is still going up, both ends of the ray are raised by 0.25, so low obstacles
    // pass beneath it. Raising both leaves the distance between them unchanged.
    const bool rising = playerMovement && playerMovement->playerJumpVelocity > 0;
    const eng::Vec3 lift(0.0f, rising ? 0.25f : 0.0f, 0.0f);
    const bool sliding = playerMovement && playerMovement->playerSlide > 0;
    const eng::LayerMask mask = sliding ? kSlidingMask : kStandingMask;
    canHarm = true;
    // With no previous position the ray starts and ends at the same place. The travelled distance
    // is then 0, and a hit counts only through the 0.2 limit.
    if (IsZero(collision.previousPlayerPos))
        collision.previousPlayerPos = p;
    const eng::Vec3 previous = collision.previousPlayerPos + lift;
    const eng::Vec3 point = p + lift;

    // A lane change under way probes the side it moves to, a little ahead along the running
    // direction: a hit there means the obstacle is in the lane being entered.
    collision.hitBoth = true;
    // With currentTilt 0 and targetTilt 1.5 the difference is well over 0.15, so the probe runs.
    // If it finds nothing, hitBoth is false and whatever is met ahead costs a stumble instead of
    // going on to the kill. Near the end of the lane change the probe stops and hitBoth stays
    // true.
    if (playerMovement && std::fabs(playerMovement->currentTilt - playerMovement->targetTilt) > 0.15f) {
        collision.hitBoth =
            world_.controller && world_.controller->CheckIfCollides(LaneChangeProbePoint(point)) != nullptr;
    }

    bool handled = false;
    // The controller's own test has priority; the physics ray is cast only when that test finds
    // nothing.
    if (eng::Object* met =
            world_.controller ? world_.controller->CheckIfCollides(point + PlayerRayOffset()) : nullptr) {
        CheckFrontRayTran(met);
        collision.checkingFrontTransform = handled = true;
    } else if (eng::PhysicsWorld* physics = Physics()) {
        const eng::Vec3 from = previous + PlayerRayOffset();
        const eng::Vec3 to = point + PlayerRayOffset();
        const float travelled = glm::distance(from, to);
        eng::RaycastHit hit;
        // The ray looks 10 units ahead, but a hit counts only if it is closer than 0.2 or lies
        // within the stretch just run. After a straight move of 0.5, a hit 0.8 from the start is
        // 0.3 from the end and counts; one at 1.2 is 0.7 from the end and does not.
        if (physics->Raycast(from, Vec3Forward(), 10, mask, eng::TriggerInteraction::Collide, &hit) &&
            (hit.distance < 0.2f || glm::distance(hit.point, to) < travelled) && hit.object) {
            collision.frontRayTran = hit.object;
            CheckFrontRayTran(hit.object);
            collision.checkingFrontTransform = handled = true;
        }
        // A sliding runner casts again with the standing mask, just to find a pipe. The tag is
        // read from the model, while the collider comes from the object hit, because CheckPipe
        // needs its bounds. This doesn't count as handled, so the slow pad is still cleared below.
        if (sliding &&
            physics->Raycast(from, Vec3Forward(), 10, kStandingMask, eng::TriggerInteraction::Collide,
                             &hit) &&
            (hit.distance < 0.1f || glm::distance(hit.point, to) < travelled) && hit.object &&
            EqualsIgnoreCase(ParentOrSelf(hit.object)->Tag(), "Pipe")) {
            InPipe = true;
            collision.pipeCollider = hit.object->GetComponent<eng::BoxCollider>();
        }
    }
    // Moved on only after the checks: ShouldDieForReals, called from within them, casts from the
    // old value.
    collision.previousPlayerPos = p;
    if (!handled)
        game.SetIsOnSlowPad(false);
}

eng::Vec3 GamePlayer::LaneChangeProbePoint(eng::Vec3 sample) const {
    return sample + (movingLeft ? PlayerRayOffsetLeft() : PlayerRayOffsetRight()) + Vec3Forward() * 0.9f;
}

// --- What the runner met.

void GamePlayer::CheckFrontRayTran(eng::Object* object) {
    // Emptied before any early return, so a later kill can't be given an obstacle from an earlier
    // hit. The enemy branch leaves it empty, and KillPlayer then receives null.
    hitObject.Reset();
    GameData& game = Game();
    if (!object || game.IsInvincible)
        return;
    if (TutorialIgnoresObstacle(object))
        return;
    const std::string tag = object->Tag();
    // Set from every object that gets this far, so meeting anything but a slow pad also ends the
    // slowing.
    game.SetIsOnSlowPad(tag == "SlowPads");
    bool forceHarm = false;
    int stumbleTime = 1;

    if (tag == "Portal") {
        // Harmless; the portal of the volume (on it, above it or beside it in its model) takes
        // the runner into its section or out of it, once however many samples meet it.
        Portal* portal = object->GetComponentInParent<Portal>();
        if (portal == nullptr && object->Parent() != nullptr)
            portal = object->Parent()->GetComponentInChildren<Portal>(true);
        if (portal != nullptr && !portal->passed) {
            portal->passed = true;
            portal->OnEnterPortal();
        }
        return;
    }
    if (tag == "HarmlessObstacle" || tag == "Projectile" || tag == "Grind")
        return;
    if (tag == "DestructibleObject") {
        // One point of damage per meeting. If that destroys the part the runner goes through; if
        // not, forceHarm makes the later kill skip the second look of ShouldDieForReals. A hit
        // with hitBoth false still ends in a stumble.
        if (DestructibleObject* part = object->GetComponentInParent<DestructibleObject>()) {
            if (!part->IsDestroyed())
                part->DealDamage(1);
            if (part->IsDestroyed())
                return;
            forceHarm = true;
        }
        // Without its part it is an ordinary obstacle.
    } else if (tag == "Enemy") {
        Enemy* enemy = object->GetComponent<Enemy>();
        if (!enemy)
            return;
        if (!enemy->isDead) {
            const stCell* cell = CurrentCell();
            const bool junction = cell && (cell->CellType == enCellType::Junction ||
                                           cell->CellType == enCellType::Junction_Turn_Left ||
                                           cell->CellType == enCellType::Junction_Turn_Right);
            // On the three junction cell types the blow does 10 damage instead of 1. The counter
            // below counts blows, not kills, so an enemy that survives can add to it more than
            // once.
            enemy->Damage(EnemyDamagedType::Melee, junction ? 10 : 1);
            game.enemiesHitThisRun += 1;
        }
        if (playerAnim)
            playerAnim->HitEnemy();
        if (enemy->isDead) {
            if (game.inShootingPortal)
                game.SetCurrentShootingModeKills(game.CurrentShootingModeKills() + 1);
            return;
        }
        // The first blow against a surviving enemy costs a stumble of 5, which UpdateStumble runs
        // down in 2.5 seconds. Another such meeting while any stumble is still running sets
        // hitBoth, and the hit goes on to the checks that can kill.
        if (stumble > 0) {
            collision.hitBoth = true;
        } else {
            collision.hitBoth = false;
            stumbleTime = 5;
        }
        CheckFrontRayTranFinal(object, forceHarm, stumbleTime);
        return;
    }
    if (tag == "BoostPads") {
        const float now = GameTime();
        // Several samples, and several frames, can meet the same pad. The half second between uses
        // keeps the sound, the XP and the boost to one of each.
        if (now - lastBoostpadTime_ > 0.5f) {
            GameAudioController::PlayHoverboardPickup();
            lastBoostpadTime_ = now;
            // The XP is cut to a whole number: a board modifier of 1.5 earns 15 outside a portal
            // and 3 inside one.
            if (world_.xp)
                world_.xp->AddXP(static_cast<int>(game.currentBoardXpMod * (game.isInPortal ? 2.0f : 10.0f)),
                                 "Used Boost Pad", object->Position());
            // On a hill, on a mega ramp or in flight the pad still gives XP and the board, but
            // leaves the boost time alone.
            if (currentPlayerState != PlayerState::OnHill && currentPlayerState != PlayerState::MegaRamp &&
                currentPlayerState != PlayerState::Flying)
                game.boostPadTimeLeft = game.inRacingPortal ? game.boostPadDuration : 3.0f;
            if (HoverboardController* board = HoverboardControl.Get()) {
                board->EnableBoost();
                if (!board->IsShowing()) {
                    if (playerAnim)
                        playerAnim->HoverboardStart();
                    board->Show();
                }
            }
            Hooks().TapGlider(currentPlayerState);
        }
        return;
    }
    if (tag == "Pipe") {
        InPipe = true;
        collision.pipeCollider = object->GetComponent<eng::BoxCollider>();
        return;
    }
    if (tag == "SlowPads") {
        if (HoverboardController* board = HoverboardControl.Get())
            board->DisableBoost();
        return;
    }
    if (tag == "DynamicObstacleSwitch") {
        if (auto* obstacleSwitch = object->GetComponentInParent<WFDynamicObstacleSwitch>())
            obstacleSwitch->Trigger();
        return;
    }
    if (tag == "Spring") {
        // canSpring is cleared at once, so the next samples on the same spring don't apply the
        // jump force again.
        if (canSpring && playerMovement) {
            GameAudioController::PlaySpring();
            ApplyJumpForce(false, 2);
            canSpring = false;
            StartRoutine(SpringReset(this));
        }
        return;
    }

    // An obstacle.
    if (!collision.hitBoth) {
        CheckFrontRayTranFinal(object, forceHarm, stumbleTime);
        return;
    }
    // Both values go back to their defaults on each hit; otherwise an override from an earlier
    // obstacle would decide this one's animation and sound.
    deathAnim = ZRObstacleDefinition::AnimationType::DEFAULT;
    hitObject = ParentOrSelf(object);
    obsHitSound = ZRObstacleDefinition::HitSound::DEFAULT;
    if (eng::Object* met = hitObject.Get()) {
        if (SmashObstacle* smash = met->GetComponent<SmashObstacle>())
            smash->OnHit(true);
        // Our models keep their parts on the volume's own node rather than on its parent.
        const ObstacleOverride* override = met->GetComponent<ObstacleOverride>();
        if (override == nullptr && object != nullptr)
            override = object->GetComponent<ObstacleOverride>();
        if (override != nullptr) {
            deathAnim = override->animationToPlay;
            obsHitSound = override->hitSoundToPlay;
        }
    }
    // The two enums are matched by number alone, so a value added to one needs the same place in
    // the other.
    GameAudioController::PlayObstacleHit(static_cast<HitSound>(static_cast<int>(obsHitSound)));
    CheckFrontRayTranFinal(object, forceHarm, stumbleTime);
}

void GamePlayer::CheckFrontRayTranFinal(eng::Object* object, bool forceHarm, int stumbleTime) {
    GameData& game = Game();
    // The order decides the outcome: a side miss stumbles before anything else is asked, a hill
    // costs glider power, invincibility and flight tiles ignore the hit, and the portals take the
    // obstacle away. Only what passes all of these can reach KillPlayer.
    if (!collision.hitBoth) {
        Stumble(false, true, stumbleTime);
        return;
    }
    if (currentPlayerState == PlayerState::OnHill) {
        // Each hit takes a sixth, so a glider power of 1 is used up by six hits.
        game.GliderPower -= 1.0f / 6.0f;
        if (Equipment)
            Equipment->PlayRocketSmoke();
        Vibrate();
        return;
    }
    if (game.IsInvincible || game.SpawnFlightTiles)
        return;
    if (game.inRacingPortal) {
        Vibrate();
        game.portalCrashedTimeLeft = game.currentBoardRecoveryTime;
        // The runner keeps going in this portal, so the obstacle has to vanish or the next sample
        // would meet it again.
        RemoveHitObstacle(object);
        return;
    }
    if (game.inShootingPortal) {
        Vibrate();
        Stumble(false, true, stumbleTime);
        RemoveHitObstacle(object);
        return;
    }
    if (!forceHarm && !ShouldDieForReals())
        return;
    Vibrate();
    KillPlayer(false, hitObject.Get(), false);
}

void GamePlayer::RemoveHitObstacle(eng::Object* object) {
    if (!object)
        return;
    // A puff of smoke where the obstacle vanishes.
    if (Equipment)
        Equipment->PlayRocketSmoke();
    // The whole model is switched off, not just the part that was hit. When the parent is the
    // pool's holder only the object itself is, since hiding the holder would hide everything kept
    // under it.
    eng::Object* parent = object->Parent();
    if (parent && !parent->GetComponent<WFPoolingManager>())
        parent->SetActive(false);
    else
        object->SetActive(false);
}

void GamePlayer::Vibrate() {
    if (SaveData::VibrationsEnabled())
        Hooks().Vibrate(1, 100);
}

bool GamePlayer::ShouldDieForReals() {
    eng::PhysicsWorld* physics = Physics();
    if (!physics)
        return false;
    // A second look before the kill: a ray of 3 units over all layers, from the previous sample
    // and at the secondary offset. It confirms the death only if it meets something and none of
    // the hits is a ramp, so a ramp's front edge doesn't kill.
    const bool rising = playerMovement && playerMovement->playerJumpVelocity > 0;
    const eng::Vec3 from = collision.previousPlayerPos + PlayerRayOffsetSecondary() +
                           eng::Vec3(0.0f, rising ? 0.25f : 0.0f, 0.0f);
    const std::vector<eng::RaycastHit> hits =
        physics->RaycastAll(from, Vec3Forward(), 3, eng::kAllLayers, eng::TriggerInteraction::Collide);
    if (hits.empty())
        return false;
    for (const eng::RaycastHit& hit : hits)
        if (hit.object && hit.object->CompareTag("Ramp"))
            return false;
    return true;
}

// --- Side checks.

void GamePlayer::CheckSides() {
    eng::PhysicsWorld* physics = Physics();
    if (ShouldCheckSides && physics && playerMovement) {
        const eng::Vec3 side = movingLeft ? Vec3Left() : Vec3Right();
        const eng::Vec3 at = Game().PlayerPosition;
        eng::RaycastHit hit;
        // The second ray, from another offset, is cast only when the first meets nothing at all. A
        // first hit that is too far away is not tried again.
        bool met = physics->Raycast(at + PlayerRayOffsetSide(), side, 10, kSideMask,
                                    eng::TriggerInteraction::Collide, &hit);
        if (!met)
            met = physics->Raycast(at + PlayerRayOffsetSide2(), side, 10, kSideMask,
                                   eng::TriggerInteraction::Collide, &hit);
        if (met && hit.distance < 0.2f && hit.object && !hit.object->CompareTag("Enemy") &&
            !hit.object->CompareTag("BoostPads") && !hit.object->CompareTag("SlowPads")) {
            // The push is opposite to the move: a targetTilt of -1.5 while moving left goes back
            // to 0. Clearing ShouldCheckSides below limits this to one push until something sets
            // it again.
            playerMovement->targetTilt += movingLeft ? 1.5f : -1.5f;
            Stumble(false, true, 1);
            ShouldCheckSides = false;
        }
    }
    UpdateShadow();
}

// --- Stumble.

void GamePlayer::Stumble(bool /*leftOrRight*/, bool playAnim, int stumbleTime) {
    // A new stumble replaces the one under way instead of adding to it. The first parameter has no
    // effect.
    stumbleRot = 0;
    if (StunStarsController* stars = StunControl.Get())
        stars->ShowStars(1);
    if (playAnim && playerAnim)
        playerAnim->Stumble();
    stumble = static_cast<float>(stumbleTime);
}

void GamePlayer::UpdateStumble() {
    if (stumble <= 0)
        return;
    const float delta = FrameDelta();
    // The value falls by 2 a second, so a stumble of 1 lasts half a second and one of 5 lasts 2.5.
    // Its size also bounds the camera shake: at 5 the random value is cut to between -1 and 1, and
    // below 1 the shake fades with it.
    stumble = std::max(0.0f, stumble - delta * 2);
    const float r = world_.random ? std::clamp(world_.random->Range(-stumble, stumble), -1.0f, 1.0f) : 0.0f;
    stumbleRot = (r - stumbleRot) * eng::Clamp01(delta * 15);
    if (mainCam)
        mainCam->Rotate(eng::Vec3(0.0f, stumbleRot, 0.0f), true);
}

// --- Pipes.

void GamePlayer::CheckPipe(eng::Vec3 point) {
    // This only ever clears InPipe; the front checks set it. The point is tested 0.1 ahead, so the
    // pipe ends just before the runner leaves it, and a collider that has gone counts as having
    // left.
    eng::BoxCollider* pipe = collision.pipeCollider.Get();
    if (!pipe || !pipe->GetBounds().Contains(point + Vec3Forward() * 0.1f))
        InPipe = false;
}

// --- Shield.

void GamePlayer::ShowShield() {
    GameData& game = Game();
    // A second pickup sets the full time again and does not add to what is left.
    game.ShieldTimeRemaining = game.currentCharShieldTime;
    if (playerShieldObject)
        playerShieldObject->SetActive(true);
    GameAudioController::PlayShieldPickup();
}

void GamePlayer::HideShield() {
    Game().ShieldTimeRemaining = 0;
    if (playerShieldObject)
        playerShieldObject->SetActive(false);
}

void GamePlayer::UpdateShield(float step) {
    GameData& game = Game();
    if (game.ShieldTimeRemaining <= 0)
        return;
    game.ShieldTimeRemaining -= step;
    // HideShield also writes 0, which removes any overshoot: 0.01 left and a step of 0.02 would
    // otherwise stay at -0.01.
    if (game.ShieldTimeRemaining <= 0)
        HideShield();
}

// --- The kill.

void GamePlayer::KillPlayer(bool forceDeath, eng::Object* hit, bool instantKill) {
    // Logged before the tests below, so refused kills appear in the log as well.
    if (!hit)
        eng::Log::Info("KILL PLAYER. ObjectHit = NULL");
    else
        eng::Log::Info("KILL PLAYER. ObjectHit = Tag:[" + hit->Tag() + "], Name:[" + hit->Name() + "]");
    GameData& game = Game();

    // A runner already dying (or dead) is not killed again: a second hit in the same sweep, a
    // landing in water after a crash or a quit during the death would otherwise start a second
    // death, count the distance twice and end the run twice.
    if (collision.deathHandled && !forceDeath)
        return;
    // While the boss's end sequence is active even a forced death is refused.
    if (const BossFightManager* boss = world_.boss)
        if (const BossEndSequence* sequence = boss->endSequence.Get(); sequence && sequence->SequenceActive)
            return;
    HideTrail();

    // The shield takes any hit but water, a "Wall" and a quit, which always end the run.
    const bool shieldable = !forceDeath && !instantKill && !(hit && hit->CompareTag("Wall"));
    if (shieldable && game.ShieldTimeRemaining > 0) {
        // The slide ends and the cell's obstacles go, so the hit that was just absorbed isn't met
        // again at the next sample.
        if (playerMovement)
            playerMovement->playerSlide = 0;
        if (stCell* cell = CurrentCell())
            cell->RemoveObstacles();
        if (Equipment)
            Equipment->PlayRocketSmoke();
        if (TutorialComplete()) {
            if (stCell* cell = CurrentCell()) {
                const std::string current =
                    world_.stream ? EnumNamesOf(enCellTheme{}).NameOrNumber(world_.stream->CurrentTheme) : "";
                eng::Log::Info("ShieldSave:: currTheme = {0}, currCellTheme = {1}", current,
                               EnumNamesOf(enCellTheme{}).NameOrNumber(cell->CellTheme));
                // The stream takes the theme of the runner's cell before the rebuild, so
                // DestroyAndCreate starts with the theme the runner is standing in.
                if (world_.stream)
                    world_.stream->CurrentTheme = cell->CellTheme;
            }
            if (world_.controller)
                world_.controller->DestroyAndCreate(true);
        }
        if (playerAnim)
            playerAnim->HitEnemy();
        // One hit uses up the shield, however much time it had left.
        HideShield();
        Stumble(false, false, 1);
        return;
    }

    // Read before the flag is set: a forced death during an ordinary one must not add the distance
    // again.
    const bool alreadyDying = collision.deathHandled;
    collision.deathHandled = true;
    // The part of the current cell already run counts in whole units: a timer of 0.5 gives 12.5,
    // cut to 12.
    if (!alreadyDying)
        AddDistanceToRun(static_cast<float>(static_cast<int>(PlayerTimer * 25)));
    if (forceDeath) {
        // The running death is stopped first, or it would later open a menu for a run that has
        // already been ended.
        StopRoutine(deathRoutine_);
        deathRoutine_ = {};
        ResetPlayerData();
        CleanupPlayerObjects();
        // Written again after the reset calls, so the death still counts as handled once they are
        // done. The cleanup also empties StunControl, so a forced death shows no stars below.
        collision.deathHandled = true;
        if (boostHelicopter)
            boostHelicopter->StopAll();
    } else {
        deathRoutine_ = StartRoutine(PlayDeathAnimation(this));
    }
    if (StunStarsController* stars = StunControl.Get())
        stars->ShowStars(5);
}

eng::Routine GamePlayer::PlayDeathAnimation(GamePlayer* self) {
    if (self->playerShadow)
        self->playerShadow->SetActive(false);
    // UpdateCollisions tests for this state to end its sweep.
    self->currentPlayerState = PlayerState::Dead;
    if (self->playerAnim)
        self->playerAnim->PlayDeathAnim(self->deathAnim);
    if (self->world_.controller)
        self->world_.controller->StopObstacleMovement();

    float waited = 0;
    // Only frames outside the pause count towards the 1.6 seconds. After each wait RoutineMayRun
    // is asked before anything of the runner is touched.
    while (waited < 1.6f) {
        co_await eng::NextFrame{};
        if (!self->RoutineMayRun())
            co_return;
        if (self->Game().GameState != GameState::Pause)
            waited += self->FrameDelta();
    }

    GameData& game = self->Game();
    // An active resurrection revives the runner without asking, and the cell is marked as having
    // used one.
    if (game.IsResurrectionActive || game.IsSuperResurrectionActive) {
        if (stCell* cell = self->CurrentCell())
            cell->RezUsedOnCell = true;
        self->OnMenuResurrect();
        co_return;
    }
    if (self->world_.controller)
        self->world_.controller->StopObstacleSounds();
    if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Run2CapXP)
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::ReviveTutorial);
    // A best score beaten during a trial goes to the death menu without the offer to revive. The
    // flag tested below keeps that menu from being opened twice.
    const bool beatBestInTrial = game.TrialActive && game.ScoreThisRun > SaveData::BestScore();
    if (SaveData::OnboardingStageInt() > 6 && !beatBestInTrial)
        self->OpenResurrectionPrompt();
    else if (!self->alreadySentToDeathMenu)
        self->SendToDeathMenu();
}

} // namespace fq
