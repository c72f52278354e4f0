// The boss and its fight, driven frame by frame with the run's state and the HUD's calls recorded.

#include "combat_fixture.h"
#include "engine/core/time.h"
#include "player/combat/boss.h"
#include "player/combat/boss_controller.h"
#include "player/combat/boss_end_sequence.h"
#include "player/combat/boss_fight_manager.h"
#include "player/combat/weapon.h"
#include "player/combat/weapon_controller.h"
#include "services/pools/wf_pooling_manager.h"

#include <set>

namespace fq::test {
namespace {

// Runs boss fights from the drop-in to an escape, a defeat or an early clearing, and checks the
// fight's fields, the run state and the recorded HUD calls. The fixture adds a boss catalogue,
// pools and a fight manager to the combat scene and enters them in the world. A fight has a 3 s
// intro, then a shielded obstacle wave of about 20 s, then a break in which shots hurt; at 60 s
// the boss may escape. Tests use StartAndRunIntro to get into the first wave and Run to move on by
// seconds, while hooks.calls keeps the order of what the HUD was told.
struct BossFightTest : CombatFixture {
    BossController* bosses = nullptr;
    BossFightManager* fight = nullptr;
    WFPoolingManager* pools = nullptr;

    // The base fixture has already built the engine and scene. The catalogue and pools go into the
    // world before the fight manager, which is constructed with that world.
    BossFightTest() {
        bosses = &scene->CreateObject("BossController").AddComponent<BossController>();
        world.bosses = bosses;
        pools = &scene->CreateObject("Pools").AddComponent<WFPoolingManager>(engine.Assets());
        world.assetPools = pools;
        fight = &scene->CreateObject("BossFightManager").AddComponent<BossFightManager>(world);
        world.boss = fight;
    }
    // Looked up anew on each call, because the fight drops its boss on escape, defeat or clearing.
    // Call it only while a boss is present.
    Boss& TheBoss() {
        Boss* boss = fight->currentBoss.Get();
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // Starts a fight and runs it past its 3-second intro, with the runner moving `speed` a second.
    void StartAndRunIntro() {
        // Raised by hand, so the escape test's later check that it is false shows that the fight
        // cleared it.
        fight->hasStartedBossFight = true;
        fight->StartBossFight(BossIDs::Tank);
        Frame();
        // 192 frames, which together with the one above ends about 0.2 s into the first wave.
        // Times passed to Run count from there.
        Frame(int(3.2f * 60));
    }
    // Seconds of fight, the runner advancing along z.
    void Run(float seconds, float speed = 0) {
        // Rounds to the nearest frame, so a product that lands just under a whole number does not
        // lose one: 20.1 s gives 1206 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Moved before the step, so the boss places itself by the runner's position of the
            // same frame.
            game.PlayerPosition.z += speed / 60.0f;
            Frame();
        }
    }
};

TEST_F(BossFightTest, TheCatalogueHoldsTheTank) {
    const BossController::Data* tank = bosses->GetDataForID(BossIDs::Tank);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->bossName, "Brutus");
    EXPECT_EQ(tank->bossDescription, "Destroy(Humans);");
    EXPECT_NE(bosses->GetDataForID(BossIDs::Unused), nullptr);
}

TEST_F(BossFightTest, TheBossDropsInAndTakesUpItsPlaceAheadOfTheRunner) {
    game.LevelToSpawnBoss = true;
    game.PlayerPosition = {0, 0, 100};
    fight->StartBossFight(BossIDs::Tank);
    EXPECT_TRUE(hooks.Called("incoming"));
    EXPECT_FALSE(game.LevelToSpawnBoss);
    // Before any frame has run, the boss hangs 20 up and 60 ahead of the runner at z 100.
    EXPECT_EQ(TheBoss().GetObject().Position(), (eng::Vec3{0, 20, 160}));
    EXPECT_FLOAT_EQ(TheBoss().CurrentHealth(), 50);
    Frame();
    EXPECT_TRUE(game.InBossFight);
    EXPECT_TRUE(hooks.Called("intro"));
    EXPECT_FALSE(hooks.Called("started"));
    Frame(int(3.1f * 60));
    EXPECT_TRUE(hooks.Called("started"));
    EXPECT_EQ(game.BossFightWave, 1);
    // At 12 units a second the runner covers ground the whole time, so the gap of 25 shows that
    // the boss keeps pace.
    Run(1, 12);
    EXPECT_NEAR(TheBoss().GetObject().Position().z, game.PlayerPosition.z + 25, 1e-3f);
    EXPECT_TRUE(TheBoss().Shielded()); // the first wave drops obstacles behind the shield
    EXPECT_TRUE(fight->canDropObstacles);
    EXPECT_TRUE(hooks.lastDodging);
}

TEST_F(BossFightTest, ShotsAtTheShieldDoNothingAndBetweenWavesTheyHurtAndFlash) {
    StartAndRunIntro();
    Boss& boss = TheBoss();
    ASSERT_TRUE(boss.Shielded());
    EXPECT_TRUE(boss.shield->ActiveSelf());
    // A shielded hit must leave no trace: no lost health and no flash.
    boss.DamageBoss(1);
    EXPECT_FLOAT_EQ(boss.CurrentHealth(), 50);
    EXPECT_FLOAT_EQ(boss.WashoutAmount(), 0);

    // Together with the 0.2 s already played this passes the end of the 20 s wave, which lowers
    // the shield and moves the wave count to 2.
    Run(20.1f);
    ASSERT_FALSE(boss.Shielded());
    EXPECT_FALSE(boss.shield->ActiveSelf());
    EXPECT_EQ(game.BossFightWave, 2);
    boss.DamageBoss(1);
    EXPECT_FLOAT_EQ(boss.CurrentHealth(), 49);
    EXPECT_FLOAT_EQ(boss.WashoutAmount(), 1);
    // The flash starts at 1 and has to be gone within 8 frames, about 0.13 s.
    Frame(8);
    EXPECT_FLOAT_EQ(boss.WashoutAmount(), 0);
    EXPECT_FLOAT_EQ(hooks.lastMaxShield, 5); // the bar refills over the 5 seconds
}

TEST_F(BossFightTest, AProjectileThatMeetsTheBossCallsItsDamage) {
    StartAndRunIntro();
    Run(20.1f);
    Boss& boss = TheBoss();
    ASSERT_FALSE(boss.Shielded());
    eng::Object& runner = scene->CreateObject("Runner");
    WeaponController& gun = runner.AddComponent<WeaponController>(world);
    gun.FakeShoot({0, 0, 0}, {0, 0, 1}); // fake shots never hit: nothing happens
    game.PlayerMovementThisFrame = 0.3f;
    // Empties the list so that the shot placed below is the one being tested.
    gun.projectiles.clear();
    WeaponProjectile* shot = gun.GetProjectileFromPool();
    // Two units in front of the boss and heading along z towards it, so a single update is enough
    // to meet it.
    shot->GetObject().SetPosition(boss.GetObject().Position() + eng::Vec3{0, 1.5f, -2.0f});
    shot->direction = {0, 0, 1};
    gun.projectiles.emplace_back(*shot);
    game.PlayerMovementThisFrame = 0;
    game.TutorialSpeed = 1;
    // Called directly, without an engine frame, so the boss stays where the shot was aimed.
    gun.OnUpdate();
    EXPECT_FLOAT_EQ(boss.CurrentHealth(), 49);
    EXPECT_TRUE(gun.projectiles.empty());
}

TEST_F(BossFightTest, DropsWarnWithLightsUseDifferentLanesAndAreClearedBehindTheRunner) {
    StartAndRunIntro();
    std::set<float> lanes;
    bool doubleSeen = false;
    // 18 s stays inside the obstacle wave. The runner covers 6 units a second, which leaves older
    // drops behind to be cleared.
    for (int frame = 0; frame < 18 * 60; ++frame) {
        game.PlayerPosition.z += 0.1f;
        Frame();
        const auto& q = fight->toSpawnArray;
        // The second queue slot is filled only for a double drop, so None there means a single
        // one; its position matters only once a drop is prepared.
        if (fight->preppedNextObstacle && q[1].type != BossFightManager::ObstacleQueuedType::None) {
            doubleSeen = true;
            EXPECT_NE(fight->dropPosition.x, fight->dropPositionTwo.x);
        }
        for (const eng::Ref<eng::Object>& o : fight->droppedObstacles)
            if (o)
                lanes.insert(o->Position().x);
    }
    // Without this the lane check inside the loop could pass by never being reached. The fixture's
    // fixed random seed keeps the answer the same from run to run.
    EXPECT_TRUE(doubleSeen);
    EXPECT_GE(lanes.size(), 2u);
    for (float x : lanes)
        EXPECT_TRUE(x == -1.5f || x == 0.0f || x == 1.5f) << x;
    // A cleared obstacle must also leave the list, so an empty reference fails here just as one
    // more than 10 behind the runner does.
    for (const eng::Ref<eng::Object>& o : fight->droppedObstacles)
        ASSERT_TRUE(o && o->Position().z >= game.PlayerPosition.z - 10.0f);
}

TEST_F(BossFightTest, ADropIsNotPreparedWhenTheWaveEndsBeforeItCanFall) {
    StartAndRunIntro();
    Run(19.2f); // 0.8 s of the obstacle wave left, less than a cooldown
    // Both fields are overwritten so that the next frame does not depend on what earlier random
    // drops left behind.
    fight->preppedNextObstacle = false;
    fight->obstacleCooldown = 0.95f;
    Frame();
    EXPECT_FALSE(fight->preppedNextObstacle);
}

TEST_F(BossFightTest, AtSixtySecondsABossAboveFortyPercentEscapes) {
    StartAndRunIntro();
    // About 59.7 s of fight, just short of the decision; the next second crosses it with the boss
    // at full health.
    Run(59.5f);
    EXPECT_FALSE(fight->failedBossFight);
    Run(1.0f);
    EXPECT_TRUE(fight->failedBossFight);
    EXPECT_TRUE(hooks.Called("ended failed panel"));
    EXPECT_FALSE(fight->hasStartedBossFight);
    EXPECT_FALSE(game.InBossFight);
    // The fight is marked as over at once, but the boss needs a little longer to go and the HUD is
    // hidden later still.
    Run(1.2f);
    EXPECT_FALSE(fight->currentBoss);
    Run(2.0f);
    EXPECT_TRUE(hooks.Called("hide ui"));
}

TEST_F(BossFightTest, ABossAtExactlyFortyPercentFightsOn) {
    StartAndRunIntro();
    Run(20.1f); // its shield is down
    // 30 hits take 50 down to 20, exactly 40 percent, so the escape needs strictly more than that.
    for (int i = 0; i < 30; ++i)
        TheBoss().DamageBoss(1);
    ASSERT_FLOAT_EQ(TheBoss().CurrentHealth(), 20);
    // Brings the fight to about 62 s, past the moment at which a healthier boss would have left.
    Run(42);
    EXPECT_FALSE(fight->failedBossFight);
    EXPECT_TRUE(fight->currentBoss);
}

TEST_F(BossFightTest, ABeatenBossPlaysItsDefeatThenTheWinIsAnnounced) {
    StartAndRunIntro();
    Run(20.1f);
    for (int i = 0; i < 50; ++i)
        TheBoss().DamageBoss(1);
    Frame(2);
    EXPECT_TRUE(hooks.Called("hide boss ui"));
    ASSERT_TRUE(fight->endSequence);
    EXPECT_TRUE(fight->endSequence->SequenceActive);
    EXPECT_FALSE(fight->canDropObstacles || fight->canFireProjectiles);
    // Checked half way and again at 10 s: the implosion is under way by 5 s and the sequence is
    // finished by 10.
    Run(5);
    EXPECT_GT(fight->endSequence->ImplosionTime(), 0.0f);
    Run(5);
    EXPECT_TRUE(fight->endSequence->SequenceFinished);
    EXPECT_FALSE(game.InBossFight);
    EXPECT_FALSE(fight->currentBoss);
    // The end of the sequence and the win panel are separate steps; the panel follows within about
    // 2 s.
    EXPECT_FALSE(hooks.Called("ended won panel"));
    Run(2.1f);
    EXPECT_TRUE(hooks.Called("ended won panel"));
}

TEST_F(BossFightTest, ClearingTheFightRemovesEverythingEvenWhileTheRunIsOver) {
    StartAndRunIntro();
    // Long enough for something to have dropped, which the next line makes certain, so the empty
    // lists below mean something.
    Run(8, 5);
    ASSERT_FALSE(fight->droppedObstacles.empty());
    game.GameState = GameState::Death; // the runner died
    fight->ClearBossFight();
    EXPECT_TRUE(hooks.Called("ended failed")); // the escape XP comes with it
    EXPECT_FALSE(fight->currentBoss);
    // The boss is gone straight away, but the dropped objects are removed by later frames. Those
    // must do so even in the Death state, and lower forceClearObjects when done.
    Frame(2);
    EXPECT_TRUE(fight->droppedObstacles.empty());
    EXPECT_TRUE(fight->firedProjectiles.empty());
    EXPECT_TRUE(fight->droppedAmmoCrates.empty());
    EXPECT_FALSE(fight->forceClearObjects);
}

// Every death and revive clears the fight; only a fight still on ends as an escape (and its XP).
TEST_F(BossFightTest, ClearingTellsTheHudOnlyOfAFightThatHadNotEnded) {
    // Collects the calls that begin with "ended", then empties the whole record, so each check
    // sees just what happened since the last one.
    auto ends = [&] {
        std::vector<std::string> told;
        for (const std::string& call : hooks.calls)
            if (call.rfind("ended", 0) == 0)
                told.push_back(call);
        hooks.calls.clear();
        return told;
    };
    using Told = std::vector<std::string>;

    fight->ClearBossFight(); // a run without a fight
    EXPECT_EQ(ends(), Told{});

    StartAndRunIntro();
    // Past the 60 s decision, so the fight ends by itself and the clearing after it has nothing
    // left to report.
    Run(61); // escapes
    EXPECT_EQ(ends(), Told{"ended failed panel"});
    fight->ClearBossFight();
    EXPECT_EQ(ends(), Told{});

    StartAndRunIntro();
    Run(20.1f);
    for (int i = 0; i < 50; ++i)
        TheBoss().DamageBoss(1);
    Run(3); // the defeat plays; the runner dies before its panel
    // The boss is already beaten, so this reports a win, without the panel because the run is
    // over.
    fight->ClearBossFight();
    EXPECT_EQ(ends(), Told{"ended won"});
    // Long enough for the defeat and its panel to have played out, so an announcement left pending
    // would show up here.
    Run(15);
    EXPECT_EQ(ends(), Told{});

    StartAndRunIntro();
    Run(20.1f);
    for (int i = 0; i < 50; ++i)
        TheBoss().DamageBoss(1);
    // The same 15 s without a clearing does bring the panel, which shows that the silence above
    // came from ClearBossFight.
    Run(15); // beaten and announced
    EXPECT_EQ(ends(), Told{"ended won panel"});
    fight->ClearBossFight();
    EXPECT_EQ(ends(), Told{});
}

TEST_F(BossFightTest, LaneLightsStayOnForTheirDelay) {
    StartAndRunIntro();
    Boss& boss = TheBoss();
    boss.SetLightActive(BossLightIndex::Right, 0.4f);
    EXPECT_TRUE(boss.LightOn(BossLightIndex::Right));
    // The lanes are indexed left, centre, right, so 2 is the right one.
    EXPECT_TRUE(boss.laneGradient[2]->ActiveSelf());
    // Still on after the full 0.4 s and off by 0.6 s, which leaves the exact frame of the change
    // open.
    Run(0.4f);
    EXPECT_TRUE(boss.LightOn(BossLightIndex::Right));
    Run(0.2f);
    EXPECT_FALSE(boss.LightOn(BossLightIndex::Right));
    EXPECT_FALSE(boss.laneGradient[2]->ActiveSelf());
}

} // namespace
} // namespace fq::test
