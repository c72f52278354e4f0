// The runner's gun and the auto-aim: shots fired, flown and stopped by what they meet.

#include "combat_fixture.h"
#include "engine/core/time.h"
#include "player/combat/auto_shooter.h"
#include "player/combat/combat_parts.h"
#include "player/combat/destructible_object.h"
#include "player/combat/enemy.h"
#include "player/combat/weapon.h"
#include "player/combat/weapon_controller.h"
#include "run/track/st_cell.h"
#include "state/items/item_hooks.h"
#include "state/items/weapon_data.h"

namespace fq::test {
namespace {

// Fires the gun by hand and follows the shots. Shoot moves a projectile from the inactive pool to
// the list in flight, the controller's OnUpdate advances it, and a hit or too great a distance
// sends it back; fake shots have their own list and hit nothing. The gun starts holstered and must
// be switched on before it fires. The auto-aim is tested apart from the gun: its OnUpdate scans
// for targets and asks for bursts through a callback that the fixture answers.
constexpr eng::Vec3 kAhead{0, 0, 1};

struct WeaponTest : CombatFixture {
    // Declared before the weapons, which are built on it, as members are initialised in this
    // order.
    ItemHooks itemHooks;
    WeaponData weapons{itemHooks};
    eng::Object* runner = nullptr;
    WeaponController* gun = nullptr;

    WeaponTest() {
        runner = &scene->CreateObject("Runner");
        // The attach points must be there before ArmCharacter, which hangs one gun in the hand and
        // one on the back by them.
        scene->CreateObject("Attach.Gun", runner).SetLocalPosition({0.3f, 0.8f, 0});
        scene->CreateObject("Attach.Back", runner).SetLocalPosition({0, 1, -0.2f});
        gun = &ArmCharacter(*runner, world, weapons.Selected());
        EXPECT_FALSE(gun->GetWeaponPrefab()->GetObject().ActiveSelf()); // armed holstered
        gun->SetActive(true);
        game.PlayerMovementThisFrame = 0.01f; // the runner's advance: shots fly 0.8 a frame
    }
    size_t Clip() { return static_cast<size_t>(weapons.Selected().AmmoClipCapacity()); }
    // One Step is one advance of the shots: the frame moves the scene on, and the gun is updated
    // by hand after it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            gun->OnUpdate();
        }
    }
};

TEST_F(WeaponTest, SetUpArmsTheHandAndTheBackAndFillsAClipOfShots) {
    ASSERT_NE(gun->GetWeaponPrefab(), nullptr);
    EXPECT_EQ(gun->GetWeaponPrefab()->GetObject().Parent()->Name(), "Attach.Gun");
    ASSERT_TRUE(gun->holsteredWeapon);
    EXPECT_EQ(gun->holsteredWeapon->Parent()->Name(), "Attach.Back");
    EXPECT_EQ(gun->inactivePool.size(), Clip());
    EXPECT_TRUE(gun->GetWeaponPrefab()->GetObject().ActiveSelf());
    EXPECT_FALSE(gun->holsteredWeapon->ActiveSelf());
    gun->SetActive(false);
    EXPECT_FALSE(gun->GetWeaponPrefab()->GetObject().ActiveSelf());
    EXPECT_TRUE(gun->holsteredWeapon->ActiveSelf());
}

TEST_F(WeaponTest, AHolsteredGunDoesNotFire) {
    // Vibration is switched on first, so the count of 0 comes from the holstered gun and not from
    // the setting.
    SaveData::SetVibrationsEnabled(true);
    gun->SetActive(false);
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    EXPECT_TRUE(gun->projectiles.empty());
    EXPECT_EQ(hooks.vibrations, 0);
    gun->SetActive(true);
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    EXPECT_EQ(gun->projectiles.size(), 1u);
    EXPECT_EQ(hooks.vibrations, 1);
}

TEST_F(WeaponTest, AShotHitsAnEnemyOnceAndGoesBackToThePool) {
    Enemy* enemy = Spawn("enemy.glb", {0, 0, 8}).GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    const eng::Vec3 start = gun->projectiles[0]->GetObject().Position();
    EXPECT_FLOAT_EQ(start.y, WeaponController::ShotHeight);
    Step();
    EXPECT_NEAR(gun->projectiles[0]->GetObject().Position().z, 0.01f * kCellSpacing * 2, 1e-4f);
    // Thirteen steps of 0.8 would take the shot to 10.4, past the enemy at 8; the single point of
    // damage shows it hit once.
    Step(12);
    EXPECT_TRUE(gun->projectiles.empty());
    EXPECT_EQ(gun->inactivePool.size(), Clip());
    EXPECT_EQ(enemy->CurrentHealth, 2);
    EXPECT_EQ(game.enemiesShotThisRun, 1);
}

TEST_F(WeaponTest, AShotAtAnEnemyAlreadyDeadStopsThereWithoutCounting) {
    Enemy* enemy = Spawn("enemy.glb", {0, 0, 2}).GetComponent<Enemy>();
    enemy->Damage(EnemyDamagedType::Melee, 3);
    ASSERT_TRUE(enemy->isDead);
    game.inShootingPortal = true;
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    // Updates the gun without a frame, since a frame would begin throwing the dead enemy ahead.
    gun->OnUpdate(); // the enemy is still where it died
    EXPECT_TRUE(gun->projectiles.empty());
    EXPECT_EQ(game.enemiesShotThisRun, 0);
    EXPECT_EQ(game.CurrentShootingModeKills(), 0);
}

TEST_F(WeaponTest, AKillInAShootingSectionCounts) {
    Enemy& enemy = scene->CreateObject("Robot").AddComponent<Enemy>(world, Enemy::EnemyType::Normal, 1);
    // Made without a model, the enemy gets its tag and collider by hand here, for the shot to
    // meet.
    enemy.GetObject().SetTag("Enemy");
    enemy.GetObject().AddComponent<eng::BoxCollider>(eng::Vec3{1, 2, 1});
    enemy.GetObject().SetPosition({0, 0, 3});
    game.inShootingPortal = true;
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    Step(3);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_EQ(game.CurrentShootingModeKills(), 1);
}

TEST_F(WeaponTest, ADoorStopsShotsUnhurtAndAnUnshootableObjectLetsThemThrough) {
    DestructibleObject* door = Spawn("door.glb", {0, 0, 4}).GetComponent<DestructibleObject>();
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    Step(4);
    EXPECT_TRUE(gun->projectiles.empty());
    EXPECT_FALSE(door->IsDestroyed());

    // The crate goes to the same z 4, so the door is switched off or it would stop the next shot.
    door->GetObject().SetActive(false);
    DestructibleObject* crate =
        Spawn("models/obstacles/smashable_ammo.glb", {0, 0, 4}).GetComponent<DestructibleObject>();
    crate->canBeShot = false;
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    Step(8);
    ASSERT_EQ(gun->projectiles.size(), 1u);
    EXPECT_GT(gun->projectiles[0]->GetObject().Position().z, 5.0f);
    EXPECT_FALSE(crate->IsDestroyed());

    crate->canBeShot = true;
    // Sets the same shot back in front of the crate, so the changed flag is what makes the
    // difference.
    gun->projectiles[0]->GetObject().SetPosition({0, 0.55f, 1});
    Step(2);
    EXPECT_TRUE(crate->IsDestroyed());
}

TEST_F(WeaponTest, MoreShotsInFlightThanTheClipHoldsAreMadeAndJoinThePool) {
    const size_t fired = Clip() + 2;
    // The pool holds one clip, so the last two shots find it empty and are newly made. All of them
    // come back to it, which leaves it two larger than before.
    for (size_t i = 0; i < fired; ++i)
        gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    EXPECT_EQ(gun->projectiles.size(), fired);
    EXPECT_TRUE(gun->inactivePool.empty());
    Step(70); // past 50 from the runner
    EXPECT_TRUE(gun->projectiles.empty());
    EXPECT_EQ(gun->inactivePool.size(), fired);
}

TEST_F(WeaponTest, WhileTheTutorialFreezesTimeShotsStillFlyAUnitAFrame) {
    // With no advance by the runner the usual step would be 0 and a shot would hang in the air;
    // two updates must still carry it 2.0.
    game.TutorialSpeed = 0;
    game.PlayerMovementThisFrame = 0;
    gun->Shoot(eng::Quat(1, 0, 0, 0), kAhead);
    gun->OnUpdate();
    gun->OnUpdate();
    EXPECT_NEAR(gun->projectiles[0]->GetObject().Position().z, 2.0f, 1e-5f);
}

TEST_F(WeaponTest, FakeShotsFlyWithoutHittingAndAreRemovedFarAway) {
    DestructibleObject* door = Spawn("door.glb", {0, 0, 3}).GetComponent<DestructibleObject>();
    gun->FakeShoot({0, 0, 0}, kAhead);
    ASSERT_EQ(gun->fakeProjectiles.size(), 1u);
    EXPECT_EQ(gun->fakeProjectiles[0]->GetObject().Name(), "FakeProjectile");
    // The limit falls on the fiftieth update: 49 leave the shot flying, one more removes it. The
    // door at z 3 lies on its way and stays whole.
    for (int i = 0; i < 49; ++i)
        gun->OnUpdate();
    EXPECT_EQ(gun->fakeProjectiles.size(), 1u);
    gun->OnUpdate();
    EXPECT_TRUE(gun->fakeProjectiles.empty());
    EXPECT_FALSE(door->IsDestroyed());
}

struct AutoShooterTest : CombatFixture {
    AutoShooter* shooter = nullptr;
    std::vector<int> bursts;
    bool accept = true;
    AutoShooterTest() {
        shooter = &scene->CreateObject("AutoShooter").AddComponent<AutoShooter>(world);
        // Records the size of each burst asked for, a refused one too. The returned value tells
        // the shooter whether the shots were taken, which decides if the target is marked.
        shooter->tryShootItem = [this](int shots) {
            bursts.push_back(shots);
            return accept;
        };
    }
};

TEST_F(AutoShooterTest, EachTargetAheadGetsOneBurstWhileItStaysActive) {
    eng::Object& robot = Spawn("enemy.glb", {0, 0, 12});
    Spawn("models/obstacles/smashable_ammo.glb", {0, 0, 20});
    Spawn("enemy.glb", {1.5f, 0, 12}); // another lane
    Spawn("enemy.glb", {0, 0, 40});    // beyond reach
    shooter->OnUpdate();
    EXPECT_EQ(bursts, (std::vector<int>{2, 2}));
    for (int i = 0; i < 12; ++i)
        shooter->OnUpdate();
    EXPECT_EQ(bursts.size(), 2u); // marked, even though nothing was hit

    // Six calls are enough for a scan. One must see the robot switched off to drop its mark, and
    // one must see it back; the crate stays marked, so the count goes from 2 to 3.
    robot.SetActive(false);
    for (int i = 0; i < 6; ++i)
        shooter->OnUpdate();
    robot.SetActive(true);
    for (int i = 0; i < 6; ++i)
        shooter->OnUpdate();
    EXPECT_EQ(bursts.size(), 3u);
}

TEST_F(AutoShooterTest, ARefusedBurstLeavesTheTargetForTheNextScan) {
    Spawn("enemy.glb", {0, 0, 12});
    accept = false;
    shooter->OnUpdate();
    accept = true;
    for (int i = 0; i < 6; ++i)
        shooter->OnUpdate();
    // The refused burst is the first, the accepted one the second; after that the target is marked
    // and the count stands.
    EXPECT_EQ(bursts.size(), 2u);
    for (int i = 0; i < 6; ++i)
        shooter->OnUpdate();
    EXPECT_EQ(bursts.size(), 2u);
}

} // namespace
} // namespace fq::test
