/*
 * Runs an enemy from enabling to death. OnEnable restores health and scale, starts the routine
 * that waits for the runner to come near, and registers with the crosshair manager; OnDisable
 * takes it off that list. Damage leads to Kill at zero health, which starts the death flight and
 * stops the gun, and then XP is granted. The flight ends by deactivating the object, so a death
 * goes through OnDisable as well.
 */
#include "player/combat/enemy.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "player/combat/combat_effects.h"
#include "player/combat/enemy_crosshair_manager.h"
#include "player/runner/game_player.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fq {

Enemy::Enemy(RunWorld& world, EnemyType type, int health)
    : enemyType(type), maxHealth(health), CurrentHealth(health), world_(world) {}

// A copy starts with full health, and its references stay empty until its own Awake and OnEnable
// fill them, so it never drives the source's crosshair or muzzle.
Enemy::Enemy(const Enemy& other)
    : eng::Behaviour(other), enemyType(other.enemyType), maxHealth(other.maxHealth),
      CurrentHealth(other.maxHealth), world_(other.world_) {}

Enemy& Enemy::AddFromEntry(eng::Object& object, std::string_view json, RunWorld& world) {
    EnemyType type = EnemyType::Normal;
    int health = 1;
    const nlohmann::json entry = nlohmann::json::parse(json, nullptr, false);
    if (entry.is_object()) {
        const int kind = entry.value("enemyType", 1);
        if (kind >= 0 && kind <= 2)
            type = static_cast<EnemyType>(kind);
        else
            eng::Log::Warning("Enemy:: {} has the unknown enemy type {}; it stays a robot", object.Name(),
                              kind);
        // Raised to at least 1, so a table value of 0 or less cannot give an enemy that starts
        // without health; it also keeps the health bar's divisor positive.
        health = std::max(entry.value("maxHealth", 1), 1);
    }
    return object.AddComponent<Enemy>(world, type, health);
}

void Enemy::Awake() {
    eng::Object& self = GetObject();
    crosshair = self.FindDeep("Crosshair");
    anims = self.GetComponent<eng::ClipPlayer>();
    // A model without clips gets no player, and SetAnimType then does nothing.
    if (!anims && !eng::FindModelClips(self).clips.empty())
        anims = &self.AddComponent<eng::ClipPlayer>();
    // Made once and left silent; ShootAtPlayer plays it when the runner is near. The reference may
    // be null, so each use checks it.
    bulletParticles = MakeCombatEffect(self, "EnemyMuzzle", false);
    if (eng::ParticleSystem* muzzle = bulletParticles.Get())
        muzzle->GetObject().SetLocalPosition({0.0f, 0.9f, 0.5f});
}

void Enemy::OnEnable() {
    hasSetAnim = false;
    isDead = false;
    animPlaying = false;
    if (eng::ClipPlayer* player = anims.Get())
        player->Stop(); // still until its obstacle sets a movement
    CurrentHealth = maxHealth;
    if (maxHealth > 0)
        healthBar = 1;
    // DeathRoutine shrinks the object to nothing, so a reused model would stay invisible without
    // this.
    GetObject().SetLocalScale(eng::Vec3{1.0f});
    // Ends a routine left from an earlier enabling, so that two of them never poll at once.
    if (shootAtPlayerCoroutine)
        StopRoutine(shootAtPlayerCoroutine);
    shootAtPlayerCoroutine = StartRoutine(ShootAtPlayer());
    // Remembered here so that OnDisable leaves the same manager, even if the RunWorld has been
    // given another since.
    crosshairs_ = world_.crosshairs;
    if (EnemyCrosshairManager* manager = crosshairs_.Get())
        manager->AddEnemy(*this);
}

void Enemy::OnDisable() {
    // Through the checked reference: on a scene's end the manager may already be gone.
    if (EnemyCrosshairManager* manager = crosshairs_.Get())
        manager->RemoveEnemy(*this);
    StopShooting();
}

// Takes hit points and updates the bar: from 4, a hit of 1 leaves 3 and shows 0.75. It does not
// look at isDead, so callers must check that first, as WeaponController::TestHit does, or a second
// fatal hit would pay again.
void Enemy::Damage(EnemyDamagedType type, int amount) {
    CurrentHealth -= amount;
    if (maxHealth > 0)
        healthBar = static_cast<float>(CurrentHealth) / static_cast<float>(maxHealth);
    if (CurrentHealth > 0)
        return;
    Kill();
    GrantKillXP(type);
}

// Picks the base XP by kind and cause, scales it and cuts off the fraction. A shot Brute with a
// gun modifier of 1.5 pays 30, or 6 in a portal; a Normal hit in melee pays 7, from 7.5. Shots are
// handled first, so the hoverboard matters only for melee, where it pays the same for every type
// and uses the board's modifier.
Enemy::KillXP Enemy::XPForKill(EnemyType type, EnemyDamagedType how, bool onHoverboard, bool inPortal,
                               float gunModifier, float boardModifier) {
    auto pay = [inPortal](float modifier, float normal, float portal, const char* reason) {
        return KillXP{static_cast<int>(modifier * (inPortal ? portal : normal)), reason};
    };
    if (how == EnemyDamagedType::Shot) {
        switch (type) {
        case EnemyType::Normal:
            return pay(gunModifier, 10, 2, "Are you feeling lucky, punk?");
        case EnemyType::Brute:
            return pay(gunModifier, 20, 4, "I shot the sherif!");
        case EnemyType::Balloon:
            return {};
        }
        return {};
    }
    if (onHoverboard)
        return pay(boardModifier, 10, 2, "Roadkill!");
    switch (type) {
    case EnemyType::Brute:
        return pay(gunModifier, 15, 3, "The bigger they are...");
    case EnemyType::Normal:
        return pay(gunModifier, 5, 1, "Puny little Robot");
    case EnemyType::Balloon:
        return pay(gunModifier, 5, 5, "\"Pop!\" goes the balloon");
    }
    return {};
}

void Enemy::GrantKillXP(EnemyDamagedType how) {
    if (!world_.xp || !world_.game)
        return;
    const GameData& game = *world_.game;
    if (how == EnemyDamagedType::Melee) {
        // Without character data the male sound is used.
        const bool male = world_.characters ? world_.characters->Selected().IsMale() : true;
        if (male)
            GameAudioController::PlayMeleeMale();
        else
            GameAudioController::PlayMeleeFemale();
    }
    const KillXP xp = XPForKill(enemyType, how, game.IsOnHoverboard(), game.isInPortal,
                                game.currentGunXpModifier, game.currentBoardXpMod);
    // The empty reason is the marker for no payment, not the amount: a small modifier can cut the
    // amount to 0 and still reach AddXP with a reason.
    if (xp.reason[0] != '\0') // a shot balloon pays nothing
        world_.xp->AddXP(xp.amount, xp.reason, GetObject().Position());
}

// isDead is set at the start of DeathRoutine, not here. TestHit reads it right after Damage, so
// its portal count relies on the routine having run up to its first wait by then.
void Enemy::Kill() {
    GameAudioController::PlayEnemyDeath();
    StartRoutine(DeathRoutine());
    StopShooting();
}

void Enemy::StopShooting() {
    if (shootAtPlayerCoroutine)
        StopRoutine(shootAtPlayerCoroutine);
    // The handle is cleared so that a later call or OnEnable does not try to stop the same routine
    // again.
    shootAtPlayerCoroutine = {};
    if (eng::ParticleSystem* muzzle = bulletParticles.Get())
        muzzle->Stop();
    bulletEffectPlaying = false;
}

void Enemy::CrosshiarSetActive(bool active) {
    if (eng::Object* marker = crosshair.Get())
        marker->SetActive(active);
}

void Enemy::SetAnimType(EnemyAnimType type) {
    eng::ClipPlayer* player = anims.Get();
    if (!player)
        return;
    // Indexed by EnemyAnimType, so the order must match the enum: StrafingLeft is 2 and gives
    // "StrafeLeft".
    static constexpr std::string_view kClips[] = {"Stand", "Walk", "StrafeLeft", "StrafeRight"};
    player->Play(kClips[static_cast<int>(type)]);
    animPlaying = true;
    hasSetAnim = true;
}

eng::Routine Enemy::DeathRoutine() {
    isDead = true;
    if (GameData* game = world_.game) {
        // A multiplier of 3 gives 300 points.
        game->AddScoreToRun(static_cast<float>(game->ScoreMultiplier() * 100));
        game->SetEnemiesKilledThisRun(game->EnemiesKilledThisRun() + 1);
        if (enemyType == EnemyType::Balloon) {
            ++game->BalloonEnemiesKilledThisRun;
            if (world_.hooks) {
                world_.hooks->AddDailyTaskProgress(DailyTaskType::DestroyBalloonEnemies, 1);
                world_.hooks->AddChallengeProgress(ChallengeTypes::DestroyBalloonEnemies, 1);
            }
        } else {
            ++game->RobotEnemiesKilledThisRun;
            if (world_.hooks) {
                world_.hooks->AddDailyTaskProgress(DailyTaskType::DestroyRobots, 1);
                world_.hooks->AddChallengeProgress(ChallengeTypes::DestroyRobots, 1);
            }
        }
    }
    // The path is fixed at the moment of death, 100 units along the runner's forward and 20 up, so
    // later turns do not bend it. Halfway through, at t = 0.5, the body is 50 ahead and 10 up at
    // half size.
    eng::Object& self = GetObject();
    const eng::Vec3 from = self.Position();
    const eng::Vec3 forward = world_.player ? world_.player->Vec3Forward() : eng::kForward;
    const eng::Vec3 to = from + forward * 100.0f + eng::kUp * 20.0f;
    float elapsed = 0;
    while (elapsed < DeathFlightSeconds) {
        co_await eng::NextFrame{};
        // Capped so that the last step lands on t = 1 exactly, whatever the frame length; without
        // it the scale would turn negative.
        elapsed = std::min(elapsed + Time().deltaTime, DeathFlightSeconds);
        const float t = elapsed / DeathFlightSeconds;
        self.SetPosition(from + (to - from) * t);
        self.SetLocalScale(eng::Vec3{1.0f - t});
    }
    self.SetActive(false);
}

eng::Routine Enemy::ShootAtPlayer() {
    while (true) {
        // Waits first: a pooled copy wakes before it is moved to its place.
        co_await eng::WaitSeconds{0.2f};
        const eng::Vec3 player = world_.game ? world_.game->PlayerPosition : eng::Vec3{0.0f};
        if (glm::distance(GetObject().Position(), player) <= ShootAtPlayerDistance) {
            if (eng::ParticleSystem* muzzle = bulletParticles.Get())
                muzzle->Play();
            bulletEffectPlaying = true;
            // The routine is about to end by itself, so it drops its own handle and StopShooting
            // has only the muzzle left to stop.
            shootAtPlayerCoroutine = {};
            co_return;
        }
    }
}

} // namespace fq
