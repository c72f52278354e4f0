/*
 * Sets up the combat side of a run scene and equips characters. CreateCombatParts leaves plain
 * pointers in the RunWorld, which other combat code reads, so it has to run before enemies are
 * enabled: an enemy picks up world.crosshairs in its OnEnable and registers with nothing when that
 * is null.
 */
#include "player/combat/combat_parts.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/combat/auto_shooter.h"
#include "player/combat/boss_controller.h"
#include "player/combat/boss_fight_manager.h"
#include "player/combat/enemy_crosshair_manager.h"
#include "player/combat/weapon_controller.h"
#include "run/run_world.h"
#include "state/items/weapon_data.h"

namespace fq {

void CreateCombatParts(eng::Scene& scene, RunWorld& world, eng::Object* parent) {
    world.crosshairs =
        &scene.CreateObject("EnemyCrosshairManager", parent).AddComponent<EnemyCrosshairManager>(world);
    world.autoShooter = &scene.CreateObject("AutoShooter", parent).AddComponent<AutoShooter>(world);
    world.bosses = &scene.CreateObject("BossController", parent).AddComponent<BossController>();
    world.boss = &scene.CreateObject("BossFightManager", parent).AddComponent<BossFightManager>(world);
}

WeaponController& ArmCharacter(eng::Object& characterModel, RunWorld& world, WeaponRecord& gun) {
    WeaponController* controller = characterModel.GetComponent<WeaponController>();
    if (!controller)
        controller = &characterModel.AddComponent<WeaponController>(world);
    // The item id names both models, so gun and projectile files share one number.
    controller->SetUp(gun, WeaponController::WeaponModelRef(gun.ItemId()),
                      WeaponController::ProjectileModelRef(gun.ItemId()));
    // SetUp leaves the hand copy and the back copy as instantiated; this call hides the first and
    // shows the second.
    controller->SetActive(false);
    return *controller;
}

} // namespace fq
