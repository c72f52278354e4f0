// The super boost's ride, stepped frame by frame as the runner would, and its cloud floors.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "player/boost/boost_helicopter.h"
#include "player/boost/superboost_clouds.h"
#include "player/specials_fixture.h"
#include "services/audio/audio_manager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace fq {
namespace {

// Flies the super boost helicopter in steps of 1/60 s and checks the game flags, player state and
// scene objects it changes. SetUp builds the boost component on a scene object, gives it a prefab,
// then calls Create and OnStart before raising IsSuperBoosting. RideFrame passes the shared state
// to OnUpdate, which moves it on, and then steps the engine; RideUntil repeats that and reports
// the time taken, so durations can be compared. Two tests do without the ride: one presses the
// boost button against saved counts, the other moves the runner past cloud floors.
struct SuperBoostTest : test::SpecialsFixture {
    BoostHelicopter* heli = nullptr;
    eng::Object* runnerModel = nullptr;
    // OnUpdate writes this when the helicopter has flown in and when it lets go. Movement does not
    // run here, so a test sets Boosting by hand.
    PlayerState state = PlayerState::Running;

    void SetUp() override {
        SpecialsFixture::SetUp();
        eng::Object& prefab = scene->CreateObject("Helicopter");
        prefab.SetActive(false);
        heli = &scene->CreateObject("Boost").AddComponent<BoostHelicopter>(world);
        heli->HelicopterPrefab = &prefab;
        runnerModel = &scene->CreateObject("Model");
        heli->Create(*runnerModel);
        heli->OnStart();
        // Raised directly instead of through StartSuperBoost, so no owned boost is spent and the
        // tile flags stay as they were.
        game.IsSuperBoosting = true;
        Frame();
    }
    // One frame of the ride: the runner's sub-step, then the engine's frame.
    void RideFrame() {
        // Once the boost is off, OnUpdate stops but engine frames go on, so a timer still alive
        // inside the component would still be noticed.
        if (game.IsSuperBoosting)
            heli->OnUpdate(runnerModel->Position(), 1.0f / 60.0f, state, nullptr);
        Frame();
    }
    // Frames until the condition holds; the seconds that took.
    template <class F> float RideUntil(F&& done, float limit = 20.0f) {
        float seconds = 0;
        // The condition is tested before each frame, so one that already holds gives 0. One that
        // never holds returns about the limit, which makes a time check fail instead of hanging
        // the test.
        while (!done() && seconds < limit) {
            RideFrame();
            seconds += 1.0f / 60.0f;
        }
        return seconds;
    }
};

TEST_F(SuperBoostTest, TheRideFliesInCarriesForTenSecondsOfPlayThenLetsGo) {
    const float flyIn = RideUntil([&] { return state == PlayerState::BoostHelicopterStart; });
    EXPECT_NEAR(flyIn, 1.5f, 0.05f);
    ASSERT_NE(heli->helicopterObject.Get(), nullptr);
    EXPECT_TRUE(heli->helicopterObject->ActiveSelf());
    EXPECT_EQ(heli->helicopterObject->Parent(), runnerModel);
    state = PlayerState::Boosting; // the movement's next step

    // Two seconds of pause, in both kinds, do not count.
    RideUntil([] { return false; }, 4.0f);
    // The two kinds of pause are separate flags, so each gets its own second. If either counted,
    // the rest of the ride would come out a second shorter.
    game.GameState = GameState::Pause;
    RideUntil([] { return false; }, 1.0f);
    game.GameState = GameState::Playing;
    game.IsPaused = true;
    RideUntil([] { return false; }, 1.0f);
    game.IsPaused = false;
    // Zeroed so that the 1 checked below must have been written by the ride itself.
    game.HelicopterMod = 0;
    // About 6 s should remain: 4 s were played before the pauses, and 4 + 6 makes the 10 s counted
    // from the end of the fly-in.
    const float rest = RideUntil([&] { return heli->stopHelicopter; });
    EXPECT_NEAR(4.0f + rest, 10.0f, 0.05f);
    EXPECT_EQ(game.HelicopterMod, 1.0f);

    // SetUp skipped the button that raises these flags, so they are raised here to show that the
    // departure clears them.
    game.SpawnBoostTiles = game.SpawnFlightTiles = true;
    RideFrame();
    EXPECT_TRUE(heli->EndingChopper());
    EXPECT_EQ(state, PlayerState::Running);
    // Local to the runner's model, so a growing z means the helicopter pulls ahead of the runner
    // and not merely along with it.
    const eng::Vec3 leaving = heli->helicopterObject->LocalPosition();
    RideFrame();
    EXPECT_GT(heli->helicopterObject->LocalPosition().z, leaving.z); // flies off ahead
    // One or two frames of the departure have already run, about 0.03 s, which the tolerance of
    // 0.05 s covers.
    const float left = RideUntil([&] { return !heli->EndingChopper(); });
    EXPECT_NEAR(left, 3.0f, 0.05f);
    EXPECT_FALSE(game.SpawnBoostTiles);
    EXPECT_FALSE(game.SpawnFlightTiles);
    EXPECT_FALSE(heli->helicopterObject->ActiveSelf());
    RideFrame();
    EXPECT_TRUE(game.IsSuperBoosting) << "still in the air: the boost lasts until the landing";
    // The runner has found the ground under its feet this frame.
    player->isOnGround = player->alreadyCheckedGroundThisFrame = true;
    // Nothing but the ground flags differs from the RideFrame above, so the landing is what ends
    // the boost.
    RideFrame();
    EXPECT_FALSE(game.IsSuperBoosting);
}

TEST_F(SuperBoostTest, TheRotorLoopsWhileTheHelicopterFliesAndMutingSilencesItAtOnce) {
    eng::AudioSource* rotor = heli->heliSound.Get();
    ASSERT_NE(rotor, nullptr) << "the helicopter is given its rotor";
    EXPECT_EQ(rotor->GetObject().Parent(), runnerModel);
    EXPECT_TRUE(rotor->Loop());
    // A generated clip of constant samples gives the source something to play without loading a
    // file.
    rotor->SetClip(eng::AudioClip::FromFloat("rotor", 1, 8000, std::vector<float>(8000, 0.1f)));

    RideFrame();
    EXPECT_FALSE(rotor->IsPlaying()) << "not heard before it flies in";
    RideUntil([&] { return state == PlayerState::BoostHelicopterStart; });
    RideFrame();
    EXPECT_TRUE(rotor->IsPlaying());

    // Muting must disable the source as well as stop it, and unmuting must bring the sound back
    // within a frame, with no new fly-in.
    AudioManager::SetIsSFXMuted(true);
    RideFrame();
    EXPECT_FALSE(rotor->Enabled());
    EXPECT_FALSE(rotor->IsPlaying());
    AudioManager::SetIsSFXMuted(false);
    RideFrame();
    EXPECT_TRUE(rotor->Enabled());
    EXPECT_TRUE(rotor->IsPlaying());
}

TEST_F(SuperBoostTest, ARideCutShortLeavesNothingForTheNextRun) {
    RideUntil([&] { return state == PlayerState::BoostHelicopterStart; });
    RideUntil([&] { return heli->stopHelicopter; });
    RideFrame();
    ASSERT_TRUE(heli->EndingChopper());
    // The run ends while the helicopter leaves: its end routine gives up with the flag set.
    game.GameState = GameState::Death;
    // Four seconds is longer than the 3 s departure, so a flag still set afterwards shows that the
    // routine gave up and did not just need more time.
    RideUntil([] { return false; }, 4.0f);
    ASSERT_TRUE(heli->EndingChopper());
    // The next run's runner starts a fresh ride.
    game.GameState = GameState::Playing;
    // The same component is set up a second time, so Create and OnStart together have to clear
    // what the broken ride left behind.
    heli->Create(*runnerModel);
    heli->OnStart();
    EXPECT_FALSE(heli->EndingChopper());
    EXPECT_FALSE(heli->stopHelicopter);
    // Were the state still BoostHelicopterStart, the wait below would return 0 at once.
    state = PlayerState::Running;
    EXPECT_NEAR(RideUntil([&] { return state == PlayerState::BoostHelicopterStart; }), 1.5f, 0.05f);
}

TEST_F(SuperBoostTest, ADeathStopsTheRideAndItsTiles) {
    RideUntil([&] { return state == PlayerState::BoostHelicopterStart; });
    game.SpawnBoostTiles = game.SpawnFlightTiles = true;
    heli->StopAll();
    EXPECT_FALSE(game.SpawnBoostTiles);
    EXPECT_FALSE(game.SpawnFlightTiles);
    game.IsSuperBoosting = false;
    // Longer than the 10 s ride, so a timer that survived StopAll would have set stopHelicopter by
    // now.
    RideUntil([] { return false; }, 11.0f);
    EXPECT_FALSE(heli->stopHelicopter); // the ride timer no longer runs
}

TEST_F(SuperBoostTest, TheButtonUsesOneOwnedBoostAndOnlyOneAtATime) {
    // SetUp left the boost on, which would make the button refuse for the wrong reason.
    game.IsSuperBoosting = false;
    EXPECT_FALSE(StartSuperBoost(world)); // none owned
    EXPECT_FALSE(game.IsSuperBoosting);
    // Two are owned so that one is left after the first press; the second press can then fail only
    // because a boost is already on.
    SaveData::SetSuperBoost(2);
    EXPECT_TRUE(StartSuperBoost(world));
    EXPECT_TRUE(game.IsSuperBoosting && game.SpawnBoostTiles && game.SpawnFlightTiles);
    EXPECT_EQ(SaveData::SuperBoost(), 1);
    EXPECT_EQ(game.boostsUsedThisRun, 1);
    EXPECT_FALSE(StartSuperBoost(world)); // already on
    EXPECT_EQ(SaveData::SuperBoost(), 1);
}

TEST_F(SuperBoostTest, CloudFloorsLeapAheadOfTheRunnerUntilTheRideIsOver) {
    eng::Object& holder = scene->CreateObject("Clouds");
    auto& clouds = holder.AddComponent<SuperboostClouds>(world);
    eng::Object& floor = scene->CreateObject("Floor", &holder);
    floor.SetLocalScale({2, 1, 3});
    clouds.cloudFloor = &floor;
    world.boostClouds = &clouds;
    game.PlayerPosition = {0, 14, 100};
    clouds.StartClouds(14);
    // The test assigned just the first floor; StartClouds has filled in the other two by now.
    eng::Object* floors[] = {clouds.cloudFloor.Get(), clouds.cloudFloor2.Get(), clouds.cloudFloor3.Get()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(floors[i], nullptr);
        EXPECT_TRUE(floors[i]->ActiveSelf());
        EXPECT_FLOAT_EQ(floors[i]->Position().z, 100.0f + 40.0f * static_cast<float>(i));
        // 1.5 below the height of 14 given to StartClouds.
        EXPECT_FLOAT_EQ(floors[i]->Position().y, 12.5f);
        EXPECT_LT(std::abs(floors[i]->Position().x), 2.5f + 1e-6f);
        EXPECT_FLOAT_EQ(std::abs(floors[i]->LocalScale().x), 2.0f);
        // The floor's z scale of 3 turns up as its y scale, and the signs may be flipped, hence
        // the absolute values.
        EXPECT_FLOAT_EQ(std::abs(floors[i]->LocalScale().y), 3.0f);
    }
    game.PlayerPosition.z = 131; // past the first floor by 31
    Frame();
    // The passed floor lands 90 ahead of the runner, 131 + 90 = 221, beyond the third floor at
    // 180. The second, still 9 ahead, stays put.
    EXPECT_FLOAT_EQ(floors[0]->Position().z, 221.0f);
    EXPECT_FLOAT_EQ(floors[1]->Position().z, 140.0f);

    clouds.StopClouds();
    // Beyond the furthest floor at 221, so after StopClouds each floor counts as passed and is
    // switched off instead of leaping ahead.
    game.PlayerPosition.z = 300;
    Frame();
    for (eng::Object* f : floors)
        EXPECT_FALSE(f->ActiveSelf());
    EXPECT_FALSE(holder.ActiveSelf());
}

} // namespace
} // namespace fq
