// The runner and the parts it drives, through the runner's own entry points: the character it
// equips, the tap that fires its gun, what it meets (enemies, destructible parts, obstacles with
// their own death), the tutorial's swipe filter and the boss fight it starts and clears.

#include "../combat/combat_fixture.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "player/boost/boost_helicopter.h"
#include "player/combat/boss_controller.h"
#include "player/combat/boss_fight_manager.h"
#include "player/combat/destructible_object.h"
#include "player/combat/enemy.h"
#include "player/combat/weapon_controller.h"
#include "player/equipment/helmet_controller.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/equipment/jetpack_controller.h"
#include "player/equipment/root_motion_controller.h"
#include "player/equipment/stun_stars_controller.h"
#include "player/input/input_manager.h"
#include "player/movement/player_movement.h"
#include "player/runner/character_equipment.h"
#include "player/runner/game_player.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/obstacles/obstacle_override.h"
#include "run/obstacles/zr_obstacle.h"
#include "run/scenery/blast_door_particles.h"
#include "run/track/st_cell.h"
#include "services/pools/asset_reference.h"
#include "services/pools/pooling_manager.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/items/item_hooks.h"
#include "state/items/weapon_data.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fq::test {
namespace {

// A runner with a character template that has the bones of a real one, a gun catalogue, the
// input it listens to and one cell heading east on a ground box.
struct WiredRunnerTest : CombatFixture {
    ItemHooks itemHooks;
    // Declared after itemHooks because its initializer passes that member, and members are built
    // in the order they are declared.
    WeaponData weapons{itemHooks};
    LevelStreamState stream;
    InputManager* input = nullptr;
    GamePlayer* player = nullptr;
    eng::Object* character = nullptr;
    eng::Object* ground = nullptr;
    // Owned here. Each StartRun builds a new one, and game.PlayerCurrentCell then points at it
    // without owning it.
    std::unique_ptr<stCell> cell;

    // The world's pointers to the level stream, the weapons and the input are set before the
    // runner is created, because the runner is built with that world. The saved tutorial is marked
    // as finished, so swipes are not filtered unless a test turns the lessons back on. The closing
    // Frame gives the new components one update before a test body runs.
    WiredRunnerTest() {
        SaveData::SetCompletedTutorial(true);
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::OnboardingEnd);
        world.stream = &stream;
        world.weapons = &weapons;
        input = &scene->CreateObject("Input").AddComponent<InputManager>();
        world.input = input;
        character = &scene->CreateObject("Character");
        // The bones are children of the template, so a model made from it has them too. The pool
        // test relies on the head bone as the parent of the magnet helmet.
        for (const char* bone : {"Attach.Gun", "Attach.Back", StunStarsController::HeadBoneName})
            scene->CreateObject(bone, character);
        character->SetActive(false);
        player = &scene->CreateObject("Runner").AddComponent<GamePlayer>(world);
        player->templates.characters = {character};
        ground = &scene->CreateObject("Ground");
        // With a height of 1, a centre at -0.5 puts the top face at y = 0, the height at which
        // Sweep places the runner.
        ground->SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<eng::BoxCollider>(eng::Vec3{40.0f, 1.0f, 40.0f});
        Frame();
    }

    // Puts the runner into a run that collisions can hurt. The order matters: the cell exists
    // before it becomes current, the frames that use up the start protection come after
    // CreatePlayer, and the direction and ground hit are set last so that those frames cannot
    // overwrite them. It may be called several times in one test; each call replaces the cell and
    // goes through CreatePlayer again. The tile name matters to the tutorial test, which compares
    // it with the lesson the runner remembers.
    void StartRun(std::string tile = "Tile") {
        auto definition = std::make_shared<WFTile>();
        definition->Name = std::move(tile);
        definition->Segment = "Segment";
        cell = std::make_unique<stCell>(world, eng::Vec3(0.0f), enCellDir::East, enCellType::Run, nullptr,
                                        definition);
        game.GameState = GameState::Playing;
        player->CreatePlayer();
        game.PlayerCurrentCell = cell.get();
        // 22 frames of 0.1 s make 2.2 s of run.
        Frame(22, 0.1f); // past the start-of-run protection
        // Invincibility and shield are also cleared by hand, since either left on could hide the
        // deaths and stumbles that the tests look for.
        game.IsInvincible = false;
        game.ShieldTimeRemaining = 0;
        // Matches the cell's heading and the sweep, which moves along x.
        player->PlayerDirection = enCellDir::East;
        // The last ground hit is filled in by hand: the ground box at a distance of 0.5, whatever
        // the frames before left there. Clearing the flag below keeps the earlier frames' ground
        // check from counting for the next update.
        auto& ray = player->playerMovement->groundRayCast;
        ray.collider = ground->GetComponent<eng::BoxCollider>();
        ray.object = ground;
        ray.distance = 0.5f;
        player->alreadyCheckedGroundThisFrame = false;
    }

    // Valid only once StartRun or CreatePlayer has made a model. CreatePlayer can put another
    // object in playerObject, so fetch the model again after it instead of keeping the reference.
    eng::Object& Model() { return *player->playerObject; }

    // A box at x = 10.8 in the runner's lane, and one sweep of the runner from x = 10 to 12 into it.
    eng::Object& SweepInto(const std::string& tag) {
        // This part only places the box. The caller adds the component under test, lets a frame
        // pass and then calls Sweep.
        eng::Object& box = scene->CreateObject(tag);
        box.SetTag(tag);
        // A width of 0.4 around 10.8 covers x from 10.6 to 11.0, so the sweep's start at 10 and
        // end at 12 both lie outside the box. A hit has to come from checking the path between
        // them. The height of 2 around y = 1 stands the box on the ground.
        box.SetPosition({10.8f, 1.0f, 0.0f});
        box.AddComponent<eng::BoxCollider>(eng::Vec3{0.4f, 2.0f, 4.0f});
        return box;
    }
    // Writes the start and end of one frame's movement by hand and calls UpdateCollisions
    // directly, so the outcome does not depend on speed or on the movement code. Both previous
    // positions get the same start, which makes the step exactly 2 units long.
    void Sweep() {
        player->collision.previousPositionForCoinCalc =
            player->collision.previousPlayerPos = {10.0f, 0.0f, 0.0f};
        Model().SetPosition({12.0f, 0.0f, 0.0f});
        player->PlayerTimer = 0.5f;
        player->UpdateCollisions();
    }
};

TEST_F(WiredRunnerTest, ARunsCharacterIsEquippedAndItsEquipmentAnswersTheRunner) {
    // Saved before the run starts, because the clip is filled from it. With a capacity of 2 the
    // clip would hold 2, and with a capacity of 8 it would hold 3.
    SaveData::SetAmmo(3);
    StartRun();
    eng::Object& model = Model();
    for (const bool present : {model.GetComponent<RootMotionController>() != nullptr,
                               model.GetComponent<HoverboardController>() != nullptr,
                               model.GetComponent<HelmetController>() != nullptr,
                               model.GetComponent<JetpackController>() != nullptr,
                               model.GetComponent<StunStarsController>() != nullptr,
                               model.GetComponent<WeaponController>() != nullptr})
        EXPECT_TRUE(present);
    // The runner calls its equipment through this pointer, so it has to be the very object that
    // characterEquipment owns. It is an ASSERT because the next line dereferences it.
    ASSERT_EQ(player->Equipment, player->characterEquipment.get());
    EXPECT_TRUE(player->Equipment->HasGun());
    // The gun's values are the run's, and the clip holds at most the saved ammunition.
    EXPECT_EQ(game.currentGunClipCapacity, weapons.Selected().AmmoClipCapacity());
    EXPECT_FLOAT_EQ(game.currentGunReloadSpeed, weapons.Selected().ReloadSpeed());
    EXPECT_EQ(game.CurrentGunAmmoInClip(), std::min(3, game.currentGunClipCapacity));
    // The gun is loaded but put away at the start of a run, which is why the tap test has to take
    // it out first.
    EXPECT_FALSE(game.GunActive());

    // The power-ups reach the helmet through the runner; a stumble shows the stars.
    player->Equipment->ShowMagnetHelmet();
    EXPECT_TRUE(model.GetComponent<HelmetController>()->IsMagnetActive);
    player->Stumble(false, false, 1);
    // The two ASSERTs guard the chain of pointers that the last check follows.
    ASSERT_TRUE(player->StunControl);
    ASSERT_TRUE(player->StunControl->stunStars);
    EXPECT_TRUE(player->StunControl->stunStars->ActiveSelf());

    // A second run builds a new model and equips it again.
    player->CreatePlayer();
    // This test adds no PoolingManager, so the second model is a different object from the first.
    // With a pool, the same object comes back, as the next test checks.
    EXPECT_NE(player->playerObject.Get(), &model);
    EXPECT_NE(player->playerObject->GetComponent<WeaponController>(), nullptr);
    // The equipment has to point at the new model's gun; a pointer left from the first run would
    // drive a gun that is no longer in the runner's hand.
    EXPECT_EQ(player->characterEquipment->weapon.Get(),
              player->playerObject->GetComponent<WeaponController>());
}

// Counts the objects in a tree whose name begins with the given text, the root included. An object
// waiting to be destroyed counts as zero together with everything below it, because it can still
// hang in the tree after it has been given up.
int CountNamed(const eng::Object& object, const std::string& name) {
    if (object.PendingDestroy())
        return 0;
    // Searching backwards from position 0 can match only at the start, so "MagnetHelmet2" counts
    // for "MagnetHelmet" but "OldMagnetHelmet" does not.
    int count = object.Name().rfind(name, 0) == 0 ? 1 : 0;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        count += CountNamed(*object.Child(i), name);
    return count;
}

TEST_F(WiredRunnerTest, APooledCharacterComesBackBareForTheNextRun) {
    scene->CreateObject("Pools").AddComponent<PoolingManager>();
    // The runner gets a helmet template here so that there is an attached part to count. Like the
    // character, the template stays hidden.
    player->templates.magnetHelmet = &scene->CreateObject("MagnetHelmet");
    player->templates.magnetHelmet->SetActive(false);
    Frame();
    StartRun();
    eng::Object* first = player->playerObject.Get();
    // With the run from StartRun this makes four uses of one model. Parts that stayed on it
    // between runs would pile up, giving counts of up to 4 where 1 is expected.
    for (int run = 0; run < 3; ++run)
        player->CreatePlayer();
    ASSERT_EQ(player->playerObject.Get(), first) << "the pool lends the same model again";
    EXPECT_EQ(CountNamed(*first, "StunStarsHolder"), 1);
    EXPECT_EQ(CountNamed(*first, "MagnetHelmet"), 1);
    // One helmet is not enough: it must also hang from the head bone of the reused model, or it
    // would not follow the head.
    EXPECT_EQ(first->GetComponent<HelmetController>()->magnetHelmet->Parent(),
              first->FindDeep(StunStarsController::HeadBoneName));
}

TEST_F(WiredRunnerTest, ATapFiresTheGunInTheHandOnlyWhilePlaying) {
    SaveData::SetAmmo(10);
    StartRun();
    WeaponController* gun = Model().GetComponent<WeaponController>();
    ASSERT_NE(gun, nullptr);
    // The run state and the gun component each keep their own active setting, so both are switched
    // on.
    game.SetGunActive(true);
    gun->SetActive(true);          // the gun comes out, as the run's HUD routes it
    player->UpdateGunReload(1.0f); // a run starts with the gun's first reload
    // Read after the reload, so that the later comparison sees the cost of the shot alone.
    const int clip = game.CurrentGunAmmoInClip();

    // The paused tap comes first, while no shot exists, so an empty list proves that it did
    // nothing.
    game.GameState = GameState::Pause;
    input->OnTouchTap(eng::Touch{});
    EXPECT_TRUE(gun->projectiles.empty());
    EXPECT_EQ(game.CurrentGunAmmoInClip(), clip);

    game.GameState = GameState::Playing;
    input->OnTouchTap(eng::Touch{});
    // An ASSERT, because front() below needs a shot in the list.
    ASSERT_EQ(gun->projectiles.size(), 1u);
    EXPECT_EQ(game.CurrentGunAmmoInClip(), clip - 1);
    // One shot is taken from the clip and from the saved total alike: 10 becomes 9.
    EXPECT_EQ(SaveData::Ammo(), 9);
    // The runner's frame flies the shot.
    const eng::Vec3 fired = gun->projectiles.front()->GetObject().Position();
    // The runner's step is set by hand and UpdatePlayer is called directly, so exactly one update
    // lies between the two positions compared.
    game.PlayerMovementThisFrame = 0.5f;
    player->UpdatePlayer();
    ASSERT_FALSE(gun->projectiles.empty());
    EXPECT_GT(glm::distance(gun->projectiles.front()->GetObject().Position(), fired), 0.0f);
}

TEST_F(WiredRunnerTest, WhatTheRunnerRunsIntoIsHitOrKillsByItsOwnParts) {
    struct Case {
        const char* name;
        bool dies;
        float stumble; // at least
        int health;    // left on the enemy or the part; -1 for none
    };
    // One collision takes one point of health: an enemy with 3 keeps 2 and a part with 2 keeps 1.
    // What is left decides the outcome: an enemy that survives costs a stumble, a part that still
    // stands costs the run, and one that breaks lets the runner pass. A stumble of 0.0 is just a
    // lower bound and does not claim that there was none.
    for (const Case c : {
             Case{"crate that breaks", false, 0.0f, 0},
             Case{"enemy that survives", false, 2.0f, 2},
             Case{"enemy that dies", false, 0.0f, 0},
             Case{"door that stands", true, 0.0f, 1},
             Case{"obstacle with its own death", true, 0.0f, -1},
             Case{"obstacle whose volume carries its death", true, 0.0f, -1},
         }) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh start, since the one before may have left the runner dead or
        // stumbling.
        StartRun();
        const std::string name = c.name;
        Enemy* enemy = nullptr;
        DestructibleObject* part = nullptr;
        ObstacleOverride* override = nullptr;
        // The start of the case's name chooses what is built, and the full name chooses its health
        // or where the override sits. Renaming a case therefore changes what it tests.
        if (name.rfind("enemy", 0) == 0) {
            eng::Object& box = SweepInto("Enemy");
            enemy =
                &box.AddComponent<Enemy>(world, Enemy::EnemyType::Normal, name == "enemy that dies" ? 1 : 3);
        } else if (name.rfind("obstacle", 0) == 0) {
            eng::Object& parent = scene->CreateObject("Obstacle");
            eng::Object& box = SweepInto("Obstacle");
            box.SetParent(&parent, true);
            // On the volume's parent, or on the volume's own node as our models have it.
            override = name == "obstacle with its own death" ? &parent.AddComponent<ObstacleOverride>()
                                                             : &box.AddComponent<ObstacleOverride>();
            // This value has to come back as the runner's deathAnim, which shows that the override
            // was found in either place.
            override->animationToPlay = ZRObstacleDefinition::AnimationType::HIT_JUMP;
        } else {
            eng::Object& box = SweepInto("DestructibleObject");
            // The standing door is an ammo crate part with 2 health. The kill comes from the part
            // surviving the hit, not from a door type of its own.
            part = &box.AddComponent<DestructibleObject>(world, DestructibleObject::ObjectType::AmmoCrate,
                                                         name == "crate that breaks" ? 1 : 2);
        }
        Frame(1, 0.032f); // two samples in the sweep
        // The count belongs to the run state, so the check compares against its value just before
        // the sweep.
        const int hitsBefore = game.enemiesHitThisRun;
        Sweep();
        EXPECT_EQ(player->currentPlayerState == PlayerState::Dead, c.dies);
        EXPECT_GE(player->stumble, c.stumble);
        if (enemy) {
            EXPECT_EQ(enemy->CurrentHealth, c.health);
            EXPECT_EQ(game.enemiesHitThisRun, hitsBefore + 1);
            if (c.stumble > 0) {
                EXPECT_GT(player->stumble, 1.0f) << "a surviving enemy stumbles the runner for longer";
            }
        }
        if (part) {
            EXPECT_EQ(part->CurrentHealth, c.health);
            EXPECT_EQ(part->IsDestroyed(), c.health == 0);
        }
        if (override) {
            EXPECT_EQ(player->deathAnim, ZRObstacleDefinition::AnimationType::HIT_JUMP);
        }
        // Hides this case's objects so that the next runner does not meet them as well. Searching
        // the roots is enough: the obstacle's box is a child of its "Obstacle" parent and is
        // hidden along with it.
        for (size_t i = 0; i < scene->RootCount(); ++i)
            if (eng::Object* top = scene->Root(i);
                top->Name() == "Enemy" || top->Name() == "Obstacle" || top->Name() == "DestructibleObject")
                top->SetActive(false);
    }
}

TEST_F(WiredRunnerTest, BeforeTheTutorialIsDoneOnlyTheLessonsSwipeActsAndOnlyOnce) {
    struct Case {
        const char* tile;
        float timer;
        Swipe::SwipeDirection wrong, expected;
    };
    for (const Case c : {
             Case{"Tutorial Swipe Left", 0.45f, Swipe::SwipeDirection::Right, Swipe::SwipeDirection::Left},
             Case{"Tutorial Slide", 0.38f, Swipe::SwipeDirection::Left, Swipe::SwipeDirection::Down},
         }) {
        SCOPED_TRACE(c.tile);
        SaveData::SetCompletedTutorial(false);
        StartRun(c.tile);
        // The runner remembers a finished lesson by its tile name. Clearing it makes the lesson
        // open again, whatever came before.
        player->swipeTutorialLastCellName.clear();
        player->PlayerTimer = c.timer;
        PlayerMovement& movement = *player->playerMovement;
        // A sideways swipe shows up as tilt and a downward one as a slide, so one check serves
        // both lessons.
        auto moved = [&] { return movement.targetTilt != 0 || movement.playerSlide > 0; };
        input->OnTouchSwipe(c.wrong);
        EXPECT_FALSE(moved()) << "a swipe the lesson does not teach";
        input->OnTouchSwipe(c.expected);
        EXPECT_TRUE(moved());
        EXPECT_EQ(player->swipeTutorialLastCellName, c.tile);
        // Tilt and slide go back to zero, since values left from the accepted swipe would look as
        // if the repeat had acted.
        movement.targetTilt = 0;
        movement.playerSlide = 0;
        input->OnTouchSwipe(c.expected);
        EXPECT_FALSE(moved()) << "the lesson is done: the same swipe again does nothing";
    }
    // On this same tile a left swipe was refused in the loop above. With the tutorial saved as
    // done, it has to tilt the runner.
    SaveData::SetCompletedTutorial(true);
    StartRun("Tutorial Slide");
    player->PlayerTimer = 0.1f;
    input->OnTouchSwipe(Swipe::SwipeDirection::Left);
    EXPECT_NE(player->playerMovement->targetTilt, 0.0f) << "after the tutorial every swipe acts";
}

TEST_F(WiredRunnerTest, TheBlastDoorShootsTheDoorOpenWithTheGunAndBreaksTheCellsCrates) {
    auto& pools = scene->CreateObject("Pools").AddComponent<WFPoolingManager>(engine.Assets());
    world.assetPools = &pools;
    eng::Object& sparksHolder = scene->CreateObject("BlastParticles");
    sparksHolder.AddComponent<BlastDoorParticles>(world);
    // Hidden before the run starts, so the runner has to find the particles while they are
    // inactive, and the cutscene has to switch them on.
    sparksHolder.SetActive(false);
    StartRun();
    ASSERT_EQ(player->characterEquipment->blastParticles.Get(),
              sparksHolder.GetComponent<BlastDoorParticles>())
        << "the runner finds the scene's particles";
    WeaponController* gun = Model().GetComponent<WeaponController>();
    ASSERT_NE(gun, nullptr);
    gun->SetActive(true);

    ZRObstacleDefinition door, crate;
    door.SetType(ZRObstacleType::SMASHABLE_DOOR);
    crate.SetType(ZRObstacleType::SMASHABLE_AMMO);
    door.PositionNodes = {{0, 0, 36}}; // ahead in the runner's lane, where it jumps through
    // The door goes in first and the crate second. The checks below rely on that order: parts[0]
    // is the door and parts[1] the crate.
    cell->m_ObstacleList.push_back(std::make_unique<ZRObstacle>(
        pools.CreateObject(MakeAssetReference(eng::AssetRef("door.glb"))), door, *cell));
    cell->m_ObstacleList.push_back(std::make_unique<ZRObstacle>(
        pools.CreateObject(MakeAssetReference(eng::AssetRef("models/obstacles/smashable_ammo.glb"))), crate,
        *cell));
    // Gives the models requested from the pool a few frames before the test insists that each
    // obstacle has its object.
    Frame(3);
    std::vector<DestructibleObject*> parts;
    for (const auto& obstacle : cell->m_ObstacleList) {
        ASSERT_NE(obstacle->Object(), nullptr);
        obstacle->Object()->SetActive(true); // as the built cell shows them
        parts.push_back(obstacle->Object()->GetComponentInChildren<DestructibleObject>(true));
        ASSERT_NE(parts.back(), nullptr);
        EXPECT_FALSE(parts.back()->IsDestroyed());
    }

    // The test raises the flag and the cutscene has to lower it; the loop below waits for that.
    game.inBlastDoorCutscene = true;
    player->PlayBlastDoorCutscene();
    EXPECT_TRUE(sparksHolder.ActiveSelf());
    EXPECT_EQ(sparksHolder.Position(), parts[0]->GetObject().Position()) << "the sparks stand on the door";
    EXPECT_EQ(sparksHolder.Rotation(), parts[0]->GetObject().Rotation());
    EXPECT_TRUE(parts[1]->IsDestroyed()) << "the cell's crates break at once";
    EXPECT_FALSE(parts[0]->IsDestroyed());
    size_t fakeShots = 0;
    // At most 400 frames of 0.02 s, or 8 s. The limit lets the test fail instead of hanging if the
    // cutscene does not finish.
    for (int frame = 0; frame < 400 && game.inBlastDoorCutscene; ++frame) {
        Frame(1, 0.02f);
        // Keeps the highest count seen, because the shots may be gone again by the time the
        // cutscene ends.
        fakeShots = std::max(fakeShots, gun->fakeProjectiles.size());
    }
    EXPECT_FALSE(game.inBlastDoorCutscene);
    EXPECT_GT(fakeShots, 0u) << "the gun fires at the door during the slow motion";
    EXPECT_TRUE(parts[0]->IsDestroyed()) << "the door gives way as the runner jumps through";
    // Another 0.8 s for the sparks to be put away after the cutscene.
    Frame(40, 0.02f);
    EXPECT_FALSE(sparksHolder.ActiveSelf());
}

TEST_F(WiredRunnerTest, TheHelicopterRidesUnderTheRunnerOnlyWhileTheBoostIsOnAndAQuitStopsIt) {
    auto& helicopter = scene->CreateObject("BoostHelicopter").AddComponent<BoostHelicopter>(world);
    helicopter.HelicopterPrefab = &scene->CreateObject("Helicopter");
    helicopter.HelicopterPrefab->SetActive(false);
    StartRun();
    ASSERT_EQ(player->boostHelicopter, &helicopter) << "the runner finds the scene's helicopter";
    ASSERT_TRUE(helicopter.helicopterObject);
    // As a child of the model, the helicopter moves with the runner.
    EXPECT_EQ(helicopter.helicopterObject->Parent(), &Model());

    // OnUpdate is called by hand to compare two single updates that differ only in the boost flag.
    player->OnUpdate();
    EXPECT_FALSE(helicopter.startedCoroutine);
    game.IsSuperBoosting = true;
    player->OnUpdate();
    EXPECT_TRUE(helicopter.startedCoroutine) << "the boost's first frame calls the helicopter in";

    // Both flags are raised first, so finding them down afterwards shows that KillPlayer cleared
    // them.
    game.SpawnBoostTiles = game.SpawnFlightTiles = true;
    player->KillPlayer(true, nullptr, true);
    EXPECT_FALSE(game.SpawnBoostTiles);
    EXPECT_FALSE(game.SpawnFlightTiles);
}

TEST_F(WiredRunnerTest, TheRunnerStartsTheBossFightAndEveryReviveOrEndClearsIt) {
    auto& bosses = scene->CreateObject("BossController").AddComponent<BossController>();
    world.bosses = &bosses;
    auto& pools = scene->CreateObject("Pools").AddComponent<WFPoolingManager>(engine.Assets());
    world.assetPools = &pools;
    BossFightManager& fight = scene->CreateObject("BossFightManager").AddComponent<BossFightManager>(world);
    world.boss = &fight;
    Frame();

    StartRun();
    // The fight waits for timeRunning to reach TimeUntilBoss: at 0.2 of 1.0 s nothing starts,
    // while at 1.0 the next update starts it.
    game.LevelToSpawnBoss = true;
    game.TimeUntilBoss = 1.0f;
    player->timeRunning = 0.2f;
    player->OnUpdate();
    EXPECT_FALSE(fight.hasStartedBossFight) << "before its time";
    player->timeRunning = 1.0f;
    player->OnUpdate();
    EXPECT_TRUE(fight.hasStartedBossFight);
    EXPECT_EQ(fight.currentBossId, BossIDs::Tank);
    EXPECT_TRUE(fight.currentBoss);

    // The revive uses the fight that the runner has just started. That clears it, so the second
    // pass starts another and ends it through the death menu.
    for (const bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revive" : "end of run");
        if (!fight.currentBoss) // the revive cleared the first fight: a second one for the end
            fight.StartBossFight(BossIDs::Tank);
        ASSERT_TRUE(fight.hasStartedBossFight);
        // Set by hand so that both ways out have something to clear.
        game.InBossFight = true;
        // Emptied on each pass, otherwise the calls recorded for the revive would also satisfy the
        // checks for the end of the run.
        hooks.calls.clear();
        if (revive)
            player->OnMenuResurrect();
        else
            player->SendToDeathMenu();
        EXPECT_FALSE(fight.hasStartedBossFight);
        EXPECT_FALSE(game.InBossFight);
        EXPECT_FALSE(fight.currentBoss);
        EXPECT_TRUE(hooks.Called("ended failed"));
        EXPECT_TRUE(hooks.Called("hide ui"));
    }
}

} // namespace
} // namespace fq::test
