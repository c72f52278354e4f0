// The special sequences played out frame by frame: their timing, what they hand back at their
// end, and what a run that ends inside one leaves for the next.

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_rules.h"
#include "player/animation/player_animation.h"
#include "player/movement/player_movement.h"
#include "player/specials_fixture.h"
#include "run/levels/level_stream_state.h"
#include "run/obstacles/zr_obstacle.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace fq {
namespace {

// Starts a special sequence on the runner, lets frames pass through Until or Wait, and checks how
// long it took and what state it left behind. The sequences work on state shared between the run
// data, the player, the level stream and the engine's time scale, which the tests set by hand
// beforehand and read afterwards. Conditions are looked at once per frame, so a measured time is
// exact to about a frame, hence the small tolerances.
struct CutsceneTest : test::SpecialsFixture {
    LevelStreamState stream;

    void SetUp() override {
        // The base set-up has to come first: the player used below comes from it. The movement and
        // animation are then built on that player.
        SpecialsFixture::SetUp();
        world.stream = &stream;
        player->playerMovement = std::make_unique<PlayerMovement>(*player);
        player->playerAnim =
            std::make_unique<PlayerAnimation>(*player, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // Frames until the condition holds; the seconds of real time that took.
    template <class F> float Until(F&& done, float limit = 40.0f) {
        // The limit keeps a condition that is never met from hanging the test: the loop gives up
        // after about 40 seconds and the time check that follows fails.
        float seconds = 0;
        while (!done() && seconds < limit) {
            Frame();
            // Counts a fixed sixtieth per frame whatever the engine's time scale is, so slow
            // motion does not shorten the measured time.
            seconds += 1.0f / 60.0f;
        }
        return seconds;
    }
    void Wait(float seconds) {
        // A condition that is never true leaves the limit as the one way out, which makes this a
        // plain wait.
        Until([] { return false; }, seconds);
    }
};

TEST_F(CutsceneTest, TheRocketSteersAfterItsLiftRidesItsTimeAndEasesBackToRunning) {
    player->currentPlayerState = PlayerState::PinataRocket;
    // The flags and the sub-theme are set by hand to a ride under way, so that the checks at the
    // end can show them handed back.
    game.PinataRocketActive = game.SpawnFlightTiles = true;
    stream.CurrentSubTheme = enCellSubTheme::GliderOrBoost;
    player->StartRocketUp();
    EXPECT_FALSE(player->MoveRocket);
    EXPECT_EQ(player->rocketSpeed, 4.0f);
    EXPECT_TRUE(player->startSpawningCoinStream);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"rocket hint on"}));

    // A pause does not count towards the lift.
    game.GameState = GameState::Pause;
    Wait(1.0f);
    game.GameState = GameState::Playing;
    // Had the paused second counted, just 0.25 seconds of the lift would be left here.
    EXPECT_NEAR(Until([&] { return player->MoveRocket; }), 1.25f, 0.05f);
    EXPECT_EQ(player->playerMovement->playerJumpVelocity, 10.0f);

    // Measured from the end of the lift, since each Until starts its count anew.
    EXPECT_NEAR(Until([&] { return !game.PinataRocketActive; }), 10.0f, 0.05f); // upgrade level 0
    EXPECT_FLOAT_EQ(player->rocketSpeed, 0.1f);
    // The ride's end is not the return to running: the easing takes another 1.6 seconds, so lift,
    // ride and easing come to 1.25 + 10 + 1.6 = 12.85 seconds.
    EXPECT_NEAR(Until([&] { return player->currentPlayerState == PlayerState::Running; }), 1.6f, 0.05f);
    EXPECT_FALSE(game.SpawnFlightTiles);
    EXPECT_EQ(stream.CurrentSubTheme, enCellSubTheme::MainTheme);
    EXPECT_EQ(player->playerMovement->playerJumpVelocity, -5.4f);
    EXPECT_EQ(hooks.calls.back(), "rocket hint off");
}

TEST_F(CutsceneTest, ARunThatEndsOnTheRocketDoesNotKeepItForTheNext) {
    game.PinataRocketActive = true;
    player->StartRocketUp();
    // Three seconds are past the 1.25 of the lift, so the run ends in the middle of the ride.
    Wait(3.0f);
    game.GameState = GameState::Death;
    Wait(0.1f);
    EXPECT_FALSE(game.PinataRocketActive);

    // Also when the next runner is made at once, before the routine has seen the run end.
    game.GameState = GameState::Playing;
    game.PinataRocketActive = true;
    player->StartRocketUp();
    Wait(2.0f);
    // Start has to drop the ride itself, because no frame passes between the last one of the ride
    // and the check.
    player->playerPowerups->Start(&equipment);
    EXPECT_FALSE(game.PinataRocketActive);
    // Twelve seconds outlast the ten of a full ride, which gives a routine left over from the old
    // run time to show itself. Steering must be off afterwards.
    Wait(12.0f);
    EXPECT_FALSE(player->MoveRocket);
}

TEST_F(CutsceneTest, TheGliderFliesForItsBaseTimePlusItsEarnedShare) {
    for (float power : {0.0f, 1.0f}) {
        SCOPED_TRACE(power);
        game.GliderPower = power;
        player->OpenGlider();
        // The earned share scales ten seconds on top of a base of five: power 0 gives 5, power 1
        // gives 15.
        EXPECT_EQ(player->gliderTimeRemaining, 5.0f + 10.0f * power);
        player->currentPlayerState = PlayerState::Flying;
        // Despite its name this does not end the flight at once. It starts the countdown, and the
        // state returns to Running when the glider's time is up.
        player->StopFlying();
        const float flown = Until([&] { return player->currentPlayerState == PlayerState::Running; });
        EXPECT_NEAR(flown, 5.0f + 10.0f * power, 0.05f);
    }
    // Both passes of the loop belong to one run, so the counters reach 2.
    EXPECT_EQ(game.glidersUsedThisRun, 2);
    EXPECT_EQ(SaveData::TotalTimesGlided(), 2);
}

TEST_F(CutsceneTest, ADeathDuringTheFlightStaysADeath) {
    game.SpawnFlightTiles = true;
    player->currentPlayerState = PlayerState::Flying;
    player->StopFlying();
    Wait(1.0f);
    // The countdown is already going when the runner dies. Its end would normally set Running,
    // which must not overwrite Dead, yet the flight tiles still have to be switched off.
    player->currentPlayerState = PlayerState::Dead;
    Wait(5.0f);
    EXPECT_EQ(player->currentPlayerState, PlayerState::Dead);
    Wait(3.0f);
    EXPECT_FALSE(game.SpawnFlightTiles);
}

TEST_F(CutsceneTest, ThePortalTransitionEndsWithThreeSecondsOfImmunity) {
    eng::Object& runnerModel = scene->CreateObject("Model");
    player->playerObject = &runnerModel;
    game.portalCutsceneActive = true;
    player->PlayPortalTransition();
    const float transition = Until([&] { return game.ExitingPortal; });
    // The transition's five stages add up to 3.1 seconds. The tolerance is wider here because each
    // stage can round up to a whole frame.
    EXPECT_NEAR(transition, 1.0f + 1.0f + 0.5f + 0.5f + 0.1f, 0.1f);
    EXPECT_FALSE(game.portalCutsceneActive);
    EXPECT_TRUE(runnerModel.ActiveSelf());
    // ExitingPortal marks the immunity: it goes up as the transition ends, and the three seconds
    // count from there.
    EXPECT_NEAR(Until([&] { return !game.ExitingPortal; }), 3.0f, 0.05f);
}

TEST_F(CutsceneTest, TheBlastDoorEndsAtFullSpeedACellOnWithTheDoorBehind) {
    eng::Object& runnerModel = scene->CreateObject("Model");
    player->playerObject = &runnerModel;
    player->playerMovement.reset(); // the start is then the runner's own position
    player->Position = {0, 0, 20};
    eng::Object& camera = scene->CreateObject("Blast camera");
    player->sequenceObjects.blastDoorCamera = &camera;
    game.inBlastDoorCutscene = true;
    player->PlayBlastDoorCutscene();
    EXPECT_TRUE(camera.ActiveSelf());
    float lowest = 1;
    // The condition doubles as a probe: it runs once per frame, so it also catches the lowest time
    // scale reached on the way.
    Until([&] {
        lowest = std::min(lowest, engine.time.timeScale);
        return !game.inBlastDoorCutscene;
    });
    EXPECT_FLOAT_EQ(lowest, 0.5f);
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_EQ(player->PlayerTimer, 1.0f);
    // The model starts at z 20 and covers two stretches, ending at 20 + 29.9925 + 9.9975 = 59.99.
    EXPECT_NEAR(runnerModel.Position().z, 20.0f + 29.9925f + 9.9975f, 1e-3f);
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_TRUE(game.wasInBlastCutscene);
    // The "was in" flag outlives the cutscene for a short while and must be gone 0.6 seconds
    // later.
    Wait(0.6f);
    EXPECT_FALSE(game.wasInBlastCutscene);
}

TEST_F(CutsceneTest, TheBlastDoorsCameraFadesThePostsItPassesAsTheMainCameraWould) {
    eng::Object& runnerModel = scene->CreateObject("Model");
    runnerModel.SetPosition({0.0f, 0.0f, 20.0f});
    player->playerObject = &runnerModel;
    eng::Object& main = scene->CreateObject("Main camera");
    main.AddComponent<eng::Camera>();
    player->mainCam = &main;
    eng::Object& blast = scene->CreateObject("Blast camera", &main);
    blast.AddComponent<eng::Camera>(); // made before the runner kept anything in sight
    // The camera is a child of the main one, so it follows the move two lines down: (0, 2.5, 16)
    // plus this offset puts it at (1, 0.9, 16.7).
    blast.SetLocalPosition({1.0f, -1.6f, 0.7f});
    player->sequenceObjects.blastDoorCamera = &blast;
    main.SetPosition({0.0f, 2.5f, 16.0f});

    player->KeepRunnerInSight(true);
    for (eng::Object* camera : {&main, &blast}) {
        const eng::SightLine& sight = camera->GetComponent<eng::Camera>()->Settings().sight;
        EXPECT_TRUE(sight.active) << camera->Name();
        // The line of sight ends 0.3 above the model's position, and both cameras must get the
        // same point.
        EXPECT_EQ(sight.foot, eng::Vec3(0.0f, 0.3f, 20.0f)) << camera->Name();
    }
    // A door's post right at the blast camera's lens is drawn faded, not across the whole view.
    eng::CameraView view;
    view.position = blast.Position();
    view.sight = blast.GetComponent<eng::Camera>()->Settings().sight;
    // The post's centre is 0.05 beside the lens and its half width is 0.07, so the box reaches
    // from -0.02 to 0.12 across and encloses the lens.
    const eng::Vec3 post = blast.Position() + eng::Vec3(0.05f, 0.0f, 0.0f);
    EXPECT_TRUE(
        eng::BlocksSight(view, {post - eng::Vec3(0.07f, 1.2f, 0.15f), post + eng::Vec3(0.07f, 1.2f, 0.15f)}));

    player->KeepRunnerInSight(false);
    EXPECT_FALSE(blast.GetComponent<eng::Camera>()->Settings().sight.active);
    EXPECT_FALSE(main.GetComponent<eng::Camera>()->Settings().sight.active);
}

// Smashable doors stand for themselves; the runner's model z is noted as each one goes.
struct DoorEquipment : test::SpecialsEquipment {
    // Has to be set before a door goes, since DestroyDestructible reads the runner's position
    // through it.
    eng::Object* runner = nullptr;
    std::vector<std::pair<eng::Vec3, float>> destroyed; // the door's place, the runner's z then
    eng::Object* FindDestructible(eng::Object& copy) override { return &copy; }
    void DestroyDestructible(eng::Object& door) override {
        // The place is stored by value, so it can be compared after the door itself is gone.
        destroyed.push_back({door.Position(), runner->Position().z});
    }
};

TEST_F(CutsceneTest, TheBlastDoorOpensEveryDoorOfItsCellThoseInTheRunnersWayBeforeItGetsThere) {
    // A door per lane in two rows, the centre of the first row open.
    const std::vector<eng::Vec3> places = {
        {-1.5f, 0, -7.2f}, {1.5f, 0, -7.2f}, {-1.5f, 0, 10.8f}, {0, 0, 10.8f}};
    struct Case {
        float lane;          // where the runner starts; the sequence steers it to the centre
        eng::Vec3 firstDoor; // the door it meets first on the way
    };
    // From the centre lane the runner passes the gap in the first row and meets the door at z
    // 10.8. From the lane at -1.5 the door at z -7.2 comes first, before the steering has brought
    // it to the centre.
    for (const Case& c : {Case{0, places[3]}, Case{-1.5f, places[0]}}) {
        SCOPED_TRACE(c.lane);
        DoorEquipment doors;
        player->Equipment = &doors;
        eng::Object& runnerModel = scene->CreateObject("Model");
        player->playerObject = doors.runner = &runnerModel;
        player->Position = {c.lane, 0, -20};
        // Target and current value are set together, so the runner begins settled in its lane and
        // not on the way to it.
        player->playerMovement->targetTilt = player->playerMovement->currentTilt = c.lane;
        for (const eng::Vec3& place : places) {
            ZRObstacleDefinition door;
            door.SetType(ZRObstacleType::SMASHABLE_DOOR);
            door.PositionNodes = {place};
            cell->m_ObstacleList.push_back(std::make_unique<ZRObstacle>(
                pools->CreateObject(model, place, eng::Quat(1, 0, 0, 0), true), door, *cell));
        }
        // Objects from the pool need a frame before they are ready, as with the pick-ups, so the
        // doors get one before the cutscene starts.
        Frame();
        game.inBlastDoorCutscene = true;
        player->PlayBlastDoorCutscene();
        Until([&] { return !game.inBlastDoorCutscene; });

        // Doors beside the runner's path go too, so the count must match all four.
        ASSERT_EQ(doors.destroyed.size(), places.size());
        // Looked up by place, because the order in which doors go is not part of what is tested.
        const auto first =
            std::find_if(doors.destroyed.begin(), doors.destroyed.end(),
                         [&](const auto& done) { return glm::distance(done.first, c.firstDoor) < 1e-3f; });
        ASSERT_NE(first, doors.destroyed.end());
        EXPECT_LT(first->second, c.firstDoor.z) << "the door goes before the runner gets there";
        // The obstacles hand back their pooled doors before the list drops them, so the second
        // case starts with an empty cell.
        for (const auto& obstacle : cell->m_ObstacleList)
            obstacle->Release();
        cell->m_ObstacleList.clear();
        Frame();
    }
}

TEST_F(CutsceneTest, ARunQuitInTheBlastDoorsSlowMotionStartsTheNextAtFullSpeed) {
    player->playerObject = &scene->CreateObject("Model");
    game.inBlastDoorCutscene = true;
    player->PlayBlastDoorCutscene();
    // Stops as soon as the slowing has begun, so that the run is quit while the time scale is
    // below 1.
    Until([&] { return engine.time.timeScale < 0.9f; });
    game.GameState = GameState::Death; // the cutscene does not look at the run; the next run does
    player->playerPowerups->Start(&equipment);
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_FALSE(game.inBlastDoorCutscene);
    EXPECT_FALSE(game.wasInBlastCutscene);
    // Gives the abandoned cutscene time to act again. Neither the time scale nor its flag may
    // change under the new run.
    Wait(3.0f);
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_FALSE(game.inBlastDoorCutscene);
}

} // namespace
} // namespace fq
