#include "../track/track_fixture.h"
#include "run/track/portal.h"

namespace fq {
namespace {

using test::TrackFixture;

// The loop runs on scene frames here, without a runner.
struct RunControllerTest : TrackFixture {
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
    const Case cases[] = {{"playing", GameState::Playing, false, true},
                          {"paused", GameState::Playing, true, false},
                          {"dead", GameState::Death, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        Frame();
        EXPECT_EQ(controller->timeSinceLootCrate < 1, c.crateTimerRestarts);
        EXPECT_EQ(controller->timeSincePortalGate < 1, c.portalTimerRestarts);
        EXPECT_FALSE(controller->waitingToReachLootCrate);
        EXPECT_EQ(Cells().size(), cells);
    }
}

TEST_F(RunControllerTest, LootCrateStandsOnTheFirstNewCellTurnedWithIt) {
    assets.pickUps = {{PowerUpType::LootCrate, assets.pickUp}};
    Cell(Cells().size() - 1).CellDirection = enCellDir::East;
    SaveData::SetLootCrates(0);
    controller->timeSinceLootCrate = 400;
    const size_t before = Cells().size();
    Frame();
    EXPECT_TRUE(controller->waitingToReachLootCrate);
    ASSERT_GT(Cells().size(), before);
    stCell& crateCell = Cell(before);
    ASSERT_EQ(crateCell.PowerUps.size(), 1u);
    EXPECT_EQ(crateCell.PowerUps[0]->type, PowerUpType::LootCrate);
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

TEST_F(RunControllerTest, CancelledPortalEntryLeavesTheRunnerOnANormalTrack) {
    // No chooser: no section of either kind can be found.
    game.PlayerCurrentCell = &Cell(2);
    Cell(2).CellTheme = enCellTheme::Forest;
    eng::Object& gate = scene->CreateObject("Gate");
    Portal& portal = gate.AddComponent<Portal>(world);
    portal.OnEnterPortal();
    EXPECT_FALSE(game.isInPortal);
    EXPECT_FALSE(game.portalCutsceneActive);
    EXPECT_EQ(stream.CurrentSubTheme, enCellSubTheme::MainTheme);
    EXPECT_EQ(stream.CurrentTheme, enCellTheme::Forest);
    ASSERT_GT(Cells().size(), 1u);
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
        controller->EndGame();
        EXPECT_TRUE(Cells().empty());
        EXPECT_EQ(game.DistanceThisRun, 0);
    }
}

} // namespace
} // namespace fq
