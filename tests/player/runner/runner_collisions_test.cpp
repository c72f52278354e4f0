// The runner's sweep, kill and death: what an obstacle does, the shield, the pipe, and that one
// death is dealt with once.

#include "runner_fixture.h"

#include <cmath>

namespace fq::test {
namespace {

struct CollisionFixture : RunnerFixture {
    std::function<void()> afterStart; // run state the run's start would clear
    // A runner heading east on a cell whose ground box it stands on, swept from x = 10 to x = 12
    // in one 0.032-second frame (two samples), with an obstacle whose face is at x = 10.6.
    void SweepIntoObstacle(float currentTilt = 0, float targetTilt = 0, std::string tag = "Obstacle",
                           std::string tile = "Tile", PlayerState state = PlayerState::Running) {
        AddCell(enCellDir::East, enCellType::Run, std::move(tile));
        StartRun();
        if (afterStart)
            afterStart();
        player->PlayerDirection = enCellDir::East;
        player->currentPlayerState = state;
        eng::Object& ground = Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        Box({10.8f, 1.0f, 0.0f}, {0.4f, 2.0f, 4.0f}, std::move(tag));
        StandOn(ground);
        engine.Frame(0.032f);
        game.IsInvincible = false;
        player->collision.previousPositionForCoinCalc =
            player->collision.previousPlayerPos = {10.0f, 0.0f, 0.0f};
        player->playerObject->SetPosition({12.0f, 0.0f, 0.0f});
        player->PlayerTimer = 0.5f;
        player->playerMovement->currentTilt = currentTilt;
        player->playerMovement->targetTilt = targetTilt;
        player->UpdateCollisions();
    }
};

TEST_F(CollisionFixture, AnObstacleMetInTheLaneKillsAndOneMetWhileChangingLanesOnlyStumbles) {
    struct Case {
        float currentTilt, targetTilt;
        bool dies;
    };
    for (const Case c : {Case{0, 0, true}, Case{0, 1.5f, false}}) {
        SCOPED_TRACE(c.targetTilt);
        // Nothing stands in the lane being entered, so a lane change meets the obstacle only
        // from the side.
        SweepIntoObstacle(c.currentTilt, c.targetTilt);
        EXPECT_EQ(player->currentPlayerState == PlayerState::Dead, c.dies);
        EXPECT_EQ(player->stumble > 0, !c.dies);
        ClearTrack();
    }
}

TEST_F(CollisionFixture, WhatTheRunnerMeetsDecidesByItsTagTheStateAndTheTutorial) {
    struct Case {
        const char* tag;
        PlayerState state;
        bool tutorialDone;
        const char* tile;
        bool dies;
        float gliderLoss, boost;
    };
    for (const Case c : {
             Case{"Obstacle", PlayerState::Running, true, "Tile", true, 0, 0},
             Case{"Obstacle", PlayerState::OnHill, true, "Tile", false, 1.0f / 6.0f, 0},
             Case{"HarmlessObstacle", PlayerState::Running, true, "Tile", false, 0, 0},
             Case{"BoostPads", PlayerState::Running, true, "Tile", false, 0, 3},
             Case{"Obstacle", PlayerState::Running, false, "Tile", false, 0, 0},
             Case{"Obstacle", PlayerState::Running, false, "Tutorial Enemy", true, 0, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.tile << " " << c.tutorialDone);
        SaveData::SetCompletedTutorial(c.tutorialDone);
        game.GliderPower = 1;
        SweepIntoObstacle(0, 0, c.tag, c.tile, c.state);
        EXPECT_EQ(player->currentPlayerState == PlayerState::Dead, c.dies);
        EXPECT_NEAR(1 - game.GliderPower, c.gliderLoss, 1e-6f);
        EXPECT_EQ(game.boostPadTimeLeft, c.boost);
        ClearTrack();
    }
}

TEST_F(CollisionFixture, InAPortalSectionAnObstacleGoesUpInSmokeInsteadOfKilling) {
    struct SmokeCounter : RunnerEquipment {
        int puffs = 0;
        void PlayRocketSmoke() override { ++puffs; }
    } smoke;
    RunnerEquipment* const model = player->Equipment;
    struct Case {
        bool racing;
        float crashSlowdown, stumble;
    };
    for (const Case c : {Case{true, 2.5f, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.racing ? "racing" : "shooting");
        smoke.puffs = 0;
        afterStart = [&] {
            game.inRacingPortal = c.racing;
            game.inShootingPortal = !c.racing;
            game.currentBoardRecoveryTime = 2.5f;
            player->Equipment = &smoke;
        };
        SweepIntoObstacle();
        EXPECT_NE(player->currentPlayerState, PlayerState::Dead);
        EXPECT_EQ(game.portalCrashedTimeLeft, c.crashSlowdown);
        EXPECT_EQ(player->stumble, c.stumble);
        EXPECT_FALSE(boxes.back()->ActiveSelf()); // the obstacle is gone
        EXPECT_EQ(smoke.puffs, 1);
        ClearTrack();
    }
    afterStart = nullptr;
    player->Equipment = model;
}

TEST_F(CollisionFixture, TwoBoostPadsWithinHalfASecondGiveOneBoost) {
    SweepIntoObstacle(0, 0, "BoostPads");
    ASSERT_EQ(game.boostPadTimeLeft, 3.0f);
    game.boostPadTimeLeft = 0;
    const auto sweepAgain = [&] {
        player->collision.previousPositionForCoinCalc =
            player->collision.previousPlayerPos = {10.0f, 0.0f, 0.0f};
        player->UpdateCollisions();
    };
    sweepAgain();
    EXPECT_EQ(game.boostPadTimeLeft, 0.0f);
    Frames(0.6f);
    engine.Frame(0.032f);
    sweepAgain();
    EXPECT_EQ(game.boostPadTimeLeft, 3.0f);
}

TEST_F(CollisionFixture, TheLaneChangeProbeLooksAheadAlongTheRunningDirection) {
    AddCell(enCellDir::East);
    StartRun();
    player->PlayerDirection = enCellDir::East;
    player->movingLeft = true;
    const eng::Vec3 probe = player->LaneChangeProbePoint({10.0f, 0.0f, 0.0f});
    // Ahead is +x and the left is +z when running east.
    EXPECT_NEAR(probe.x, 10.95f, 1e-5f);
    EXPECT_NEAR(probe.z, 0.25f, 1e-5f);
    EXPECT_NEAR(probe.y, 0.1f, 1e-5f);
}

TEST_F(CollisionFixture, OneDeathIsDealtWithOnce) {
    SweepIntoObstacle();
    ASSERT_EQ(player->currentPlayerState, PlayerState::Dead);
    EXPECT_EQ(game.DistanceThisRun, 12); // the part of the cell: int(0.5 x 25)
    // A second hit, a landing in water and the prompt's back button twice.
    player->KillPlayer(false, nullptr, false);
    player->KillPlayer(false, nullptr, true);
    EXPECT_EQ(game.DistanceThisRun, 12);
    Frames(2.0f);
    EXPECT_EQ(hooks.prompts, 1);
    player->SendToDeathMenu();
    player->SendToDeathMenu();
    EXPECT_EQ(hooks.stacked, std::vector<RunScreen>{RunScreen::DeathMenuNew});
    EXPECT_EQ(SaveData::NumberOfRuns(), 1);
}

TEST_F(CollisionFixture, TheShieldTakesAHitButAQuitAlwaysEndsTheRun) {
    struct Case {
        bool forced, instant;
        float shield;
        bool survives;
    };
    for (const Case c : {Case{false, false, 5, true}, Case{true, false, 5, false},
                         Case{true, false, 0, false}, Case{false, true, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.forced << c.instant << c.shield);
        AddCell(enCellDir::North);
        StartRun();
        player->PlayerTimer = 0.4f;
        game.ShieldTimeRemaining = c.shield;
        player->KillPlayer(c.forced, nullptr, c.instant);
        EXPECT_EQ(game.DistanceThisRun, c.survives ? 0 : 10);
        if (c.survives) {
            EXPECT_TRUE(player->playerObject);
            EXPECT_EQ(game.ShieldTimeRemaining, 0.0f);
            EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
        } else if (c.forced) {
            EXPECT_FALSE(player->playerObject); // reset and cleaned up at once
        } else {
            EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
        }
        ClearTrack();
    }
}

TEST_F(CollisionFixture, ThePipeTestLooksAlongTheRunningDirection) {
    AddCell(enCellDir::North);
    StartRun();
    eng::Object& pipe = Box({0.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f}, "Pipe");
    player->collision.pipeCollider = pipe.GetComponent<eng::BoxCollider>();
    // At the pipe's east end: running east it is about to leave, running north it is inside.
    for (const auto& [direction, inside] :
         {std::pair{enCellDir::East, false}, std::pair{enCellDir::North, true}}) {
        player->PlayerDirection = direction;
        player->InPipe = true;
        player->CheckPipe({0.95f, 0.5f, 0.0f});
        EXPECT_EQ(player->InPipe, inside);
    }
}

TEST_F(CollisionFixture, AReviveInForceRevivesWithoutThePrompt) {
    AddCell(enCellDir::North);
    StartRun();
    game.IsResurrectionActive = true;
    player->PlayerTimer = 0.5f;
    player->UpdateResurrectionTimers(); // late in the cell: the cell is marked
    EXPECT_TRUE(cells.front()->RezUsedOnCell);
    player->KillPlayer(false, nullptr, false);
    Frames(2.5f);
    EXPECT_EQ(hooks.prompts, 0);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Running);
    EXPECT_FALSE(player->collision.deathHandled);

    // Early in a cell a revive gives no protection.
    player->PlayerTimer = 0.2f;
    player->UpdateResurrectionTimers();
    EXPECT_FALSE(game.IsResurrectionActive);
}

} // namespace
} // namespace fq::test
