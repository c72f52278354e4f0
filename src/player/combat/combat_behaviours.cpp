/*
 * Fills the asset store's table of behaviour makers, keyed by name, so that each maker hands an
 * entry's JSON and the run's world to the AddFromEntry of its type. It also registers the combat
 * types that scene copies carry along.
 */
#include "player/combat/combat_behaviours.h"

#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/combat/boss.h"
#include "player/combat/destructible_object.h"
#include "player/combat/enemy.h"
#include "player/combat/weapon.h"

namespace fq {

void RegisterCombatBehaviours(eng::AssetStore& assets, RunWorld& world) {
    // The makers keep this pointer, not a copy of the world.
    RunWorld* w = &world;
    assets.makers.behaviours["Enemy"] = [w](eng::Object& object, const eng::BehaviourDesc& entry) {
        Enemy::AddFromEntry(object, entry.json, *w);
    };
    assets.makers.behaviours["DestructibleObject"] = [w](eng::Object& object,
                                                         const eng::BehaviourDesc& entry) {
        DestructibleObject::AddFromEntry(object, entry.json, *w);
    };
    assets.makers.behaviours["Boss"] = [w](eng::Object& object, const eng::BehaviourDesc& entry) {
        Boss::AddFromEntry(object, entry.json, *w);
    };
    // Copies of templates that carry them (the scene's own Instantiate) copy them too.
    eng::Scene::RegisterCopyable<Enemy>();
    eng::Scene::RegisterCopyable<DestructibleObject>();
    eng::Scene::RegisterCopyable<Boss>();
    // Weapons and their projectiles have no maker above; they are registered for copying only.
    eng::Scene::RegisterCopyable<Weapon>();
    eng::Scene::RegisterCopyable<WeaponProjectile>();
}

// The names must match the keys set above. The copyable registrations stay.
void UnregisterCombatBehaviours(eng::AssetStore& assets) {
    for (const char* name : {"Enemy", "DestructibleObject", "Boss"})
        assets.makers.behaviours.erase(name);
}

} // namespace fq
