#pragma once
// The runner's gun, on the character's model: the gun in the hand and a holstered copy, and the
// shots in flight. It fires only when told to (the runner owns the trigger, the clip and the
// reload), flies its shots once a frame at twice the runner's advance and resolves their hits on
// enemies, the boss and destructible objects. Shots are pooled: a clip's worth is made at set-up,
// and more when more are in flight.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/io/assets/asset_ref.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/behaviour.h"
#include "player/combat/weapon.h"

#include <vector>

namespace eng {
class ModelAsset;
class Object;
} // namespace eng

namespace fq {

class Boss;
class DestructibleObject;
class Enemy;
class WeaponRecord;
struct RunWorld;

class WeaponController final : public eng::Behaviour {
public:
    static constexpr float ShotHeight = 0.55f;   // above the runner's feet
    static constexpr float ProjectileRange = 50; // from the runner, then retired
    static constexpr float HitRayLength = 10;
    static constexpr float HitDistance = 1.5f;      // what a shot meets this close stops it
    static constexpr float TravelPerRunnerStep = 2; // shots fly twice the runner's advance

    explicit WeaponController(RunWorld& world);
    ~WeaponController() override;

    // The gun and projectile models of a catalogue id.
    static eng::AssetRef WeaponModelRef(int gunId);
    static eng::AssetRef ProjectileModelRef(int gunId);

    eng::Ref<Weapon> weaponPrefab; // the gun in the hand
    eng::Ref<eng::Object> holsteredWeapon;
    eng::Ref<eng::ModelAsset> projectilePrefab;
    WeaponRecord* data = nullptr;
    eng::Ref<eng::Object> weaponAttachmentPoint, weaponHolster;
    eng::Ref<eng::Object> weaponLookatPoint, weaponLookatPointOnHoverboard;
    std::vector<eng::Ref<WeaponProjectile>> inactivePool, projectiles, fakeProjectiles;
    eng::Ref<WeaponProjectile> pooledProjectile;
    eng::Ref<Enemy> enemy;
    eng::Ref<Boss> boss;
    eng::Ref<DestructibleObject> destructibleObject;
    eng::RaycastHit ray;
    float playerSpeed = 0;

    // Finds the hand ("Attach.Gun") and the back ("Attach.Back") on the character, and makes the
    // aim points ahead of it.
    void Awake() override;
    void OnDestroy() override;

    // Loads both models (they stay loaded while the controller lives), puts a copy of the gun in
    // the hand and another on the back, and fills the pool with a clip's worth of shots.
    void SetUp(WeaponRecord& gun, const eng::AssetRef& weaponModel, const eng::AssetRef& projectileModel);
    void SetActive(bool inHand);
    void SetOnHoverboard(bool onBoard);
    void Shoot(eng::Quat playerRotation, eng::Vec3 direction);
    void FakeShoot(eng::Vec3 position, eng::Vec3 direction);
    void OnUpdate();
    WeaponProjectile* GetProjectileFromPool();
    Weapon* GetWeaponPrefab() const { return weaponPrefab.Get(); }

private:
    WeaponProjectile& MakeProjectile();
    // True when the shot did damage; sets isDead when something stopped it.
    bool TestHit(WeaponProjectile& projectile);
    void ShowImpact(eng::Vec3 position);
    void PlayShotSound() const;
    void DestroyProjectiles(std::vector<eng::Ref<WeaponProjectile>>& list);

    RunWorld& world_;
    std::vector<eng::Ref<eng::Object>> impacts_;
};

} // namespace fq
