#include "player/bot/run_bot.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/object.h"
#include "player/combat/auto_shooter.h"
#include "player/combat/boss.h"
#include "player/combat/boss_fight_manager.h"
#include "player/combat/enemy.h"
#include "player/combat/enemy_crosshair_manager.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/coins/coin.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/cell_kinds.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

constexpr eng::LayerMask kStandingMask = GamePlayer::kStandingMask;
constexpr eng::LayerMask kSlidingMask = GamePlayer::kSlidingMask;
constexpr std::array<float, 3> kLanes = {-1.5f, 0.0f, 1.5f};

// Heights above the feet of the rays: the runner's own front ray, and one a jump carries clear.
constexpr float kFootRay = 0.1f;
constexpr float kJumpClear = 1.0f;
// How far behind the foot of a ramp the thing it carries the runner onto may stand, in world
// units: the ramps are 6 long.
constexpr float kRampReach = 7.0f;
// The length of a boost or slow pad, in world units.
constexpr float kPadLength = 2.6f;

// What the runner passes through, rides on or answers without harm. A robot falls to a bump only
// when one blow finishes it: a sturdier one stumbles the runner and is to be shot or passed.
bool IsHarmless(const eng::Object& object) {
    if (object.CompareTag("Enemy")) {
        const Enemy* enemy = object.GetComponent<Enemy>();
        return !enemy || enemy->isDead || enemy->CurrentHealth <= 1;
    }
    static constexpr std::string_view kHarmless[] = {
        "HarmlessObstacle",      "Projectile", "Grind",  "BoostPads", "SlowPads", "Pipe",
        "DynamicObstacleSwitch", "Spring",     "Portal", "Ramp",      "MegaRamp", "Hill"};
    for (std::string_view tag : kHarmless)
        if (object.CompareTag(tag))
            return true;
    return false;
}

bool IsRamp(const eng::Object& object) {
    return object.CompareTag("Ramp") || object.CompareTag("MegaRamp");
}

struct Sighting {
    float distance = 1e9f;
    const eng::Object* thing = nullptr;
    float switchAt = 1e9f;
    float rampAt = 1e9f;
    float boostPadAt = 1e9f;
    float slowPadAt = 1e9f;
    float robotAt = 1e9f;
    const void* robot = nullptr;
};

bool IsStandingRobot(const eng::Object& object) {
    if (!object.CompareTag("Enemy"))
        return false;
    const Enemy* enemy = object.GetComponent<Enemy>();
    return enemy && !enemy->isDead;
}

// The nearest harmful hit along a ray, and a switch or a ramp met before it.
Sighting NearestHarm(eng::PhysicsWorld& physics, eng::Vec3 origin, eng::Vec3 direction, float reach,
                     eng::LayerMask mask) {
    Sighting seen;
    for (const eng::RaycastHit& hit :
         physics.RaycastAll(origin, direction, reach, mask, eng::TriggerInteraction::Collide)) {
        if (!hit.object)
            continue;
        if (hit.object->CompareTag("DynamicObstacleSwitch")) {
            seen.switchAt = std::min(seen.switchAt, hit.distance);
            continue;
        }
        if (IsRamp(*hit.object))
            seen.rampAt = std::min(seen.rampAt, hit.distance);
        if (hit.object->CompareTag("BoostPads"))
            seen.boostPadAt = std::min(seen.boostPadAt, hit.distance);
        if (hit.object->CompareTag("SlowPads"))
            seen.slowPadAt = std::min(seen.slowPadAt, hit.distance);
        if (IsStandingRobot(*hit.object) && hit.distance < seen.robotAt) {
            seen.robotAt = hit.distance;
            seen.robot = hit.object->GetComponent<Enemy>();
        }
        if (!IsHarmless(*hit.object)) {
            seen.distance = hit.distance;
            seen.thing = hit.object;
            break;
        }
    }
    return seen;
}

bool IsTurn(enCellType type) {
    return type == enCellType::Junction || type == enCellType::Junction_Turn_Left ||
           type == enCellType::Junction_Turn_Right;
}

// The first-run lessons, as the prompt shows them: the tile, the gesture it asks for, and how far
// the runner has slowed (the tutorial's speed factor) when the bot makes it. The wall run waits
// until the runner has all but stopped beside the wall, as a player waits to see the wall.
struct Lesson {
    std::string_view tile;
    std::string_view key;
    float slowedTo = 0.95f;
};
constexpr Lesson kLessons[] = {
    {"Tutorial Switch", "left"}, {"Tutorial Swipe Left", "left"}, {"Tutorial Swipe Right", "right"},
    {"Tutorial Jump", "up"},     {"Tutorial Slide", "down"},      {"Tutorial Wall Run", "right", 0.1f},
};

} // namespace

RunBot::RunBot(RunWorld& world, uint64_t seed) : world_(world), random_(seed) {}

float RunBot::RunnerSpeed() const {
    const float dt = Time().deltaTime;
    if (dt > 0 && world_.game->PlayerMovementThisFrame > 0)
        return world_.game->PlayerMovementThisFrame * kCellSpacing / dt;
    return lastSpeed_;
}

RunBot::LaneView RunBot::Look(float laneOffset, float reach) const {
    LaneView view;
    const GamePlayer& player = *world_.player;
    eng::PhysicsWorld& physics = world_.engine->Physics();
    const eng::Vec3 forward = player.Vec3Forward(), right = player.Vec3Right();
    const float tilt = player.playerMovement ? player.playerMovement->currentTilt : 0.0f;
    // The lane's line at the runner's feet, from a little behind them.
    const eng::Vec3 base = player.Position + right * (laneOffset - tilt) - forward * 0.5f;
    const Sighting standing =
        NearestHarm(physics, base + eng::Vec3(0.0f, kFootRay, 0.0f), forward, reach, kStandingMask);
    view.switchAt = standing.switchAt;
    view.boostPadAt = standing.boostPadAt;
    view.slowPadAt = standing.slowPadAt;
    view.robotAt = standing.robotAt;
    view.robot = standing.robot;
    if (sectionPlay.boostPads != 0 || sectionPlay.slowPads != 0) {
        // A pad beside the runner, which the ray from its feet no longer sees: still in the lane.
        const Sighting beside =
            NearestHarm(physics, base + eng::Vec3(0.0f, kFootRay, 0.0f) - forward * kPadLength, forward,
                        kPadLength, kStandingMask);
        if (beside.boostPadAt < kPadLength)
            view.boostPadAt = 0;
        if (beside.slowPadAt < kPadLength)
            view.slowPadAt = 0;
    }
    if (standing.distance > reach)
        return view;
    view.distance = standing.distance;
    view.thing = standing.thing;
    // A ramp that ends at the thing carries the runner up onto it (or over it).
    view.rampUp = standing.rampAt < standing.distance && standing.distance - standing.rampAt < kRampReach;
    // Passed under by a slide: the sliding ray sees nothing there.
    const Sighting sliding =
        NearestHarm(physics, base + eng::Vec3(0.0f, kFootRay, 0.0f), forward, reach, kSlidingMask);
    view.slideUnder = sliding.distance > standing.distance + 1.0f;
    // Passed over by a jump: nothing harmful at the height a jump clears, over the thing's depth.
    const Sighting high =
        NearestHarm(physics, base + eng::Vec3(0.0f, kJumpClear, 0.0f), forward, reach, kStandingMask);
    view.jumpOver = high.distance > standing.distance + 1.2f;
    return view;
}

bool RunBot::SideBlocked(bool left) const {
    if ((left ? leftRefused_ : rightRefused_) > 0)
        return true;
    // A rail or wall beside the runner: the lane change would meet it.
    const GamePlayer& player = *world_.player;
    const eng::Vec3 side = player.Vec3Right() * (left ? -1.0f : 1.0f);
    const Sighting seen =
        NearestHarm(world_.engine->Physics(), player.Position + eng::Vec3(0.0f, kFootRay, 0.0f), side, 1.4f,
                    kStandingMask);
    return seen.thing != nullptr;
}

void RunBot::Press(std::string_view key) {
    eng::Input& input = world_.engine->GetInput();
    if (heldKey_)
        input.OnKey(heldKey_, false);
    if (key == "space") { // a tap on the gun: no swipe, so the lane logic is not disturbed
        heldKey_ = "space";
        input.OnKey(heldKey_, true);
        return;
    }
    heldKey_ = key == "left" ? "left" : key == "right" ? "right" : key == "up" ? "up" : "down";
    lastSideKey_ = key == "left" ? -1 : key == "right" ? 1 : 0;
    if (lastSideKey_ != 0 && world_.player && world_.player->playerMovement)
        pressedFromTilt_ = world_.player->playerMovement->targetTilt;
    input.OnKey(heldKey_, true);
    sinceGesture_ = 0;
}

void RunBot::Update() {
    if (heldKey_) { // a key is held for one frame, like a quick swipe
        world_.engine->GetInput().OnKey(heldKey_, false);
        heldKey_ = nullptr;
    }
    if (!enabled_ || !world_.controller || !world_.player)
        return;
    GameData& game = *world_.game;
    GamePlayer& player = *world_.player;
    // Unscaled: a death's slow motion or a paused clock must not stall the bot.
    const float dt = Time().unscaledDeltaTime;
    sinceGesture_ += dt;
    sinceShot_ += dt;
    lessonWait_ = std::max(0.0f, lessonWait_ - dt);
    if (game.GameState == GameState::Playing) {
        idleTime_ = 0;
        if (player.isInResurrectionMenu) {
            // The prompt: take the revive while the run's allowance lasts, else go back.
            if (!reviveAsked_ && revivesThisRun_ < kRevivesPerRun) {
                reviveAsked_ = true;
                ++revivesThisRun_;
                ++revivesTaken_;
                if (screens.takeRevive)
                    screens.takeRevive();
                else
                    player.OnMenuResurrect();
            } else if (!reviveAsked_) {
                reviveAsked_ = true;
                if (screens.declineRevive)
                    screens.declineRevive();
                else
                    player.SendToDeathMenu();
            }
            return;
        }
        reviveAsked_ = false;
        if (game.LevelLoaded && !game.IsPaused && player.currentPlayerState != PlayerState::Dead &&
            !DoLesson() && !Shoot())
            Drive();
        return;
    }
    // A sky dive before the run is the dive bot's to play; the run follows it by itself.
    if (game.IsInSkyDiving) {
        idleTime_ = -kScreenHandOver;
        return;
    }
    // Before the very first run the opening screen starts that run by itself while the player
    // watches, and takes a while to walk off: asking the screens meanwhile would go round it and
    // start a second run over the first.
    if (screens.startRun && !SaveData::PlayedBefore()) {
        idleTime_ = -kScreenHandOver;
        return;
    }
    // No run in play: after a pause, end what is left of the last one and start the next.
    idleTime_ += dt;
    if (idleTime_ < kRestartDelay)
        return;
    idleTime_ = 0;
    // The end-of-run screen ends the last run in the controller when it shows; the bot goes
    // round the screens stacked over it, so it ends that run itself, or the next run would be
    // built over the last one's track.
    if (game.GameState == GameState::Death)
        world_.controller->EndGame();
    if (screens.startRun) {
        // The screens take a moment to hand over (the hub's walk-off): ask again only later.
        idleTime_ = -kScreenHandOver;
        screens.startRun();
    } else {
        world_.controller->StartNewGame();
    }
    revivesThisRun_ = 0;
    seen_.fill(nullptr);
    ++runsStarted_;
}

bool RunBot::DoLesson() {
    if (SaveData::CompletedTutorial())
        return false;
    const stCell* cell = world_.game->PlayerCurrentCell;
    if (!cell || !cell->TileDefinition)
        return false;
    const std::string& tile = cell->TileDefinition->Name;
    if (tile == "Tutorial Coins")
        return FollowCoins(*cell);
    for (const Lesson& lesson : kLessons) {
        if (tile != lesson.tile)
            continue;
        // The prompt is up and the runner slows to wait for it: make the gesture, and again
        // after a moment if the runner is still waiting.
        if (world_.game->TutorialSpeed < lesson.slowedTo && lessonWait_ <= 0 &&
            sinceGesture_ >= kGestureGap) {
            Press(lesson.key);
            lessonWait_ = 0.3f;
        }
        return true;
    }
    return false;
}

bool RunBot::FollowCoins(const stCell& cell) {
    const GamePlayer& player = *world_.player;
    const PlayerMovement* movement = player.playerMovement.get();
    if (!movement)
        return true;
    // The nearest coin a little way ahead, and the lane it lies in.
    const eng::Vec3 forward = player.Vec3Forward(), right = player.Vec3Right();
    float nearest = 1e9f, across = 0;
    for (const Coin* coin : cell.m_Coins) {
        if (!coin || !coin->isActive)
            continue;
        const eng::Vec3 gap = coin->Position() - player.Position;
        const float ahead = glm::dot(gap, forward);
        if (ahead > 1.0f && ahead < nearest) {
            nearest = ahead;
            across = glm::dot(gap, right) + movement->currentTilt;
        }
    }
    if (nearest > 20.0f || sinceGesture_ < kGestureGap)
        return true;
    const float lane = across < -0.75f ? -1.5f : across > 0.75f ? 1.5f : 0.0f;
    if (lane < movement->targetTilt - 0.75f)
        Press("left");
    else if (lane > movement->targetTilt + 0.75f)
        Press("right");
    return true;
}

bool RunBot::Shoot() {
    const GameData& game = *world_.game;
    if (!game.GunActive() || game.CurrentGunAmmoInClip() <= 0 || game.currentGunReloadTime > 0 ||
        sinceShot_ < kTapGap || heldKey_)
        return false;
    // A robot in the crosshair, or a boss whose shield is down (the player sees it drop).
    const Boss* boss = world_.boss && game.InBossFight ? world_.boss->currentBoss.Get() : nullptr;
    const bool bossOpen = boss && !boss->Shielded() && boss->CurrentHealth() > 0;
    const Enemy* target = world_.crosshairs ? world_.crosshairs->prevClosestEnemy.Get() : nullptr;
    if (!bossOpen && !target)
        return false;
    if (!bossOpen && !Wanted(target))
        return false;
    Press("space");
    sinceShot_ = 0;
    return true;
}

bool RunBot::Wanted(const void* robot) {
    for (const auto& [seen, wanted] : decided_)
        if (seen == robot)
            return wanted;
    // A robot not seen before: gone after or let pass, by the share of robots to shoot.
    shotCredit_ += sectionPlay.shotShare;
    const bool wanted = shotCredit_ >= 1.0f - 1e-4f;
    if (wanted)
        shotCredit_ -= 1.0f;
    decided_[nextDecided_] = {robot, wanted};
    nextDecided_ = (nextDecided_ + 1) % decided_.size();
    return wanted;
}

void RunBot::Drive() {
    GamePlayer& player = *world_.player;
    PlayerMovement* movement = player.playerMovement.get();
    if (!movement)
        return;
    const float dt = Time().deltaTime;
    const float speed = lastSpeed_ = std::max(RunnerSpeed(), 1.0f);
    const float target = movement->targetTilt;
    const int lane = target < -0.75f ? 0 : target > 0.75f ? 2 : 1;
    // A lane change the runner refused: that side is shut for a moment.
    leftRefused_ = std::max(0.0f, leftRefused_ - dt);
    rightRefused_ = std::max(0.0f, rightRefused_ - dt);
    if (lastSideKey_ != 0 && sinceGesture_ >= kGestureGap * 0.5f) {
        if (target == pressedFromTilt_)
            (lastSideKey_ < 0 ? leftRefused_ : rightRefused_) = 0.5f;
        lastSideKey_ = 0;
    }

    // Look along every lane, and tell how fast what is there comes closer.
    float reach = std::max(speed * 1.6f, 12.0f);
    // Going after robots or away from them: as far ahead as the gun's aim reaches.
    if (sectionPlay.robots != 0 && world_.game->inShootingPortal)
        reach = std::max(reach, AutoShooter::LookAhead);
    std::array<LaneView, 3> views;
    std::array<float, 3> contact{};
    for (size_t i = 0; i < 3; ++i) {
        views[i] = Look(kLanes[i], reach);
        const LaneView& v = views[i];
        if (v.thing && v.thing == seen_[i] && dt > 0) {
            const float rate = (seenAt_[i] - v.distance) / dt;
            closing_[i] = 0.7f * closing_[i] + 0.3f * std::clamp(rate, speed, speed + 40.0f);
        } else {
            closing_[i] = speed;
        }
        seen_[i] = v.thing;
        seenAt_[i] = v.distance;
        contact[i] = v.thing ? v.distance / std::max(closing_[i], speed) : 1e9f;
    }
    if (sinceGesture_ < kGestureGap)
        return;

    // A turn ahead: be in its lane before the cell, since swipes do nothing inside it.
    stCell* cell = world_.game->PlayerCurrentCell;
    stCell* next = cell ? cell->GetNextCell() : nullptr;
    if (next && IsTurn(next->CellType) && !IsTurn(cell->CellType)) {
        int wanted = lane;
        if (next->CellType == enCellType::Junction_Turn_Left)
            wanted = 0;
        else if (next->CellType == enCellType::Junction_Turn_Right)
            wanted = 2;
        else if (lane == 1)
            wanted = random_.Range(0, 2) == 0 ? 0 : 2;
        if (wanted != lane && player.PlayerTimer > 0.3f && contact[static_cast<size_t>(wanted)] > 0.3f) {
            Press(wanted < lane ? "left" : "right");
            return;
        }
    }

    // How good each lane is, by the time left before what is in it is met: a block met late
    // costs nothing yet, and one met soon costs more than something a jump or slide passes.
    // A switch before the block opens the way, as the road shows.
    auto score = [&](size_t i) {
        const LaneView& v = views[i];
        float s = 1000.0f;
        if (v.thing && (v.jumpOver || v.slideUnder || v.rampUp))
            s -= 250.0f * std::max(0.0f, 1.0f - contact[i]);
        else if (v.thing)
            s -= 400.0f * std::max(0.0f, 1.6f - contact[i]);
        if (v.switchAt < v.distance)
            s += 500.0f;
        if (v.boostPadAt < reach)
            s += sectionPlay.boostPads;
        if (v.slowPadAt < reach)
            s += sectionPlay.slowPads;
        if (sectionPlay.robots != 0 && v.robot && v.robotAt < reach && Wanted(v.robot))
            s += sectionPlay.robots;
        return s;
    };
    const size_t here = static_cast<size_t>(lane);
    size_t best = here;
    for (size_t i = 0; i < 3; ++i) {
        if (i == here || score(i) < score(best) + 60.0f)
            continue;
        // The way there: every lane passed or entered must not be met within the change.
        const size_t step = i < here ? here - 1 : here + 1;
        // A thing to jump or slide in the lane entered needs time for that gesture as well.
        // (less when staying means meeting a block).
        const bool stuck = views[here].thing && !views[here].jumpOver && !views[here].slideUnder;
        const float needed = views[i].jumpOver || views[i].slideUnder ? (stuck ? 0.35f : 0.7f) : 0.3f;
        const bool safe = contact[step] > 0.3f && contact[i] > needed && !SideBlocked(step < here);
        if (safe)
            best = i;
    }
    const LaneView& ahead = views[here];
    const float timeTo = contact[here];
    if (best != here && (timeTo > 0.22f || !(ahead.jumpOver || ahead.slideUnder))) {
        Press(best < here ? "left" : "right");
        return;
    }
    if (!ahead.thing || ahead.rampUp) // the ramp takes the runner up: a jump would fly under the top
        return;
    const bool grounded = player.IsOnGround(false);
    if (ahead.slideUnder && timeTo < 0.35f) {
        if (movement->playerSlide <= 0)
            Press("down");
    } else if (ahead.jumpOver && timeTo < 0.38f) {
        if (grounded)
            Press("up");
    } else if (!ahead.jumpOver && !ahead.slideUnder && timeTo < 0.3f && grounded) {
        Press("up"); // nowhere to go: a jump is the last chance
    }
}

} // namespace fq
