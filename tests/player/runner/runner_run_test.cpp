// The runner along its run: speed, place on the cells and the step between them, coins and
// rings, the end of the run and the state report.

#include "player/runner/run_state_report.h"
#include "run/coins/coin.h"
#include "runner_fixture.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fq::test {
namespace {

// --- Speed.

struct SpeedFixture : RunnerFixture {
    // Drives UpdateRunSpeed by hand in steps of 1/60 s, with no engine frames. The state carries
    // over, so calls in a row add up. The number of steps is cut to a whole number: 1/60 s gives
    // one step, anything shorter none.
    float SpeedAfter(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            player->UpdateRunSpeed(1.0f / 60.0f);
        return game.PlayerRunSpeed;
    }
    // A test's remote config is built on the address of this source. As a fixture member it
    // outlives that local config.
    MapRemoteConfigSource source;
};

// The expected values follow one curve: 0.4 rises by 0.12 over 80 seconds, or 0.0015 a second, to
// 0.52. Five seconds at 0.028 then bring it to 0.66. At that rate the top speed of 0.8 is five
// seconds further on, so the last 60 seconds run well into the cap.
TEST_F(SpeedFixture, TheDefaultStepsRiseSlowlyForEightySecondsThenFaster) {
    WFRemoteConfigData remote(&source);
    world.remote = &remote;
    StartRun();
    // Set after StartRun, so that the 80 seconds are counted from here, whatever time the start of
    // the run took.
    player->timeRunning = 0;
    EXPECT_NEAR(SpeedAfter(1.0f / 60.0f), 0.4f, 1e-3f);
    EXPECT_NEAR(SpeedAfter(80.0f), 0.52f, 3e-3f);
    EXPECT_NEAR(SpeedAfter(5.0f), 0.52f + 5 * 0.028f, 5e-3f);
    EXPECT_FLOAT_EQ(SpeedAfter(60.0f), 0.8f); // held at the top speed
}

TEST_F(SpeedFixture, AnEmptyListOfStepsMeansNoIncrease) {
    // The source is filled before the config is built on it, so the test does not depend on when
    // the config reads it.
    source.fetched = true;
    // The starting speed differs from the default 0.4, so ending at 0.45 shows that this text was
    // used. The default steps would have reached 0.8 within the 100 seconds.
    source.values["SpeedIncrease"] = R"({"starting":0.45,"max":0.8,"steps":[]})";
    WFRemoteConfigData remote(&source);
    world.remote = &remote;
    StartRun();
    EXPECT_FLOAT_EQ(SpeedAfter(100.0f), 0.45f);
    EXPECT_EQ(game.SpeedIncreaseStepIndex, 0);
}

// Progress along the cell is divided by 1.3 during a stumble, the score is not. At a speed of 0.4,
// a step of 0.01 s moves the timer by 0.004, or about 0.0031 when stumbling, and adds 0.4 points
// either way.
TEST_F(SpeedFixture, AStumbleSlowsTheProgressButNotTheScore) {
    StartRun();
    for (const bool stumbling : {false, true}) {
        player->stumble = stumbling ? 1.0f : 0.0f;
        const float timer = player->PlayerTimer, score = game.ScoreThisRun;
        player->UpdateRunSpeed(0.01f);
        // Read after the update, since the step may itself change the speed and both gains are
        // checked against the new value.
        const float speed = game.PlayerRunSpeed;
        EXPECT_NEAR(player->PlayerTimer - timer, 0.01f * speed / (stumbling ? 1.3f : 1.0f), 1e-6f);
        EXPECT_NEAR(game.ScoreThisRun - score, 0.01f * 100 * speed, 1e-4f);
    }
}

// Two speeds are kept apart: PlayerRunSpeed takes the portal's value, while PlayerSpawnSpeed must
// stay at what it was on entry. If the base went on rising during the portal, even slightly, the
// comparison would fail, as it allows only float rounding.
TEST_F(SpeedFixture, APortalRunsAtItsOwnSpeedWhileTheTrackAheadKeepsTheRunsBase) {
    StartRun();
    SpeedAfter(1.0f);
    const float base = game.PlayerSpawnSpeed;
    for (const bool racing : {true, false}) {
        game.inRacingPortal = racing;
        game.inShootingPortal = !racing;
        SpeedAfter(1.0f);
        EXPECT_FLOAT_EQ(game.PlayerRunSpeed, racing ? game.basePortalSpeed : game.baseShootingPortalSpeed);
        EXPECT_FLOAT_EQ(game.PlayerSpawnSpeed, base) << (racing ? "racing" : "shooting");
    }
    game.inRacingPortal = game.inShootingPortal = false;
    // One step is enough to show that the base resumes from its old value. The tolerance leaves
    // room for that step's own small rise.
    SpeedAfter(1.0f / 60.0f);
    EXPECT_NEAR(game.PlayerSpawnSpeed, base, 1e-3f) << "out of the portal the base carries on";
}

// --- The frame.

TEST_F(RunnerFixture, FramesCarryTheRunnerAlongItsCellsAndPauseStopsIt) {
    // Three cells are laid so that the second one, where the runner ends up, also has a neighbour
    // ahead.
    AddCell(enCellDir::North);
    stCell& second = AddCell(enCellDir::North);
    AddCell(enCellDir::North);
    StartRun();
    // The engine frame moves the clock and OnUpdate, called by hand, moves the runner. Both are
    // needed for each frame of the run.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(1.0f / 60.0f);
            player->OnUpdate();
        }
    };
    frames(60);
    // A second at 0.4 cells a second from 0.2 of the first cell.
    EXPECT_NEAR(player->PlayerTimer, 0.6f, 0.01f);
    // A cell is 39.99 units long and centred on its position, so the timer maps to timer x 39.99 -
    // 19.995: 0.6 gives about 4.0. A timer off by the allowed 0.01 shifts this by 0.4 units, hence
    // the tolerance of 0.5.
    EXPECT_NEAR(player->playerObject->Position().z, 0.6f * 39.99f - 19.995f, 0.5f);
    // A further 1.5 seconds at 0.4 adds 0.6 to the timer's 0.6, which crosses the end of the first
    // cell at 1 and leaves the runner a little way into the second.
    frames(90);
    EXPECT_EQ(game.PlayerCurrentCell, &second);
    // A finished cell counts 25. The part already run in the second cell is not in the total yet.
    EXPECT_EQ(game.DistanceThisRun, 25);
    EXPECT_GT(game.ScoreThisRun, 0.0f);

    game.IsPaused = true;
    const float timer = player->PlayerTimer, score = game.ScoreThisRun;
    // The engine's frames go on during the pause, so it is OnUpdate that has to hold still. The
    // values are compared exactly because not even a small step may get through.
    frames(30);
    EXPECT_EQ(player->PlayerTimer, timer);
    EXPECT_EQ(game.ScoreThisRun, score);
}

// --- Cells.

TEST_F(RunnerFixture, TheRunnerRunsAlongItsCellAndStepsIntoTheNextOne) {
    AddCell(enCellDir::East);
    stCell& next = AddCell(enCellDir::East);
    StartRun();
    player->PlayerDirection = enCellDir::East;
    // Three quarters along the cell is 0.75 x 39.99 - 19.995 = 9.9975 from its centre. Running
    // east this lies on x, and without a lean z stays at the centre lane.
    player->PlayerTimer = 0.75f;
    player->SetPlayerPosition();
    EXPECT_NEAR(player->Position.x, 0.75f * 39.99f - 19.995f, 1e-4f);
    EXPECT_NEAR(player->Position.z, 0.0f, 1e-6f);

    player->PlayerTimer = 1.02f;
    player->UpdateDistance();
    EXPECT_EQ(game.PlayerCurrentCell, &next);
    // The 0.02 run past the end is dropped, not carried into the next cell.
    EXPECT_EQ(player->PlayerTimer, 0.0f);
    EXPECT_EQ(game.DistanceThisRun, 25);
    EXPECT_EQ(player->PlayerPreviousCellDirection, enCellDir::East);
    EXPECT_TRUE(next.Visited());
}

TEST_F(RunnerFixture, AStepIntoADoorsCellStartsTheBlastDoorAlsoFromACellWithoutATile) {
    stCell& first = AddCell(enCellDir::North);
    stCell& door = AddCell(enCellDir::North, enCellType::Run, "Door");
    ZRObstacleDefinition blastDoor;
    blastDoor.SetType(ZRObstacleType::SMASHABLE_DOOR);
    // AddCell gives each cell a tile of its own, so the obstacle belongs to the door's cell alone.
    door.TileDefinition->Obstacles.push_back(blastDoor);
    first.TileDefinition = nullptr; // as the straight cell a revive builds
    StartRun();
    // Exactly 1 already counts as the end of the cell.
    player->PlayerTimer = 1.0f;
    player->UpdateDistance();
    EXPECT_EQ(game.PlayerCurrentCell, &door);
    EXPECT_TRUE(game.inBlastDoorCutscene);
    EXPECT_EQ(game.PreviousSegmentName, "") << "a cell without a tile names no segment";
}

// The lean's sign picks the branch and its size decides when: 0.05 leaves the choice open, while
// 1.5 to the right takes the secondary direction. The choice is also written into the cell, whose
// own direction turns from north to east.
TEST_F(RunnerFixture, AJunctionChoosesItsBranchOnceTheLeanPassesATenth) {
    AddCell(enCellDir::North, enCellType::Junction);
    StartRun();
    stCell& junction = *cells.front();
    junction.CellDirectionSecondary = enCellDir::East;
    // South is neither of the two branches, so a direction that is still south shows that nothing
    // was chosen.
    player->PlayerDirection = enCellDir::South; // no branch chosen yet
    player->playerMovement->targetTilt = 0.05f;
    player->UpdateDistance();
    EXPECT_EQ(player->PlayerDirection, enCellDir::South);

    player->playerMovement->targetTilt = 1.5f;
    player->UpdateDistance();
    EXPECT_EQ(player->PlayerDirection, enCellDir::East);
    EXPECT_EQ(junction.CellDirection, enCellDir::East);
    EXPECT_EQ(junction.InsertionCellSetType, stCell::CellSetType::JUNCTION_RIGHT);
}

TEST_F(RunnerFixture, TheCellKindSetsTheStateOnHillsAndRamps) {
    struct Case {
        enCellType type;
        PlayerState state;
        int gliderMeters;
    };
    for (const Case c : {Case{enCellType::Run, PlayerState::Running, 0},
                         Case{enCellType::Mega_Ramp_Hill, PlayerState::OnHill, 1},
                         Case{enCellType::Mega_Ramp_Start, PlayerState::OnHill, 0},
                         Case{enCellType::Mega_Ramp, PlayerState::MegaRamp, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Cleared first, because StartRun puts the runner on the first cell in the list, which has
        // to be this case's cell. The mega ramp is the last case, so the coin stream flag it
        // raises cannot reach the others.
        ClearTrack();
        hooks.gliderMeters = 0;
        AddCell(enCellDir::North, c.type);
        StartRun();
        // A lean to the side makes the ramp's centring visible; from 0 it would look the same as
        // no change.
        player->playerMovement->targetTilt = 1.5f;
        player->CheckState();
        EXPECT_EQ(player->currentPlayerState, c.state);
        EXPECT_EQ(hooks.gliderMeters, c.gliderMeters);
        // A mega ramp centres the lane and asks for the glide's coin stream.
        const bool ramp = c.type == enCellType::Mega_Ramp;
        EXPECT_EQ(player->playerMovement->targetTilt, ramp ? 0.0f : 1.5f);
        EXPECT_EQ(player->startSpawningCoinStream, ramp);
    }
}

// --- Jumps.

TEST_F(RunnerFixture, AJumpAskedForWhileFallingWaitsForTheLandingButNotLong) {
    StartRun();
    eng::Object& ground = Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    // The limit on the wait lies between these two times: a jump asked for 0.3 s before the
    // landing is still made, one from 0.5 s before is dropped.
    for (const auto& [wait, jumps] : {std::pair{0.3f, true}, std::pair{0.5f, false}}) {
        SCOPED_TRACE(wait);
        player->playerMovement->playerJumpVelocity = -1; // falling, with no ground under the feet
        player->playerMovement->groundRayCast = {};
        // Clears the frame's ground check, so that OnJump looks at the empty ray set above and
        // finds the runner in the air.
        player->alreadyCheckedGroundThisFrame = false;
        player->OnJump();
        Frames(wait);
        // This has to come between the wait and the landing: OnJumpLanded would otherwise meet a
        // request that has not yet been dropped. A dropped jump leaves the falling speed of -1 as
        // it was.
        player->UpdateRunSpeed(0.01f); // where a stale jump is dropped
        player->OnJumpLanded(&ground);
        EXPECT_EQ(player->playerMovement->playerJumpVelocity, jumps ? 3.84f : -1.0f);
    }
}

// The landings come at 0, 0.3 and 0.6 seconds. The third is only 0.3 after the second yet jumps
// again, so the half second runs from the last spring that worked; an ignored landing must not
// restart it.
TEST_F(RunnerFixture, TwoSpringsWithinHalfASecondGiveOneSpringJump) {
    StartRun();
    eng::Object& spring = Box({0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}, "Spring");
    player->OnJumpLanded(&spring);
    EXPECT_FLOAT_EQ(player->playerMovement->playerJumpVelocity, 7.68f);
    // Zeroed so that a second spring jump would show; otherwise the first one's 7.68 would still
    // be there.
    player->playerMovement->playerJumpVelocity = 0;
    Frames(0.3f);
    player->OnJumpLanded(&spring);
    EXPECT_EQ(player->playerMovement->playerJumpVelocity, 0.0f);
    Frames(0.3f);
    player->OnJumpLanded(&spring);
    EXPECT_FLOAT_EQ(player->playerMovement->playerJumpVelocity, 7.68f);
}

// --- Coins.

TEST_F(RunnerFixture, ACoinBelowTheFeetIsCollectedOnlyInTheAir) {
    StartRun();
    eng::Object& ground = Box({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    Coin& coin = scene->CreateObject("Coin").AddComponent<Coin>();
    coin.SetPosition({0.0f, 0.5f, 10.0f});
    for (const auto& [rayLength, collected] : {std::pair{0.5f, false}, std::pair{3.0f, true}}) {
        // StandOn also clears the frame's ground check, so the second round judges the new ray
        // length. At 0.5 the runner counts as grounded, at 3 as in the air, with the coin half a
        // unit below in both rounds.
        StandOn(ground, rayLength);
        EXPECT_EQ(player->CanCollectCoin({0.0f, 1.0f, 10.0f}, coin), collected);
    }
}

TEST_F(RunnerFixture, TheMagnetPullsCoinsWithinTenUnitsOnEachAxis) {
    StartRun();
    stCell& cell = *cells.front();
    game.MagnetTimeRemaining = 5;
    Coin& near = scene->CreateObject("Near").AddComponent<Coin>();
    Coin& far = scene->CreateObject("Far").AddComponent<Coin>();
    // About 12.7 units away in a straight line but 9 on each axis, so a test by distance would
    // miss this coin. The other one is 11 away on a single axis and stays out.
    near.SetPosition({9.0f, 0.0f, 9.0f});
    far.SetPosition({0.0f, 0.0f, 11.0f});
    near.isActive = far.isActive = true;
    cell.m_Coins = {&near, &far};
    engine.Frame(0.05f);
    player->CheckCoins({0.0f, 0.0f, 0.0f}, cell);
    EXPECT_TRUE(near.magnetised);
    EXPECT_LT(glm::length(near.Position()), glm::length(eng::Vec3(9.0f, 0.0f, 9.0f)));
    EXPECT_FALSE(far.magnetised);
    // One call draws the near coin closer without bringing it all the way in, so nothing is
    // counted yet.
    EXPECT_EQ(game.CoinsCollectedOnRun, 0);
}

TEST_F(RunnerFixture, AGlideOrARocketLaysItsCoinStreamAheadForItsLength) {
    struct Case {
        bool rocket;
        eng::Vec3 offset; // of the stream's start, from the runner heading north
        float length;
    };
    // A runner leaning into the right lane. A glide of 3 s at run speed 0.5 lays 0.5 x 40 x 3 - 10
    // units, starting 25 ahead and the lean to the left; the rocket's starts 55 ahead and 6.6 up,
    // with the lean back to the centre lane added, and at upgrade level 0 runs (10 + 1.6) x 50.
    for (const Case c :
         {Case{false, {-1.5f, 0.0f, 25.0f}, 50.0f}, Case{true, {-1.5f, 6.6f, 55.0f}, 580.0f}}) {
        SCOPED_TRACE(c.rocket ? "rocket" : "glider");
        StartRun();
        game.PlayerRunSpeed = 0.5f;
        player->gliderTimeRemaining = 3;
        player->playerMovement->currentTilt = player->playerMovement->targetTilt = 1.5f;
        const eng::Vec3 from = c.rocket ? player->Position : game.PlayerPosition;
        // The counter runs on across the cases, so the test compares with its value before the
        // call.
        const int started = player->coins.streamsStarted;
        // On a run CheckState raises this flag on a mega ramp; here it is raised by hand.
        player->startSpawningCoinStream = true;
        player->CreateCoinRings(c.rocket);
        ASSERT_EQ(player->coins.streamsStarted, started + 1);
        const eng::Vec3 start = player->coins.stream.start - from;
        EXPECT_NEAR(start.x, c.offset.x, 1e-4f);
        EXPECT_NEAR(start.y, c.offset.y, 1e-4f);
        EXPECT_NEAR(start.z, c.offset.z, 1e-4f);
        EXPECT_NEAR(player->coins.stream.length, c.length, 1e-3f);
        EXPECT_EQ(player->coins.stream.fromRocket, c.rocket);
        player->CreateCoinRings(c.rocket); // the stream under way goes on; no new one
        EXPECT_EQ(player->coins.streamsStarted, started + 1);
        ClearTrack();
    }
}

// RingReached is static and needs no runner or world. The accepted ring is one unit ahead and half
// a unit up, while a full unit up is too high. The mirrored cases differ only in a sign, so
// comparing absolute coordinates would wrongly accept them.
TEST(RunnerRings, ARingIsCollectedOnlyInItsOwnLane) {
    struct Case {
        eng::Vec3 runner, ring;
        bool reached;
    };
    for (const Case& c : {
             Case{{1.5f, 1.0f, 10.0f}, {1.5f, 1.5f, 11.0f}, true},
             Case{{1.5f, 1.0f, 10.0f}, {-1.5f, 1.0f, 10.0f}, false}, // the mirrored lane
             Case{{0.0f, 1.0f, -10.0f}, {0.0f, 1.0f, 10.0f}, false}, // mirrored across x
             Case{{1.5f, 1.0f, 10.0f}, {1.5f, 2.0f, 10.0f}, false},  // too high
         }) {
        EXPECT_EQ(GamePlayer::RingReached(c.runner, c.ring), c.reached);
    }
}

// --- The end of a run.

TEST_F(RunnerFixture, TheEndOfARunPaysOutAndTheSaveIsFlushedAfterThePayout) {
    StartRun();
    std::vector<int> coinsAtFlush;
    // Notes the coins held at each flush. Earlier flushes may still show the old count; what
    // matters is that the last one includes the 120 from the run.
    store.onSave = [&] { coinsAtFlush.push_back(SaveData::Coins()); };
    const int before = SaveData::Coins();
    game.CoinsCollectedOnRun = 120;
    game.DistanceThisRun = 400;
    game.ScoreThisRun = 5000;
    player->SendToDeathMenu();
    ASSERT_FALSE(coinsAtFlush.empty());
    EXPECT_EQ(coinsAtFlush.back(), before + 120);
    EXPECT_EQ(SaveData::TotalDistanceEverRan(), 400);
    EXPECT_EQ(SaveData::BestScore(), 5000.0f);
    EXPECT_EQ(game.GameState, GameState::Death);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    // The end-of-run screen at the bottom, the new best score on top.
    ASSERT_GE(hooks.stacked.size(), 2u);
    EXPECT_EQ(hooks.stacked.front(), RunScreen::DeathMenuNew);
    EXPECT_EQ(hooks.stacked.back(), RunScreen::HighscorePanel);
    EXPECT_EQ(hooks.shown, 1);
}

// The best score is kept and shown as a whole number: a run is a new best only when its whole
// part beats it (a failed intro dive scores a fraction of a point, which beats nothing).
TEST_F(RunnerFixture, AHighScoreIsCelebratedOnlyWhenItsWholeNumberBeatsTheBest) {
    struct Case {
        float best, score;
        bool celebrated;
        float bestAfter;
    };
    // Both sides are compared by their whole part: 5.9 counts as 5 and does not beat 5, and 1.4 is
    // stored as 1. A best of 0.67 counts as 0, which 0.9 does not beat, and it is left as saved,
    // not rounded.
    for (const Case& c :
         {Case{0.0f, 0.67f, false, 0.0f}, Case{0.0f, 1.4f, true, 1.0f}, Case{5.0f, 5.9f, false, 5.0f},
          Case{5.0f, 6.0f, true, 6.0f}, Case{0.67f, 0.9f, false, 0.67f}}) { // a fractional best saved earlier
        SCOPED_TRACE(::testing::Message() << "best " << c.best << ", score " << c.score);
        SaveData::SetBestScore(c.best);
        // SendToDeathMenu deals with a run's end once, so each case needs a fresh run.
        StartRun();
        hooks.stacked.clear();
        game.ScoreThisRun = c.score;
        player->SendToDeathMenu();
        EXPECT_EQ(game.HitHighscore, c.celebrated);
        // The test for empty comes first because back() on an empty vector is undefined.
        EXPECT_EQ(!hooks.stacked.empty() && hooks.stacked.back() == RunScreen::HighscorePanel, c.celebrated);
        EXPECT_EQ(SaveData::BestScore(), c.bestAfter);
        if (c.celebrated) {
            EXPECT_EQ(game.BestScore, static_cast<int>(c.bestAfter));
        }
    }
}

// After a new best score the rating request waits directly under the high-score panel, from
// level 3 on (at 3 only when the run brought no level-up), while a review ticket is held and the
// player has not been asked before.
TEST_F(RunnerFixture, TheRatingRequestWaitsUnderANewBestScoreFromLevelThree) {
    ItemHooks itemHooks;
    CharacterData characters{itemHooks};
    HoverboardData hoverboards{itemHooks};
    WeaponData weapons{itemHooks};
    XPData xp{characters, hoverboards, weapons, nullptr, XPHooks{}};
    world.xp = &xp;
    struct Case {
        int level;
        bool levelledUp, ticket, rated, asked;
    };
    // Each row that expects no request breaks one condition: a level-up at level 3, a level of 2,
    // no ticket, or a player who has already rated. The third row shows that a level-up does no
    // harm from level 4 on.
    for (const Case& c : {
             Case{3, false, true, false, true},
             Case{3, true, true, false, false},
             Case{4, true, true, false, true},
             Case{2, false, true, false, false},
             Case{4, false, false, false, false},
             Case{4, false, true, true, false},
         }) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.levelledUp ? ", levelled up" : "")
                                          << (c.ticket ? ", ticket" : "") << (c.rated ? ", rated" : ""));
        xp.SetXP(xp.LevelCumulativeMaxXPList()[static_cast<size_t>(c.level - 1)]);
        // Confirms that the entry at level - 1 in the table really gives the level wanted, before
        // the case relies on it.
        ASSERT_EQ(xp.XPLevelUser(), c.level);
        SaveData::SetBestScore(0.0f);
        SaveData::SetHasRated(c.rated);
        hooks.rateTicket = c.ticket;
        StartRun();
        hooks.stacked.clear();
        game.ScoreThisRun = 5000;
        game.hasLeveledUpThisRun = c.levelledUp;
        player->SendToDeathMenu();
        // Guards the index below: with fewer than two screens, size() - 2 would wrap round to a
        // huge number.
        ASSERT_GE(hooks.stacked.size(), 2u);
        EXPECT_EQ(hooks.stacked.back(), RunScreen::HighscorePanel);
        EXPECT_EQ(hooks.stacked[hooks.stacked.size() - 2] == RunScreen::RateMe, c.asked);
        // The count also rules out a request stacked deeper down or stacked twice.
        EXPECT_EQ(std::count(hooks.stacked.begin(), hooks.stacked.end(), RunScreen::RateMe), c.asked ? 1 : 0);
    }
    // The XP data ends with this test's body, while the world belongs to the fixture and lives on,
    // so the pointer is taken back.
    world.xp = nullptr;
}

TEST_F(RunnerFixture, ATrialEndsOnItsOwnScreenWithTheSelectionsReset) {
    StartRun();
    // Selections other than 0, so that the reset at the end of the trial can be seen.
    SaveData::SetCharacterSelected(3);
    SaveData::SetWeaponSelected(2);
    game.TrialActive = true;
    player->SendToDeathMenu();
    ASSERT_FALSE(hooks.stacked.empty());
    EXPECT_EQ(hooks.stacked.front(), RunScreen::TrialComplete);
    EXPECT_FALSE(game.TrialActive);
    EXPECT_EQ(SaveData::CharacterSelected(), 0);
    EXPECT_EQ(SaveData::WeaponSelected(), 0);
}

TEST_F(RunnerFixture, WaitingCratesOpenOneScreenEachLegendaryFirst) {
    StartRun();
    SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Rare, "a");
    SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Legendary, "b");
    SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Rare, "c");
    player->SendToDeathMenu();
    // Stacked bottom first: the legendary crate ends on top and opens first.
    EXPECT_EQ(hooks.crates,
              (std::vector<SupplyDropCrateRarity>{SupplyDropCrateRarity::Rare, SupplyDropCrateRarity::Rare,
                                                  SupplyDropCrateRarity::Legendary}));
    EXPECT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Rare), 0);
}

// The hook puts the crate back on the list while the end of the run is handing crates out.
// Repeating until the list is empty would never finish, so each crate may be offered once per
// run's end: one screen asked for, one crate still owed.
TEST_F(RunnerFixture, CratesThatGoBackOnTheListStayOwedWithoutHangingTheEnd) {
    StartRun();
    hooks.cratesWait = true;
    SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Rare, "a");
    player->SendToDeathMenu();
    EXPECT_EQ(hooks.crates, std::vector<SupplyDropCrateRarity>{SupplyDropCrateRarity::Rare});
    EXPECT_EQ(SaveData::UnopenedCrateCount(SupplyDropCrateRarity::Rare), 1);
}

TEST_F(RunnerFixture, TheStateReportNamesTheRunnersPlace) {
    // Before any cell or run exists the report is still an object; it becomes null only when the
    // world has no runner, as at the end.
    EXPECT_TRUE(RunStateReport(world).is_object());
    // Added before StartRun, which would otherwise lay a cell with the plain tile name.
    AddCell(enCellDir::North, enCellType::Run, "Crossing A");
    StartRun();
    // The lane is reported from the lean being aimed for: -1.5 is one lane to the left, so -1.
    player->playerMovement->targetTilt = -1.5f;
    const nlohmann::json report = RunStateReport(world);
    EXPECT_EQ(report["state"], "Playing");
    EXPECT_EQ(report["playerState"], "Running");
    EXPECT_EQ(report["direction"], "North");
    EXPECT_EQ(report["lane"], -1);
    EXPECT_EQ(report["tile"], "Crossing A");
    EXPECT_EQ(report["segment"], "Segment");
    world.player = nullptr;
    EXPECT_TRUE(RunStateReport(world).is_null());
}

} // namespace
} // namespace fq::test
