// Enemies, destructible objects and the crosshair, on copies of small models whose behaviour
// entries make them.

#include "combat_fixture.h"
#include "player/combat/auto_shooter.h"
#include "player/combat/boss_controller.h"
#include "player/combat/boss_fight_manager.h"
#include "player/combat/combat_parts.h"
#include "player/combat/destructible_object.h"
#include "player/combat/enemy.h"

namespace fq::test {
namespace {

using EnemyType = Enemy::EnemyType;

// Spawn puts a copy of enemy.glb in the fixture's scene and the Enemy component is looked up on
// it, so the tests work on what the model entry made. They drive it through Damage, SetActive and
// frames, and read the outcome from the counters, hooks and crosshair list.
struct EnemyTest : CombatFixture {
    Enemy& SpawnEnemy(eng::Vec3 at) {
        Enemy* enemy = Spawn("enemy.glb", at).GetComponent<Enemy>();
        EXPECT_NE(enemy, nullptr);
        return *enemy;
    }
};

// Builds its own engine and world instead of using the combat fixture, because CreateCombatParts
// is itself under test. The scene is registered with an empty setup, so the parts found in the
// world come from that call.
TEST(CombatParts, ARunSceneGetsTheCombatPartsAndCopiesGetTheirBehaviours) {
    const std::string root = WriteCombatModels();
    RunWorld world;
    GameData game;
    world.game = &game;
    eng::Engine engine{CombatEngineConfig(root)};
    engine.Scenes().Register("run", [](eng::Scene&) {});
    eng::Scene& scene = *engine.Scenes().LoadNow("run");
    CreateCombatParts(scene, world);
    ASSERT_TRUE(world.crosshairs && world.autoShooter && world.bosses && world.boss);
    eng::ModelAsset* model = engine.Assets().Load(eng::AssetRef("enemy.glb"));
    ASSERT_NE(model, nullptr);
    Enemy* enemy = engine.Assets().Instantiate(*model, scene).GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(world.crosshairs->enemyList.size(), 1u);
    // Without the manager, copies come without the combat's behaviours.
    scene.Destroy(world.crosshairs->GetObject());
    // A frame runs between destroying the manager and making the next copy, so that copy is made
    // with the manager gone.
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(engine.Assets().Instantiate(*model, scene).GetComponent<Enemy>(), nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

TEST_F(EnemyTest, TheModelEntryMakesAnEnemyThatRegistersAndForgetsItself) {
    Enemy& enemy = SpawnEnemy({0, 0, 40});
    EXPECT_EQ(enemy.enemyType, EnemyType::Normal);
    EXPECT_EQ(enemy.maxHealth, 3);
    EXPECT_EQ(crosshairs->enemyList.size(), 1u);
    // Registration follows the active state: switching the object off takes it out of the list
    // without destroying it.
    enemy.GetObject().SetActive(false);
    EXPECT_TRUE(crosshairs->enemyList.empty());
}

// The model gives 3 health, so hits of 1 leave 2, then 1, and the third one kills. Score,
// counters, task and challenge are expected from the killing hit alone.
TEST_F(EnemyTest, HitsWearItDownAndTheKillPaysScoreAndProgressThenThrowsItAway) {
    Enemy& enemy = SpawnEnemy({0, 0, 40});
    enemy.Damage(EnemyDamagedType::Shot, 1);
    enemy.Damage(EnemyDamagedType::Shot, 1);
    EXPECT_FALSE(enemy.isDead);
    EXPECT_NEAR(enemy.healthBar, 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(game.EnemiesKilledThisRun(), 0);

    enemy.Damage(EnemyDamagedType::Shot, 1);
    EXPECT_TRUE(enemy.isDead); // at once, so the next shot or step finds it dead
    EXPECT_EQ(game.EnemiesKilledThisRun(), 1);
    EXPECT_EQ(game.RobotEnemiesKilledThisRun, 1);
    EXPECT_EQ(game.BalloonEnemiesKilledThisRun, 0);
    EXPECT_FLOAT_EQ(game.ScoreThisRun, static_cast<float>(game.ScoreMultiplier() * 100));
    // Comparing the whole list also proves that the two earlier hits reported no task.
    EXPECT_EQ(hooks.tasks, (std::vector<std::pair<DailyTaskType, int>>{{DailyTaskType::DestroyRobots, 1}}));
    ASSERT_EQ(hooks.challenges.size(), 1u);
    EXPECT_EQ(hooks.challenges[0].first, ChallengeTypes::DestroyRobots);

    // After 30 frames the body is still active but shrinking, and has gone from z 40 past 60.
    // After 62 in all it has switched itself off.
    Frame(30);
    EXPECT_TRUE(enemy.GetObject().ActiveSelf());
    EXPECT_LT(enemy.GetObject().LocalScale().x, 0.6f);
    EXPECT_GT(enemy.GetObject().Position().z, 60.0f); // thrown ahead along the running direction
    Frame(32);
    EXPECT_FALSE(enemy.GetObject().ActiveSelf());

    // Its model comes back whole.
    enemy.GetObject().SetActive(true);
    // Switching the object on again undoes the death: flag, health and the scale the throw had
    // shrunk are all reset, which reuse of the same object depends on.
    EXPECT_FALSE(enemy.isDead);
    EXPECT_EQ(enemy.CurrentHealth, 3);
    EXPECT_EQ(enemy.GetObject().LocalScale().x, 1.0f);
}

TEST_F(EnemyTest, ABalloonCountsAsABalloon) {
    // Made by hand with type and health as arguments, so it needs no model, and with health 1 a
    // single hit kills it.
    Enemy& enemy = scene->CreateObject("Balloon").AddComponent<Enemy>(world, EnemyType::Balloon, 1);
    enemy.Damage(EnemyDamagedType::Shot, 1);
    EXPECT_EQ(game.BalloonEnemiesKilledThisRun, 1);
    EXPECT_EQ(game.RobotEnemiesKilledThisRun, 0);
    ASSERT_EQ(hooks.tasks.size(), 1u);
    EXPECT_EQ(hooks.tasks[0].first, DailyTaskType::DestroyBalloonEnemies);
}

// Each row gives the enemy, how it died, the board and portal flags, and the amount and text
// expected. The first two rows differ in the portal alone: 15 outside, 3 inside, a fifth.
TEST(EnemyKillXP, ByKindOfKillEnemyAndPlace) {
    struct Case {
        EnemyType type;
        EnemyDamagedType how;
        bool board, portal;
        int amount;
        std::string reason;
    };
    const float gun = 1.5f, boardMod = 3.0f;
    const Case cases[] = {
        {EnemyType::Normal, EnemyDamagedType::Shot, false, false, 15, "Are you feeling lucky, punk?"},
        {EnemyType::Normal, EnemyDamagedType::Shot, false, true, 3, "Are you feeling lucky, punk?"},
        {EnemyType::Brute, EnemyDamagedType::Shot, true, false, 30, "I shot the sherif!"},
        {EnemyType::Balloon, EnemyDamagedType::Shot, false, false, 0, ""},
        {EnemyType::Brute, EnemyDamagedType::Melee, true, true, 6, "Roadkill!"},
        {EnemyType::Brute, EnemyDamagedType::Melee, false, false, 22, "The bigger they are..."},
        {EnemyType::Normal, EnemyDamagedType::Melee, false, true, 1, "Puny little Robot"},
        {EnemyType::Balloon, EnemyDamagedType::Melee, false, true, 7, "\"Pop!\" goes the balloon"},
    };
    for (const Case& c : cases) {
        const Enemy::KillXP xp = Enemy::XPForKill(c.type, c.how, c.board, c.portal, gun, boardMod);
        EXPECT_EQ(xp.amount, c.amount) << c.reason;
        EXPECT_EQ(std::string(xp.reason), c.reason);
    }
}

TEST_F(EnemyTest, ItsGunFlashesOnceTheRunnerIsNear) {
    // At z 45 the enemy stays quiet for 20 frames; with the runner moved to z 20 the gap is 25,
    // and the flash starts within 15 frames.
    Enemy& enemy = SpawnEnemy({0, 0, 45});
    Frame(20);
    EXPECT_FALSE(enemy.bulletEffectPlaying);
    game.PlayerPosition = {0, 0, 20};
    Frame(15);
    EXPECT_TRUE(enemy.bulletEffectPlaying);
    enemy.StopShooting();
    EXPECT_FALSE(enemy.bulletEffectPlaying);
}

TEST_F(EnemyTest, TheCrosshairMarksTheNearestEnemyInTheLaneWithinReach) {
    // Aside is the closest at z 5 but 1.5 to the side, so it is out of the lane, while near is 0.2
    // off centre and still counts. Beyond stands 1 past the reach of 70.
    Enemy& far = SpawnEnemy({0, 0, 30});
    Enemy& near = SpawnEnemy({0.2f, 0, 12});
    Enemy& aside = SpawnEnemy({1.5f, 0, 5});
    Enemy& beyond = SpawnEnemy({0, 0, 71});
    auto shown = [](Enemy& e) { return e.crosshair && e.crosshair->ActiveSelf(); };
    crosshairs->OnUpdate();
    EXPECT_TRUE(shown(near));
    EXPECT_FALSE(shown(far) || shown(aside) || shown(beyond));

    // Scans come every sixth call; the mark moves when the nearer one goes.
    near.GetObject().SetActive(false);
    EXPECT_FALSE(shown(near));
    // The first call scanned, so these are calls 2 to 6 and change nothing; the seventh scans
    // again and finds far.
    for (int i = 0; i < 5; ++i)
        crosshairs->OnUpdate();
    EXPECT_FALSE(shown(far));
    crosshairs->OnUpdate();
    EXPECT_TRUE(shown(far));

    // Nobody left in the lane within 70.
    far.GetObject().SetActive(false);
    for (int i = 0; i < 6; ++i)
        crosshairs->OnUpdate();
    EXPECT_FALSE(shown(beyond) || shown(aside));
}

TEST_F(EnemyTest, AScanThatMeetsAnEnemyThatIsGoneCleansUpAndTriesAgain) {
    Enemy& stays = SpawnEnemy({0, 0, 20});
    eng::Ref<Enemy> stale = &scene->CreateObject("Temp").AddComponent<Enemy>(world);
    scene->Destroy(stale->GetObject());
    Frame();
    // Pushed in by hand, the gone enemy makes two entries; the cleanup must drop it and keep the
    // live one.
    crosshairs->enemyList.push_back(stale);
    crosshairs->OnUpdate(); // cleans up instead of scanning
    EXPECT_EQ(crosshairs->enemyList.size(), 1u);
    EXPECT_FALSE(stays.crosshair->ActiveSelf());
    // The cleanup does not start the wait between scans: the very next call marks the enemy, not
    // one six calls later.
    crosshairs->OnUpdate();
    EXPECT_TRUE(stays.crosshair->ActiveSelf());
}

struct DestructibleTest : CombatFixture {};

TEST_F(DestructibleTest, AnAmmoCratePaysOnceAndIsWholeAgainWhenReused) {
    eng::Object& crate = Spawn("models/obstacles/smashable_ammo.glb", {0, 0, 10});
    DestructibleObject* object = crate.GetComponent<DestructibleObject>();
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->IsDestroyed());
    const int ammo = SaveData::Ammo();
    // The first hit uses up the crate's 1 health. The Destroy and the hit after it must pay
    // nothing, or the gain would be more than 20.
    object->DealDamage(1);
    object->Destroy();
    object->DealDamage(1);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_EQ(SaveData::Ammo(), ammo + 20);
    EXPECT_EQ(game.AmmoCollectedThisRun, 20);
    EXPECT_EQ(hooks.tasks, (std::vector<std::pair<DailyTaskType, int>>{{DailyTaskType::CollectAmmo, 20}}));

    crate.SetActive(false);
    crate.SetActive(true);
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_EQ(object->CurrentHealth, 1);
}

TEST_F(DestructibleTest, RunningIntoADoorLeavesItStandingButTheSequenceOpensIt) {
    DestructibleObject* door = Spawn("door.glb", {0, 0, 10}).GetComponent<DestructibleObject>();
    ASSERT_NE(door, nullptr);
    // Damage of 5 leaves the door standing and uncounted; Destroy is the path that opens it and
    // counts it.
    door->DealDamage(5);
    EXPECT_FALSE(door->IsDestroyed());
    EXPECT_EQ(game.DoorsSmashedThisRun, 0);
    door->Destroy();
    EXPECT_TRUE(door->IsDestroyed());
    EXPECT_EQ(game.DoorsSmashedThisRun, 1);
    ASSERT_EQ(hooks.tasks.size(), 1u);
    EXPECT_EQ(hooks.tasks[0].first, DailyTaskType::SmashDoors);
}

TEST_F(DestructibleTest, ABillboardWithMoreHealthTakesSeveralHits) {
    DestructibleObject& board =
        scene->CreateObject("Billboard")
            .AddComponent<DestructibleObject>(world, DestructibleObject::ObjectType::Billboard, 2);
    board.DealDamage(1);
    EXPECT_FALSE(board.IsDestroyed());
    board.DealDamage(1);
    EXPECT_TRUE(board.IsDestroyed());
    EXPECT_EQ(game.BillboardsSmashedThisRun, 1);
}

} // namespace
} // namespace fq::test
