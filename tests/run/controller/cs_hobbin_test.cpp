/*
 * Drives the run controller and the portal without a runner and checks the track, timers and saved
 * state they leave behind. Most tests set a timer or flag, run Frame and compare the number of
 * cells before and after, since a new cell is how a due loot crate shows. The portal tests call
 * OnEnterPortal directly: one call swaps the track for a portal section and the next swaps it
 * back. SceneStartTest covers start-up, where saved progress and selections are put in order by
 * Start.
 */
#include "../levels/level_builder.h"
#include "../track/track_fixture.h"
#include "engine/core/log.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/unpacked_level_data.h"
#include "run/run_hooks.h"
#include "run/track/portal.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fq {
namespace {

using test::TrackFixture;

// The loop runs on scene frames here, without a runner.
struct RunControllerTest : TrackFixture {
    // The controller's first frame comes before the track and the playing state are set, so
    // nothing it prepares can overwrite them.
    void SetUp() override {
        TrackFixture::SetUp();
        world.player = nullptr;
        Frame(); // the controller's first frame
        Root({});
        game.LevelLoaded = true;
        game.GameState = GameState::Playing;
    }
};

TEST_F(RunControllerTest, TimersGrowOnlyWhilePlayingUnpaused) {
    struct Case {
        const char* name;
        GameState state;
        bool paused;
        bool grows;
    };
    // The paused row keeps the Playing state, so the flag alone has to stop the timers.
    const Case cases[] = {{"playing", GameState::Playing, false, true},
                          {"paused", GameState::Playing, true, false},
                          {"dead", GameState::Death, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The timers carry over from one row to the next, so without this the playing row would
        // make the later ones fail.
        controller->timeSinceLootCrate = controller->timeSincePortalGate =
            controller->timeSincePowerupSpawned = 0;
        game.secondsPlayedThisRun = 0;
        game.GameState = c.state;
        game.IsPaused = c.paused;
        Frame(6);
        EXPECT_EQ(controller->timeSinceLootCrate > 0, c.grows);
        EXPECT_EQ(controller->timeSincePortalGate > 0, c.grows);
        EXPECT_EQ(controller->timeSincePowerupSpawned > 0, c.grows);
        EXPECT_EQ(game.secondsPlayedThisRun > 0, c.grows);
    }
}

TEST_F(RunControllerTest, LootCrateAndPortalTimersRestartWhereNoCellMayCome) {
    struct Case {
        const char* name;
        int storedCrates;
        enCellTheme theme;
        bool bossDue;
        bool crateTimerRestarts, portalTimerRestarts;
    };
    // Both timers start from 400, a value at which the next test gets its crate. In the first row
    // they start again from zero; with a boss due they keep their value and still bring no cell.
    const Case cases[] = {
        {"five crates, robot base", 5, enCellTheme::ArmyBase, false, true, true},
        {"boss due", 0, enCellTheme::Suburb, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::SetLootCrates(c.storedCrates);
        stream.CurrentTheme = c.theme;
        game.LevelToSpawnBoss = c.bossDue;
        controller->waitingToReachLootCrate = false;
        controller->timeSinceLootCrate = controller->timeSincePortalGate = 400;
        const size_t cells = Cells().size();
        // One frame may add its own time after a restart, hence the comparison with 1 below and
        // not with 0.
        Frame();
        EXPECT_EQ(controller->timeSinceLootCrate < 1, c.crateTimerRestarts);
        EXPECT_EQ(controller->timeSincePortalGate < 1, c.portalTimerRestarts);
        EXPECT_FALSE(controller->waitingToReachLootCrate);
        EXPECT_EQ(Cells().size(), cells);
    }
}

TEST_F(RunControllerTest, LootCrateStandsOnTheFirstNewCellTurnedWithIt) {
    assets.pickUps = {{PowerUpType::LootCrate, assets.pickUp}};
    // New cells continue in the direction of the last one, so turning it east makes the crate's
    // cell run east, which is the yaw of 90 checked below.
    Cell(Cells().size() - 1).CellDirection = enCellDir::East;
    SaveData::SetLootCrates(0);
    controller->timeSinceLootCrate = 400;
    // The count before the frame is also the index of the first cell added by it.
    const size_t before = Cells().size();
    Frame();
    EXPECT_TRUE(controller->waitingToReachLootCrate);
    ASSERT_GT(Cells().size(), before);
    stCell& crateCell = Cell(before);
    ASSERT_EQ(crateCell.PowerUps.size(), 1u);
    EXPECT_EQ(crateCell.PowerUps[0]->type, PowerUpType::LootCrate);
    // The cell holds its power-up entry straight away; the object in the scene is looked for one
    // frame later.
    Frame();
    eng::Object* crate = crateCell.PowerUps[0]->powerup->Object();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Position(), crateCell.CellPosition);
    EXPECT_NEAR(crate->EulerAngles().y, 90, 1e-3f);

    // Before the onboarding allows crates the request is refused and the count starts again.
    SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Run2CapXP);
    controller->waitingToReachLootCrate = false;
    controller->timeSinceLootCrate = 400;
    const size_t now = Cells().size();
    Frame();
    EXPECT_FALSE(controller->waitingToReachLootCrate);
    EXPECT_LT(controller->timeSinceLootCrate, 1);
    EXPECT_EQ(Cells().size(), now);
}

TEST_F(RunControllerTest, LootCrateDueAtAnUnchosenJunctionWaitsForTheChoiceAndSaysSoOnce) {
    assets.pickUps = {{PowerUpType::LootCrate, assets.pickUp}};
    SaveData::SetLootCrates(0);
    stream.TileSpawnList.push_back(Tile("J", enCellType::Junction));
    controller->CreateNewCellsIfNeeded(true);
    stCell& junction = Cell(Cells().size() - 1);
    // The side direction is the branch the runner takes further down.
    ASSERT_EQ(junction.CellDirectionSecondary, enCellDir::East);
    stream.TileSpawnList.push_back(Tile("next", enCellType::Run));

    std::vector<std::string> lines;
    eng::Subscription log =
        eng::Log::Written().Subscribe([&](const eng::LogMessage& m) { lines.push_back(m.text); });
    controller->timeSinceLootCrate = 400;
    const size_t held = Cells().size();
    Frame(30);
    // Until a branch is chosen there is no direction in which to lay the crate's cell, so the
    // track must not grow.
    EXPECT_EQ(Cells().size(), held);
    EXPECT_FALSE(controller->waitingToReachLootCrate); // still due: tried again every frame
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Aborting creation of Loot Crate cell"), 1);
    // The request is repeated in all thirty frames, but both messages may appear just once per
    // wait.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Time to spawn loot crate"), 1);
    // The tiles queued behind the junction are not thrown away while it waits.
    ASSERT_FALSE(stream.TileSpawnList.empty());
    EXPECT_EQ(stream.TileSpawnList.front()->Name, "next");

    // Once the runner has taken a branch the crate comes on the first cell after it.
    junction.InsertionCellSetType = stCell::CellSetType::JUNCTION_RIGHT;
    // Together these three settings stand for the runner's choice: the branch, its direction as
    // the cell's own, and the cell marked as reached.
    junction.CellDirection = enCellDir::East;
    junction.SetVisited(true);
    Frame();
    EXPECT_TRUE(controller->waitingToReachLootCrate);
    ASSERT_GT(Cells().size(), held);
    EXPECT_EQ(Cell(held).PowerUps.size(), 1u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loot Crate Cell Created!"), 1);

    // A later wait is told again.
    lines.clear();
    // The timer is left alone: clearing the flag is enough for another crate to be due. The
    // message must come again, so the crate laid in between has ended the earlier silence.
    controller->waitingToReachLootCrate = false;
    stream.TileSpawnList.push_back(Tile("J2", enCellType::Junction));
    controller->CreateNewCellsIfNeeded(true);
    Frame(5);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Aborting creation of Loot Crate cell"), 1);
}

TEST_F(RunControllerTest, CancelledPortalEntryLeavesTheRunnerOnANormalTrack) {
    // No chooser: no section of either kind can be found.
    game.PlayerCurrentCell = &Cell(2);
    // The theme is set on the runner's cell alone, so finding Forest on the new track shows that a
    // cancelled entry takes it from there.
    Cell(2).CellTheme = enCellTheme::Forest;
    eng::Object& gate = scene->CreateObject("Gate");
    Portal& portal = gate.AddComponent<Portal>(world);
    portal.OnEnterPortal();
    EXPECT_FALSE(game.isInPortal);
    EXPECT_FALSE(game.portalCutsceneActive);
    EXPECT_EQ(stream.CurrentSubTheme, enCellSubTheme::MainTheme);
    EXPECT_EQ(stream.CurrentTheme, enCellTheme::Forest);
    ASSERT_GT(Cells().size(), 1u);
    // The old track is replaced even though no section was found: the runner's cell is now the
    // first one, back at the origin.
    EXPECT_EQ(game.PlayerCurrentCell, &Cell(0));
    EXPECT_EQ(Cell(0).CellPosition, eng::Vec3(0.0f));
    EXPECT_EQ(Cell(1).CellTheme, enCellTheme::Forest);
}

TEST_F(RunControllerTest, StartNewGamePicksBossRunsEveryFifthFinishedRun) {
    struct Case {
        int finishedRuns;
        bool trial;
        bool boss;
    };
    // A boss run needs a count divisible by five and no trial. Zero counts as divisible, 7 leaves
    // 2, and 10 would qualify but for the trial.
    for (const Case& c :
         {Case{0, false, true}, Case{5, false, true}, Case{7, false, false}, Case{10, true, false}}) {
        SCOPED_TRACE(c.finishedRuns);
        SaveData::SetNumberOfRuns(c.finishedRuns);
        game.TrialActive = c.trial;
        controller->timeSinceLootCrate = 12;
        controller->waitingToReachLootCrate = true;
        controller->StartNewGame();
        EXPECT_EQ(game.LevelToSpawnBoss, c.boss);
        if (c.boss) {
            EXPECT_GE(game.TimeUntilBoss, 10);
            EXPECT_LE(game.TimeUntilBoss, 20);
            EXPECT_EQ(stream.CurrentTheme, enCellTheme::ArmyBase);
        }
        EXPECT_EQ(game.GameState, GameState::Playing);
        EXPECT_FALSE(game.LevelLoaded);
        EXPECT_FALSE(controller->waitingToReachLootCrate);
        EXPECT_FLOAT_EQ(controller->timeSinceLootCrate, 12); // run timers survive runs
        EXPECT_FALSE(Cells().empty());
        // Emptying the track here means that the next row's check for cells can be met just by its
        // own StartNewGame.
        controller->EndGame();
        EXPECT_TRUE(Cells().empty());
        EXPECT_EQ(game.DistanceThisRun, 0);
    }
}

// The controller's first frame with the catalogues and XP present, from a given saved state.
struct SceneStartTest : TrackFixture {
    // Members are built in the order they are declared, and the catalogues receive the hooks and
    // each other by reference. Both hooks objects therefore have to stay above their users, and xp
    // below the catalogues it is given.
    ItemHooks itemHooks;
    CharacterData characters{itemHooks};
    HoverboardData hoverboards{itemHooks};
    ParachuteData parachutes{itemHooks};
    WeaponData weapons{itemHooks};
    XPHooks xpHooks; // the XP catalogue keeps a reference
    XPData xp{characters, hoverboards, weapons, &game, xpHooks};

    // Unlike RunControllerTest this runs no frame, so a test can write its saved state first and
    // then call Start itself.
    void SetUp() override {
        TrackFixture::SetUp();
        world.player = nullptr;
        world.xp = &xp;
        world.characters = &characters;
        world.hoverboards = &hoverboards;
        world.parachutes = &parachutes;
        world.weapons = &weapons;
    }
};

TEST_F(SceneStartTest, InterruptedOnboardingResumesAtAStageTheMenusCanStartFrom) {
    using S = OnboardingTutorialStage;
    struct Case {
        S stored;
        int xp;
        S expected;
        int xpAfter;
        bool given; // XP reported through the XP event (the catalogue caps it at this stage)
    };
    const Case cases[] = {
        {S::Run1CapXP, 500, S::Run1CapXP, 0, false},        // back to the start, XP gone
        {S::Run2SpawnCrate, 0, S::Run2SpawnCrate, 0, true}, // stage 3 at level 1: the first run's XP
        {static_cast<S>(9), 20, S::Death2CrateTutorial, 20, false},
        {static_cast<S>(12), 20, S::DirectToHoverboardSelect, 20, false},
        {static_cast<S>(13), 20, S::OnboardingEnd, 20, false},
    };
    int gained = 0;
    // The event is summed because XP() alone cannot show the gift: at that stage the total stays 0
    // although an amount was reported.
    auto sub = xp.XPUpdated().Subscribe([&](int amount, const std::string&, std::optional<eng::Vec3>,
                                            std::optional<int>) { gained += amount; });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        // Cleared before SetXP, so the rows without a gift also require that SetXP reports no
        // gain.
        gained = 0;
        SaveData::SetOnboardingStageEnum(c.stored);
        SaveData::SetLootCrates(3);
        xp.SetXP(c.xp);
        controller->Start();
        EXPECT_EQ(SaveData::OnboardingStageEnum(), c.expected);
        EXPECT_EQ(xp.XP(), c.xpAfter);
        EXPECT_EQ(gained > 0, c.given);
        // The three crates stored above must be gone, as this stage is the one that hands out a
        // crate.
        if (c.stored == S::Run2SpawnCrate) {
            EXPECT_EQ(SaveData::LootCrates(), 0);
        }
    }
}

TEST_F(SceneStartTest, LockedSelectionsFallBackToTheFirstItem) {
    SaveData::SetWeaponSelected(3);
    SaveData::SetParachuteSelected(2);
    // Nothing was unlocked beforehand, so items 3 and 2 are locked and Start has to replace both
    // selections with 0.
    controller->Start();
    EXPECT_EQ(SaveData::WeaponSelected(), 0);
    EXPECT_EQ(SaveData::ParachuteSelected(), 0);
    ASSERT_NE(parachutes.GetDataForID(0), nullptr);
    EXPECT_TRUE(parachutes.GetDataForID(0)->IsUnlocked());
}

// Writes the calls down in order, so a test can compare the whole sequence and notice an extra or
// missing one. The segment's name is kept to show which section was chosen; other daily tasks are
// left out.
struct PortalHooks : RunHooks {
    std::vector<std::string> calls;
    void StartRaceMode(const std::string& segment, std::span<const float>) override {
        calls.push_back("race " + segment);
    }
    void EndRaceMode() override { calls.push_back("end race"); }
    void StartShootingMode(const std::string& segment, std::span<const float>) override {
        calls.push_back("shoot " + segment);
    }
    void EndShootingMode() override { calls.push_back("end shoot"); }
    void AddDailyTaskProgress(DailyTaskType type, int) override {
        if (type == DailyTaskType::EnterPortalTimes)
            calls.push_back("task");
    }
};

TEST_F(RunControllerTest, PortalCycleBuildsASectionAtTheOriginAndTheNormalTrackAfterIt) {
    LevelBuilder builder;
    builder.Add(enCellTheme::Suburb, enCellSubTheme::MainTheme, "street");
    // The segment names return in the recorded calls: this one gives "race race", mode first and
    // segment second.
    builder.Add(enCellTheme::Suburb, enCellSubTheme::RacingPortal, "race")->medalData = {30, 40, 50};
    builder.Add(enCellTheme::Suburb, enCellSubTheme::ShootingPortal, "shoot")->medalData = {9, 6, 3};
    UnpackedLevelData level;
    builder.Into(level);
    WFSegmentManager segments(game, stream, level, random);
    world.segments = &segments;
    PortalHooks hooks;
    world.hooks = &hooks;
    eng::Object& gate = scene->CreateObject("Gate");
    Portal& portal = gate.AddComponent<Portal>(world);

    bool sawRace = false, sawShoot = false;
    for (int pass = 0; pass < 6; ++pass) {
        SCOPED_TRACE(pass);
        hooks.calls.clear();
        Root({});
        game.PlayerCurrentCell = &Cell(2);
        portal.OnEnterPortal();
        ASSERT_TRUE(game.isInPortal);
        EXPECT_TRUE(game.portalCutsceneActive);
        // The kind is drawn at random, so the pass reads which one it got and derives its
        // expectations from that.
        const bool racing = game.inRacingPortal;
        (racing ? sawRace : sawShoot) = true;
        // Exactly one of the two portal flags may be set.
        EXPECT_NE(racing, game.inShootingPortal);
        EXPECT_EQ(stream.CurrentSubTheme,
                  racing ? enCellSubTheme::RacingPortal : enCellSubTheme::ShootingPortal);
        EXPECT_EQ(hooks.calls, (std::vector<std::string>{racing ? "race race" : "shoot shoot", "task"}));
        EXPECT_EQ(game.PlayerCurrentCell, &Cell(0));
        EXPECT_EQ(Cell(0).CellPosition, eng::Vec3(0.0f));
        // The gun is switched on by hand so that the check after leaving proves it was put away.
        if (!racing)
            game.SetGunActive(true);

        hooks.calls.clear();
        // Moving the runner off the first cell makes the later check for Cell(0) show a real
        // reset.
        game.PlayerCurrentCell = &Cell(1);
        portal.OnEnterPortal();
        EXPECT_FALSE(game.isInPortal);
        EXPECT_FALSE(game.inRacingPortal);
        EXPECT_FALSE(game.inShootingPortal);
        EXPECT_FALSE(game.GunActive());
        // Leaving adds no task entry; the daily task counts entries into a portal and not the way
        // out.
        EXPECT_EQ(hooks.calls, (std::vector<std::string>{racing ? "end race" : "end shoot"}));
        EXPECT_EQ(stream.CurrentSubTheme, enCellSubTheme::MainTheme);
        EXPECT_EQ(game.PlayerCurrentCell, &Cell(0));
    }
    // This rests on the fixture's random sequence: if the draws made before or during the passes
    // change, six passes could all give one kind.
    EXPECT_TRUE(sawRace && sawShoot); // the seed gives both kinds
    // The hooks and the segment manager are locals of this test, while world belongs to the
    // fixture and outlives them, so its pointers are cleared before they dangle.
    world.hooks = nullptr;
    world.segments = nullptr;
}

} // namespace
} // namespace fq
