#include "player/bot/run_bot.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/object.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/cell_kinds.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fq {

namespace {

// The masks of the runner's front ray: standing, and sliding (which also passes layers 15, 16).
constexpr eng::LayerMask kStandingMask = static_cast<eng::LayerMask>(-418305);
constexpr eng::LayerMask kSlidingMask = static_cast<eng::LayerMask>(-516609);
constexpr std::array<float, 3> kLanes = {-1.5f, 0.0f, 1.5f};

// What the runner passes through or rides on without harm.
bool IsHarmless(const eng::Object& object) {
    static constexpr std::string_view kHarmless[] = {
        "HarmlessObstacle",      "Projectile", "Grind",  "BoostPads", "SlowPads", "Pipe",
        "DynamicObstacleSwitch", "Spring",     "Portal", "Ramp",      "Hill",     "Untagged"};
    for (std::string_view tag : kHarmless)
        if (object.CompareTag(tag))
            return true;
    return false;
}

// The nearest harmful hit along a ray, or a huge distance.
float NearestHarm(eng::PhysicsWorld& physics, eng::Vec3 origin, eng::Vec3 direction, float reach,
                  eng::LayerMask mask) {
    for (const eng::RaycastHit& hit :
         physics.RaycastAll(origin, direction, reach, mask, eng::TriggerInteraction::Collide))
        if (hit.object && !IsHarmless(*hit.object))
            return hit.distance;
    return 1e9f;
}

bool IsTurn(enCellType type) {
    return type == enCellType::Junction || type == enCellType::Junction_Turn_Left ||
           type == enCellType::Junction_Turn_Right;
}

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
    const eng::Vec3 low = base + eng::Vec3(0.0f, 0.1f, 0.0f);
    const float standing = NearestHarm(physics, low, forward, reach, kStandingMask);
    if (standing > reach)
        return view;
    view.distance = standing;
    // Passed under by a slide: the sliding ray sees nothing there.
    const float sliding = NearestHarm(physics, low, forward, reach, kSlidingMask);
    view.slideUnder = sliding > standing + 1.0f;
    // Passed over by a jump (it rises 1.0): nothing harmful at knee height beyond the front.
    const float high =
        NearestHarm(physics, base + eng::Vec3(0.0f, 0.95f, 0.0f), forward, reach, kStandingMask);
    view.jumpOver = high > standing + 1.5f;
    return view;
}

void RunBot::Press(std::string_view key) {
    eng::Input& input = world_.engine->GetInput();
    if (heldKey_)
        input.OnKey(heldKey_, false);
    heldKey_ = key == "left" ? "left" : key == "right" ? "right" : key == "up" ? "up" : "down";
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
    const float dt = Time().deltaTime;
    sinceGesture_ += dt;
    if (game.GameState == GameState::Playing) {
        idleTime_ = 0;
        if (player.isInResurrectionMenu) {
            player.SendToDeathMenu(); // declines the revive, as the prompt's back button does
            return;
        }
        if (game.LevelLoaded && !game.IsPaused && player.currentPlayerState != PlayerState::Dead)
            Drive();
        return;
    }
    // No run in play: after a pause, end what is left of the last one and start the next.
    idleTime_ += dt;
    if (idleTime_ < kRestartDelay)
        return;
    idleTime_ = 0;
    if (game.GameState == GameState::Death)
        world_.controller->EndGame();
    world_.controller->StartNewGame();
    ++runsStarted_;
}

void RunBot::Drive() {
    GamePlayer& player = *world_.player;
    if (!player.playerMovement || sinceGesture_ < kGestureGap)
        return;
    const float speed = lastSpeed_ = std::max(RunnerSpeed(), 1.0f);
    const float target = player.playerMovement->targetTilt;
    const int lane = target < -0.75f ? 0 : target > 0.75f ? 2 : 1;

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
        if (wanted != lane && player.PlayerTimer > 0.3f) {
            Press(wanted < lane ? "left" : "right");
            return;
        }
    }

    const float reach = speed * 1.2f;
    const LaneView here = Look(kLanes[static_cast<size_t>(lane)], reach);
    const float timeTo = here.distance / speed;
    if (timeTo > 0.9f)
        return;
    // Prefer a free lane beside; else pass it where it stands.
    int best = -1;
    float bestDistance = here.distance;
    for (int side : {lane - 1, lane + 1}) {
        if (side < 0 || side > 2)
            continue;
        const LaneView view = Look(kLanes[static_cast<size_t>(side)], reach);
        if (view.distance > bestDistance + speed * 0.4f) {
            best = side;
            bestDistance = view.distance;
        }
    }
    if (best >= 0 && timeTo > 0.25f) {
        Press(best < lane ? "left" : "right");
        return;
    }
    if (here.slideUnder && timeTo < 0.45f)
        Press("down");
    else if (here.jumpOver && timeTo < 0.4f && player.IsOnGround(false))
        Press("up");
    else if (best >= 0)
        Press(best < lane ? "left" : "right");
}

} // namespace fq
