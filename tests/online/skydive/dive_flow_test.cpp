// The dive as the player meets it: the intro dive's timings, its two endings, the race's effects,
// steering in both schemes as it shows on the screen, the lag of an offline race and the focus rule.
#include "dive_fixture.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "online/events/menu_event_complete.h"
#include "online/skydive/dive_joystick.h"
#include "player/input/input_manager.h"

#include <cmath>
#include <utility>

namespace fq::divetest {
namespace {

using Fixture = DiveFixture;

TEST_F(Fixture, IntroDiveLeftAloneFallsItsLengthAndCrashes) {
    SkydiveManager& m = Start(false);
    Frame();
    EXPECT_FLOAT_EQ(m.maxDistance, 250.0f);
    SkydiveCoins& coins = *SkydiveCoins::Instance();
    float warnedAt = -1, coinsStoppedAt = -1, crashedAt = -1, time = 0;
    int lastPlaced = coins.coinsPlaced;
    while (crashedAt < 0 && time < 40) {
        Frame();
        time += kFrame;
        const float left = m.distanceToFinish;
        if (coins.coinsPlaced != lastPlaced) {
            EXPECT_GT(left + kFrame * 10.0f, 50.0f) << "a coin was placed with " << left << " left";
            lastPlaced = coins.coinsPlaced;
        }
        if (coinsStoppedAt < 0 && !SkydiveManager::CanSpawnCoins)
            coinsStoppedAt = left;
        if (warnedAt < 0 && m.altimeterAlertObject->ActiveSelf())
            warnedAt = left;
        if (m.hasFailed)
            crashedAt = time;
        else
            EXPECT_GT(left, 0.0f) << "the crash did not start on the frame the ground came";
    }
    // 250 units at 10 a second: the ground comes after 25 seconds.
    EXPECT_NEAR(crashedAt, 25.0f, 2 * kFrame);
    EXPECT_LE(coinsStoppedAt, 50.0f);
    EXPECT_GT(coinsStoppedAt, 50.0f - 10.0f * kFrame - 1e-3f);
    EXPECT_LE(warnedAt, 37.5f);
    EXPECT_GT(warnedAt, 37.5f - 10.0f * kFrame - 1e-3f);
    EXPECT_GT(game.CoinsCollectedOnRun, 0) << "the coins of the straight dive go to the run";

    // The crash takes 1 + 1 + 1 + 1 seconds to hand back, always with a failure.
    Run(3.8f);
    EXPECT_FALSE(Exited());
    Run(0.4f);
    EXPECT_TRUE(Exited());
    EXPECT_FALSE(game.IsInSkyDiving);
    EXPECT_TRUE(game.DidFailSkyDiving);
    EXPECT_EQ(engine->Scenes().Active()->Name(), "main");
    EXPECT_TRUE(submitted.empty()) << "an intro dive posts no time";
}

TEST_F(Fixture, DeployAtTheStartGlidesOutWithSuccess) {
    SkydiveManager& m = Start(false);
    Frame();
    m.smallDeployButton->Click();
    EXPECT_TRUE(m.inCutscene);
    EXPECT_FALSE(m.normalSkydivingUIHolder->ActiveSelf())
        << "the deploy buttons go with the dive's interface";
    m.largeDeployButton->Click(); // a second ending cannot start
    // 0.75 + 0.5 + 2 + 1 seconds.
    Run(4.1f);
    EXPECT_FALSE(Exited());
    EXPECT_TRUE(m.playerParachute->ActiveSelf());
    Run(0.3f);
    EXPECT_TRUE(Exited());
    EXPECT_FALSE(game.IsInSkyDiving);
    EXPECT_FALSE(game.DidFailSkyDiving);
}

// The finish set is composed for a 9:16 window: a taller one sees as wide (the racers at the
// sides stay in the picture), a wider one keeps the composed field of view.
TEST_F(Fixture, FinishSetKeepsItsWidthOnATallWindow) {
    const auto horizontal = [](float verticalDegrees, float aspect) {
        return 2.0f * std::atan(std::tan(verticalDegrees * 0.5f * 3.14159265f / 180.0f) * aspect);
    };
    const float composed = horizontal(60.0f, 9.0f / 16.0f);
    for (const auto& [width, height] : {std::pair{412, 960}, std::pair{540, 960}, std::pair{720, 960}}) {
        SkydiveManager& m = Start(false);
        engine->SetFrameSize(width, height);
        Frame();
        m.smallDeployButton->Click();
        Run(1.5f); // the glider has opened: the finish set shows
        ASSERT_TRUE(m.endCutsceneHolder->ActiveSelf());
        const eng::Object* view = m.endCutsceneHolder->FindDeep("EndCutsceneCamera");
        ASSERT_NE(view, nullptr);
        const eng::Camera* camera = view->GetComponent<eng::Camera>();
        ASSERT_NE(camera, nullptr);
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const float fov = camera->Settings().fieldOfView;
        if (aspect < 9.0f / 16.0f)
            EXPECT_NEAR(horizontal(fov, aspect), composed, 1e-3f) << width << "x" << height;
        else
            EXPECT_FLOAT_EQ(fov, 60.0f) << width << "x" << height;
    }
}

// A race past its countdown, on a course with nothing in the way.
struct RaceFixture : DiveFixture {
    SkydiveManager& Race(uint64_t seed = 1) {
        SkydiveManager& m = Start(true, seed);
        EmptyCourse();
        Run(4.2f);
        EXPECT_FALSE(m.eventLaunching) << "the race starts four seconds in";
        return m;
    }
};

TEST_F(RaceFixture, CountdownHoldsTheDiverThenTheRaceRuns) {
    SkydiveManager& m = Start(true);
    // The start line has grown (0.5 to 3.5 s) and is fading: its label goes with its banner.
    Run(3.65f);
    eng::Object& line = *m.eventStartFinishLine.Get();
    ASSERT_TRUE(line.ActiveSelf());
    const eng::ui::Image& banner = *line.GetComponent<eng::ui::Image>();
    const eng::ui::Text& label = *line.GetComponentInChildren<eng::ui::Text>(true);
    const int bannerAlpha = static_cast<int>(banner.color >> 24),
              labelAlpha = static_cast<int>(label.color >> 24);
    EXPECT_GT(bannerAlpha, 0);
    EXPECT_LT(bannerAlpha, 255);
    EXPECT_NEAR(labelAlpha, bannerAlpha, 2);
    EXPECT_NEAR(static_cast<int>(label.outlineColor >> 24), bannerAlpha, 2);
    Run(0.13f); // 3.8 s in all
    EXPECT_TRUE(m.eventLaunching);
    EXPECT_FLOAT_EQ(m.CurrentPlayerPos().z, 0.0f);
    EXPECT_FLOAT_EQ(game.SkydivingFinishTime, 0.0f);
    Run(0.4f);
    EXPECT_FALSE(m.eventLaunching);
    EXPECT_TRUE(m.joystick->GetObject().ActiveSelf());
    Run(1.0f);
    EXPECT_NEAR(game.SkydivingFinishTime, 1.0f, 0.1f);
    EXPECT_NEAR(m.CurrentPlayerPos().z, 10.0f, 1.0f);
}

TEST_F(RaceFixture, StoredBoostStartsTheRaceWithTheRocketReady) {
    SaveData::SetSkydivingBoosts(2);
    SkydiveManager& m = Start(true);
    Frame();
    EXPECT_EQ(SaveData::SkydivingBoosts(), 1);
    EXPECT_EQ(game.SkyDivingFuel, 5);
    EXPECT_TRUE(m.playerRocket->ActiveSelf());
    Run(4.2f);
    EXPECT_TRUE(m.fuelBoostButton->GetObject().ActiveSelf());
}

TEST_F(RaceFixture, EffectsFollowTheirPrecedence) {
    SkydiveManager& m = Race();
    // A sixth can is not held.
    game.SkyDivingFuel = 5;
    m.CollectedFuelCan();
    EXPECT_EQ(game.SkyDivingFuel, 5);
    // The rocket: a can taken while it burns is lost, and nothing stumbles it.
    m.FuelBoostDeployOnClick();
    EXPECT_EQ(game.SkyDivingFuel, 0);
    EXPECT_FLOAT_EQ(game.SkydivingRocketTime, 3.0f);
    m.CollectedFuelCan();
    EXPECT_EQ(game.SkyDivingFuel, 0);
    m.Stumble();
    m.MinesweeperExploded(m.CurrentPlayerPos(), 2.0f);
    EXPECT_FLOAT_EQ(game.SkyDivingStumbleTime, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(game.SkyDivingSpeedMod, 1.5f);
    Run(3.1f);
    EXPECT_FLOAT_EQ(game.SkyDivingSpeedMod, 1.0f);
    EXPECT_FALSE(m.playerRocket->ActiveSelf());
    // A boost ends a stumble; a stumble ends a boost.
    m.Stumble();
    m.StartBoost();
    EXPECT_FLOAT_EQ(game.SkyDivingStumbleTime, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(game.SkyDivingSpeedMod, 1.2f);
    m.Stumble();
    Frame();
    EXPECT_FLOAT_EQ(game.SkyDivingSpeedMod, 0.6f);
    EXPECT_FLOAT_EQ(game.SkydivingBoostTime, 0.0f);
}

TEST_F(RaceFixture, RocketFiredInAStumbleWaitsAndThenBurnsInFull) {
    SkydiveManager& m = Race();
    m.Stumble();
    game.SkyDivingFuel = 5;
    m.FuelBoostDeployOnClick();
    float stumbled = 0;
    while (game.SkyDivingStumbleTime > 0) {
        Frame();
        stumbled += kFrame;
        EXPECT_FLOAT_EQ(game.SkyDivingSpeedMod, 0.6f);
        EXPECT_FLOAT_EQ(game.SkydivingRocketTime, 3.0f) << "the rocket ran down during the stumble";
    }
    EXPECT_NEAR(stumbled, 1.5f, 2 * kFrame);
    float burned = 0;
    while (game.SkydivingRocketTime > 0) {
        Frame();
        burned += kFrame;
        EXPECT_FLOAT_EQ(game.SkyDivingSpeedMod, 1.5f);
    }
    EXPECT_NEAR(burned, 3.0f, 2 * kFrame);
}

// Where the diver stands on the screen, from the left (0) to the right (1).
float ScreenX(const SkydiveManager& m) {
    const eng::Camera& camera = *m.mainCam;
    return camera.WorldToScreenPoint(m.playerHolder->Position()).x /
           static_cast<float>(camera.TargetSize().x);
}

TEST_F(RaceFixture, SwipesRightEndAtTheRightEdgeAndNotInAStumble) {
    SkydiveManager& m = Race();
    m.IsThreeLaneSetup = true;
    Press("right");
    Press("right"); // the second is held at the edge
    Run(1.0f);
    EXPECT_FLOAT_EQ(m.targetPosition.x, -0.45f);
    EXPECT_FLOAT_EQ(m.CurrentPlayerPos().x, -0.45f);
    EXPECT_GT(ScreenX(m), 0.6f) << "a swipe right must move the diver right on the screen";
    Press("left");
    EXPECT_FLOAT_EQ(m.targetPosition.x, 0.0f);
    m.Stumble();
    Press("left");
    EXPECT_FLOAT_EQ(m.targetPosition.x, 0.0f) << "a swipe counted during a stumble";
}

TEST_F(RaceFixture, StickPushedRightOrRightKeyHeldMovesTheDiverRight) {
    SkydiveManager& m = Race();
    engine->GetInput().OnKey("right", true);
    Run(1.0f);
    EXPECT_FLOAT_EQ(m.targetPosition.x, -0.45f);
    EXPECT_GT(ScreenX(m), 0.6f);
    EXPECT_GT(m.joystick->knob->GetComponent<eng::ui::RectTransform>()->anchoredPosition.x, 0.0f)
        << "the knob shows the push";
    engine->GetInput().OnKey("right", false);
    engine->GetInput().OnKey("a", true);
    Run(1.5f);
    EXPECT_LT(ScreenX(m), 0.4f) << "the left key steers left";
}

TEST_F(RaceFixture, OfflineLagFreezesAndJumpsButNeverLosesTime) {
    int frozen = 0, stepsBackSeen = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        online = true;
        SkydiveManager& m = Race(seed);
        const float before = game.SkydivingFinishTime;
        int stepsBack = 0;
        float elapsed = 0;
        for (int i = 0; i < 84; ++i) {
            online = i >= 54; // 1.8 seconds offline: at most two failed checks, not the third
            Frame();
            elapsed += kFrame;
            stepsBack += m.deltaTime == -0.2f ? 1 : 0;
            frozen += m.deltaTime == 0.0f ? 1 : 0;
        }
        // Online again for a second: a check has succeeded and the bank is paid out.
        ASSERT_FALSE(Exited());
        EXPECT_FLOAT_EQ(m.cachedDeltaTime, 0.0f);
        EXPECT_NEAR(game.SkydivingFinishTime - before, elapsed - 0.2f * static_cast<float>(stepsBack), 2e-3f)
            << "seed " << seed;
        stepsBackSeen += stepsBack;
    }
    EXPECT_GT(frozen, 100) << "offline frames mostly freeze";
    EXPECT_GT(stepsBackSeen, 0);
}

TEST_F(RaceFixture, ThreeFailedChecksAbandonTheRace) {
    Race();
    online = false;
    Run(3.5f);
    EXPECT_TRUE(Exited());
    EXPECT_TRUE(game.DidFailSkyDiving);
    EXPECT_FALSE(game.IsInSkyDiving);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], SkydiveManager::ConnectionLostText);
}

TEST_F(RaceFixture, OnlyAFocusRegainedAfterALossAbandons) {
    Race();
    engine->ReportFocus(true); // the window's first report
    Frame();
    EXPECT_FALSE(Exited());
    engine->ReportFocus(false);
    Frame();
    EXPECT_FALSE(Exited());
    engine->ReportFocus(true);
    Frame();
    EXPECT_TRUE(Exited());
    EXPECT_TRUE(game.DidFailSkyDiving);
}

TEST_F(RaceFixture, FinishPostsTheTimeAndRanksThePlayer) {
    SkydiveManager& m = Race();
    m.playerHolder->SetLocalPosition({0.0f, 0.0f, 348.0f});
    for (int i = 0; i < 10 && !m.inCutscene; ++i)
        Frame();
    EXPECT_TRUE(m.inCutscene);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_NEAR(submitted[0], game.SkydivingFinishTime, 1e-4f);
    EXPECT_NEAR(m.distanceToFinish, 10.0f, 10.0f * kFrame + 1e-3f) << "the finish is at 350 of 360";
    // Leaving the window and coming back while the others finish keeps the result.
    engine->ReportFocus(false);
    Frame();
    engine->ReportFocus(true);
    Frame();
    EXPECT_FALSE(Exited());
    Run(12.0f);
    EXPECT_TRUE(Exited());
    EXPECT_FALSE(game.DidFailSkyDiving);
    EXPECT_GE(MenuEventComplete::playerFinishPosition, 1);
}

} // namespace
} // namespace fq::divetest
