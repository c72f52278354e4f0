#pragma once
// A shootable robot, brute or balloon: part of an obstacle model, alive while its model is
// enabled. Shots and the runner's melee hits take its hit points; its death pays score, XP and
// progress and throws it off the track. Once it is near the runner its gun flashes (it never
// hurts anyone).

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <string_view>

namespace eng {
class ClipPlayer;
class Object;
class ParticleSystem;
} // namespace eng

namespace fq {

class EnemyCrosshairManager;
struct RunWorld;

enum class EnemyDamagedType { Melee = 0, Shot = 1 };

class Enemy final : public eng::Behaviour {
public:
    enum class EnemyType { Balloon = 0, Normal = 1, Brute = 2 };
    enum class EnemyAnimType { Standing, Walking, StrafingLeft, StrafingRight };

    static constexpr float ShootAtPlayerDistance = 30; // the gun flashes from this close
    static constexpr float DeathFlightSeconds = 1;

    Enemy(RunWorld& world, EnemyType type = EnemyType::Normal, int maxHealth = 1);
    Enemy(const Enemy& other);

    // A "behaviours" entry of a model: {"name": "Enemy", "enemyType": 0..2, "maxHealth": n}.
    static Enemy& AddFromEntry(eng::Object& object, std::string_view json, RunWorld& world);

    EnemyType enemyType = EnemyType::Normal;
    int maxHealth = 1;
    int CurrentHealth = 1;
    bool isDead = false;
    bool animPlaying = false;
    bool hasSetAnim = false;
    float healthBar = 1; // the fraction the health bar shows
    eng::Ref<eng::Object> crosshair;
    eng::Ref<eng::ClipPlayer> anims;
    eng::Ref<eng::ParticleSystem> bulletParticles;
    bool bulletEffectPlaying = false;
    eng::RoutineHandle shootAtPlayerCoroutine;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Damage(EnemyDamagedType type, int amount);
    void Kill();
    void StopShooting();
    void CrosshiarSetActive(bool active);
    void SetAnimType(EnemyAnimType type);

    // The XP a kill pays, and why; an amount of 0 pays nothing.
    struct KillXP {
        int amount = 0;
        const char* reason = "";
    };
    static KillXP XPForKill(EnemyType type, EnemyDamagedType how, bool onHoverboard, bool inPortal,
                            float gunModifier, float boardModifier);

private:
    eng::Routine DeathRoutine();
    eng::Routine ShootAtPlayer();
    void GrantKillXP(EnemyDamagedType how);

    RunWorld& world_;
    eng::Ref<EnemyCrosshairManager> crosshairs_; // the one it registered with
};

} // namespace fq
