/*
 * Handles a character's gun from loading its models to the end of each shot. SetUp must come
 * first: it makes the hand and holster copies and fills a pool with one projectile per round in
 * the clip. Shoot moves a projectile from the pool to the flying list, and OnUpdate moves it,
 * tests for hits and returns it to the pool. Shots from FakeShoot go through a list of their own,
 * hit nothing and are destroyed after use.
 */
#include "player/combat/weapon_controller.h"

#include "engine/animation/look_at.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/physics/physics_world.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/combat/boss.h"
#include "player/combat/combat_effects.h"
#include "player/combat/destructible_object.h"
#include "player/combat/enemy.h"
#include "player/combat/weapon.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

WeaponController::WeaponController(RunWorld& world) : world_(world) {}

WeaponController::~WeaponController() = default;

eng::AssetRef WeaponController::WeaponModelRef(int gunId) {
    // The id is padded to two digits: 7 gives "07.glb".
    return eng::AssetRef(fmt::format("models/items/guns/{:02}.glb", gunId));
}

eng::AssetRef WeaponController::ProjectileModelRef(int gunId) {
    return eng::AssetRef(fmt::format("models/items/projectiles/{:02}.glb", gunId));
}

void WeaponController::Awake() {
    eng::Object& self = GetObject();
    eng::Object* hand = self.FindDeep("Attach.Gun");
    eng::Object* back = self.FindDeep("Attach.Back");
    // A model without the named attachment points carries the gun on its own root.
    weaponAttachmentPoint = hand ? hand : &self;
    weaponHolster = back ? back : &self;
    // Aim points far ahead of the chest; on the board a little lower, as the runner crouches.
    eng::Object& aim = GetScene().CreateObject("WeaponLookAt", &self);
    aim.SetLocalPosition({0.2f, 0.9f, 20.0f});
    weaponLookatPoint = &aim;
    eng::Object& aimOnBoard = GetScene().CreateObject("WeaponLookAtHoverboard", &self);
    aimOnBoard.SetLocalPosition({0.2f, 0.7f, 20.0f});
    weaponLookatPointOnHoverboard = &aimOnBoard;
}

// Projectiles and impacts are created without a parent, so they would outlive the character unless
// destroyed here. The projectile model is released to match the Load in SetUp.
void WeaponController::OnDestroy() {
    DestroyProjectiles(inactivePool);
    DestroyProjectiles(projectiles);
    DestroyProjectiles(fakeProjectiles);
    for (const eng::Ref<eng::Object>& impact : impacts_)
        if (eng::Object* o = impact.Get())
            GetScene().Destroy(*o);
    impacts_.clear();
    if (eng::ModelAsset* model = projectilePrefab.Get())
        GetEngine().Assets().Release(model);
    projectilePrefab.Reset();
}

void WeaponController::DestroyProjectiles(std::vector<eng::Ref<WeaponProjectile>>& list) {
    for (const eng::Ref<WeaponProjectile>& p : list)
        if (WeaponProjectile* projectile = p.Get())
            GetScene().Destroy(projectile->GetObject());
    list.clear();
}

// Can be called again to change guns: the old copies are destroyed and their references cleared
// first, so if the new model fails to load no stale gun remains.
void WeaponController::SetUp(WeaponRecord& gun, const eng::AssetRef& weaponModel,
                             const eng::AssetRef& projectileModel) {
    eng::AssetStore& assets = GetEngine().Assets();
    eng::Scene& scene = GetScene();
    if (Weapon* old = weaponPrefab.Get())
        scene.Destroy(old->GetObject());
    if (eng::Object* old = holsteredWeapon.Get())
        scene.Destroy(*old);
    weaponPrefab.Reset();
    holsteredWeapon.Reset();

    // When this gives null there is no gun in hand, and Shoot returns at once.
    if (eng::ModelAsset* model = assets.Load(weaponModel)) {
        eng::Object& inHand = assets.Instantiate(*model, scene, weaponAttachmentPoint.Get());
        inHand.SetLocalPositionAndRotation(eng::Vec3{0.0f}, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        Weapon& weapon = inHand.AddComponent<Weapon>();
        weaponPrefab = &weapon;
        if (eng::LookAt* aim = weapon.rotationContraint.Get())
            aim->SetTarget(weaponLookatPoint.Get());
        // A second copy for the back, so that drawing the gun is a matter of showing one and
        // hiding the other.
        eng::Object& holstered = assets.Instantiate(*model, scene, weaponHolster.Get());
        holstered.SetLocalPositionAndRotation(eng::Vec3{0.0f}, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        holstered.SetLocalScale(eng::Vec3{1.0f});
        holsteredWeapon = &holstered;
        assets.Release(model); // the copies keep what they need
    }

    // The new model is loaded before the previous one is released, so setting up the same gun
    // again does not leave that model without a holder in between.
    eng::ModelAsset* shot = assets.Load(projectileModel);
    if (eng::ModelAsset* previous = projectilePrefab.Get())
        assets.Release(previous);
    projectilePrefab = shot;
    data = &gun;

    // The idle projectiles are copies of the former model, so they are replaced. A clip of 12
    // gives 12 inactive ones, ready before the first shot.
    DestroyProjectiles(inactivePool);
    const int clip = gun.AmmoClipCapacity();
    for (int i = 0; i < clip; ++i) {
        WeaponProjectile& projectile = MakeProjectile();
        projectile.GetObject().SetActive(false);
        inactivePool.emplace_back(projectile);
    }
}

// Without a loaded model the projectile is an empty object, so shots still fly and hit, just
// unseen. The caller must put the result in one of the lists, since OnDestroy cleans up only what
// they hold.
WeaponProjectile& WeaponController::MakeProjectile() {
    eng::Scene& scene = GetScene();
    eng::Object* copy = nullptr;
    if (eng::ModelAsset* model = projectilePrefab.Get())
        copy = &GetEngine().Assets().Instantiate(*model, scene);
    else
        copy = &scene.CreateObject("Projectile");
    WeaponProjectile& projectile = copy->AddComponent<WeaponProjectile>();
    pooledProjectile = &projectile;
    return projectile;
}

// Takes the longest idle projectile and drops entries whose object has gone. An empty pool yields
// a new one, so the result is never null, and the pool grows as extra shots come back to it.
WeaponProjectile* WeaponController::GetProjectileFromPool() {
    while (!inactivePool.empty()) {
        eng::Ref<WeaponProjectile> first = inactivePool.front();
        inactivePool.erase(inactivePool.begin());
        if (first) {
            pooledProjectile = first;
            return first.Get();
        }
    }
    return &MakeProjectile();
}

void WeaponController::SetActive(bool inHand) {
    if (Weapon* weapon = weaponPrefab.Get())
        weapon->GetObject().SetActive(inHand);
    if (eng::Object* holstered = holsteredWeapon.Get())
        holstered->SetActive(!inHand);
}

void WeaponController::SetOnHoverboard(bool onBoard) {
    Weapon* weapon = weaponPrefab.Get();
    eng::LookAt* aim = weapon ? weapon->rotationContraint.Get() : nullptr;
    if (aim)
        aim->SetTarget(onBoard ? weaponLookatPointOnHoverboard.Get() : weaponLookatPoint.Get());
}

void WeaponController::PlayShotSound() const {
    // There is no gun record until SetUp has run.
    if (!data)
        return;
    switch (data->ShotAudio()) {
    case WeaponShotAudio::Firework:
        GameAudioController::PlayShootGunFirework();
        break;
    case WeaponShotAudio::Nerf:
        GameAudioController::PlayShootGunNerf();
        break;
    case WeaponShotAudio::PingPong:
        GameAudioController::PlayShootGunPingPong();
        break;
    case WeaponShotAudio::Tomato:
        GameAudioController::PlayShootGunTomato();
        break;
    case WeaponShotAudio::Vinyl:
        GameAudioController::PlayShootGunVinyl();
        break;
    }
}

void WeaponController::Shoot(eng::Quat playerRotation, eng::Vec3 direction) {
    Weapon* weapon = weaponPrefab.Get();
    // A holstered gun does not fire: SetActive(false) has switched the hand copy off.
    if (!weapon || !weapon->GetObject().ActiveSelf())
        return;
    eng::Vec3 start = world_.game ? world_.game->PlayerPosition : GetObject().Position();
    // The movement's position is preferred to the one in the game data when there is one; the shot
    // then starts ShotHeight above it, not at the gun's muzzle.
    if (world_.player && world_.player->playerMovement)
        start = world_.player->playerMovement->PostTiltPosition();
    start += eng::kUp * ShotHeight;
    WeaponProjectile* projectile = GetProjectileFromPool();
    eng::Object& object = projectile->GetObject();
    object.SetActive(true);
    object.SetPositionAndRotation(start, playerRotation);
    // A pooled projectile still carries the isDead of its last hit, which would end the new shot
    // on its first update.
    projectile->isDead = false;
    projectile->direction = direction;
    projectiles.emplace_back(*projectile);
    PlayShotSound();
    if (SaveData::VibrationsEnabled() && world_.hooks)
        world_.hooks->Vibrate(0.1f, 100);
}

// Makes a fresh projectile and needs neither a drawn gun nor the runner's position. OnUpdate
// destroys it instead of returning it to the pool.
void WeaponController::FakeShoot(eng::Vec3 position, eng::Vec3 direction) {
    WeaponProjectile& projectile = MakeProjectile();
    eng::Object& object = projectile.GetObject();
    object.SetName("FakeProjectile");
    object.SetActive(true);
    object.SetPositionAndRotation(position + eng::kUp * ShotHeight, eng::LookRotation(direction));
    projectile.isDead = false;
    projectile.direction = direction;
    fakeProjectiles.emplace_back(projectile);
    PlayShotSound();
}

void WeaponController::OnUpdate() {
    const eng::Vec3 runner = world_.game ? world_.game->PlayerPosition : eng::Vec3{0.0f};
    // This and the loops below run backwards because they erase as they go. A fake shot moves by
    // its whole direction on each call, so a direction of length 1 covers one unit per frame
    // whatever the runner's speed.
    for (size_t i = fakeProjectiles.size(); i > 0; --i) {
        WeaponProjectile* fake = fakeProjectiles[i - 1].Get();
        if (fake && !fake->isDead)
            fake->GetObject().Translate(fake->direction, true);
        if (!fake || fake->isDead || glm::distance(fake->GetObject().Position(), runner) > ProjectileRange) {
            if (fake)
                GetScene().Destroy(fake->GetObject());
            fakeProjectiles.erase(fakeProjectiles.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    // An impact stays until its particles have died out, then its holder is destroyed with them.
    for (size_t i = impacts_.size(); i > 0; --i) {
        eng::Object* impact = impacts_[i - 1].Get();
        eng::ParticleSystem* effect =
            impact ? impact->GetComponentInChildren<eng::ParticleSystem>() : nullptr;
        if (!effect || !effect->IsAlive()) {
            if (impact)
                GetScene().Destroy(*impact);
            impacts_.erase(impacts_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }

    // Comes after the fake shots and impacts, which need tending even when no real shot is in
    // flight.
    if (projectiles.empty())
        return;
    // Shots travel in proportion to the runner's step this frame, so a step twice as long carries
    // them twice as far. While TutorialSpeed is 0 or less they move a fixed 1 per call instead, so
    // they do not depend on a runner who is held still.
    const bool frozen = world_.game && world_.game->TutorialSpeed <= 0.0f;
    const float advance = world_.game ? world_.game->PlayerMovementThisFrame : 0.0f;
    playerSpeed = frozen ? 1.0f : advance * kCellSpacing * TravelPerRunnerStep;
    for (size_t i = projectiles.size(); i > 0; --i) {
        WeaponProjectile* projectile = projectiles[i - 1].Get();
        if (!projectile) {
            projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i - 1));
            continue;
        }
        eng::Object& object = projectile->GetObject();
        if (!projectile->isDead)
            object.Translate(projectile->direction * playerSpeed, true);
        // Tested after the move and before the range check, so a shot that hits on its last step
        // still counts.
        const bool damaged = TestHit(*projectile);
        // A shot ends out of range or on a hit, but the impact effect needs both a hit and a
        // target that TestHit reported.
        if (glm::distance(object.Position(), runner) > ProjectileRange || projectile->isDead) {
            if (damaged && projectile->isDead && projectile->projectileDeathParticles)
                ShowImpact(object.Position());
            inactivePool.emplace_back(*projectile);
            object.SetActive(false);
            projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
}

// Returns whether the shot struck a target, and sets isDead when it must stop. The two differ:
// plain scenery stops the shot but returns false, so no impact is shown, while false with isDead
// still unset means it flies on.
bool WeaponController::TestHit(WeaponProjectile& projectile) {
    eng::Object& object = projectile.GetObject();
    if (!GetEngine().Physics().Raycast(object.Position(), projectile.direction, HitRayLength, eng::kAllLayers,
                                       eng::TriggerInteraction::Ignore, &ray))
        return false;
    // The ray may find something that is not close enough yet; that is left for a later frame.
    // Pipes never stop a shot.
    if (ray.distance > HitDistance || !ray.object || ray.object->CompareTag("Pipe"))
        return false;
    eng::Object& hit = *ray.object;
    if (hit.CompareTag("Enemy")) {
        if (Enemy* target = hit.GetComponent<Enemy>()) {
            enemy = target;
            // A dying enemy takes no more damage, which keeps its rewards from being paid twice,
            // yet it still stops the shot.
            if (!target->isDead) {
                target->Damage(EnemyDamagedType::Shot, 1);
                if (GameData* game = world_.game) {
                    ++game->enemiesShotThisRun;
                    // Read after Damage, so only the shot that kills adds to the portal's count.
                    if (target->isDead && game->inShootingPortal)
                        game->SetCurrentShootingModeKills(game->CurrentShootingModeKills() + 1);
                }
            }
        } else if (Boss* struck = hit.GetComponent<Boss>()) {
            boss = struck;
            struck->DamageBoss(1);
        }
        projectile.isDead = true;
        return true;
    }
    // Looks up through the parents, since the ray may strike a part below the object that holds
    // the behaviour.
    if (DestructibleObject* target = hit.GetComponentInParent<DestructibleObject>()) {
        if (target->IsDestroyed() || !target->GetCanBeShot())
            return false; // flies on through
        destructibleObject = target;
        // A base door stops the shot and shows the impact but loses no health.
        if (target->objectType != DestructibleObject::ObjectType::BaseDoor) {
            target->CurrentHealth -= 1;
            if (target->CurrentHealth <= 0)
                target->Destroy();
        }
        projectile.isDead = true;
        return true;
    }
    projectile.isDead = true;
    return false;
}

void WeaponController::ShowImpact(eng::Vec3 position) {
    eng::Object& holder = GetScene().CreateObject("ProjectileImpact");
    holder.SetPosition(position);
    // An unknown effect name gives null, and the empty holder is removed at once; otherwise
    // OnUpdate takes care of it.
    if (MakeCombatEffect(holder, "ProjectileImpact", true))
        impacts_.emplace_back(holder);
    else
        GetScene().Destroy(holder);
}

} // namespace fq
