// The runner's movement stepped against real ground boxes: the lean between lanes, the jump arc
// and its landing, ramps, the slide, the super boost's lift and the rocket.

#include "../run_companion_fixture.h"

#include <gtest/gtest.h>

namespace fq::test {
namespace {

using State = PlayerState;

TEST(PlayerMovementLean, TargetIsClampedToTheOuterLanesOrTheWallRunReach) {
    struct Case {
        float target;
        bool wallRunning;
        float expected;
    };
    // The tilt may reach 1.5 either side of the middle, or 2.0 if the runner was on a wall in the
    // last frame: a target of 3.0 becomes 1.5 or 2.0, and 1.0 passes unchanged.
    for (const Case c : {Case{3.0f, false, 1.5f}, Case{-3.0f, false, -1.5f}, Case{3.0f, true, 2.0f},
                         Case{-2.5f, true, -2.0f}, Case{1.0f, false, 1.0f}}) {
        CompanionFixture f;
        f.player->lastFrameWallRunning = c.wallRunning;
        f.Movement().targetTilt = c.target;
        // Enough steps for the lean to arrive, so that currentTilt can be compared with the limit
        // as well. targetTilt itself is cut back, not just the lean that follows it.
        for (int i = 0; i < 120; ++i)
            f.Step();
        EXPECT_FLOAT_EQ(f.Movement().targetTilt, c.expected) << c.target;
        EXPECT_FLOAT_EQ(f.Movement().currentTilt, c.expected) << c.target;
    }
}

TEST(PlayerMovementLean, MovesAtThirtyTimesTheRunSpeedAndPlacesTheRunnerAlongItsRight) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    f.game.PlayerRunSpeed = 0.5f; // 15 units a second: one lane in 0.1 s
    f.player->ShouldCheckSides = true;
    f.Movement().targetTilt = 1.5f;
    f.Step(0.0f, 0.05f);
    EXPECT_FLOAT_EQ(f.Movement().currentTilt, 0.75f);
    EXPECT_FLOAT_EQ(f.player->Position.x, 0.75f);
    EXPECT_TRUE(f.player->ShouldCheckSides) << "still travelling";
    // In 0.2 s the lean could cover 3 units with 0.75 left to go; it has to stop on the target.
    f.Step(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(f.Movement().currentTilt, 1.5f) << "never overshoots";
    f.Step();
    EXPECT_FALSE(f.player->ShouldCheckSides) << "cleared once the lean has arrived";
    EXPECT_FLOAT_EQ(f.player->Position.x, 1.5f);
}

// Where a shot or the blast door's jump starts: the runner's place once its lean is done.
TEST(PlayerMovementLean, PostTiltPositionAddsTheSignedLeanStillToTravel) {
    struct Case {
        float current, target, offset;
    };
    for (const Case c : {Case{1.5f, 0.0f, -1.5f}, Case{-1.5f, 0.0f, 1.5f}, Case{0.0f, 1.5f, 1.5f},
                         Case{0.0f, -1.5f, -1.5f}, Case{-1.5f, 1.5f, 3.0f}, Case{0.5f, 0.5f, 0.0f}}) {
        CompanionFixture f;
        // PostTiltPosition adds target - current to the runner's position, so x has to start at
        // the current lean: from -1.5 with a target of 1.5 the offset is 3.0 and x ends at 1.5.
        // Height and z pass through.
        f.player->Position = {c.current, 0.3f, 10.0f};
        f.Movement().currentTilt = c.current;
        f.Movement().targetTilt = c.target;
        const eng::Vec3 after = f.Movement().PostTiltPosition();
        EXPECT_FLOAT_EQ(f.Movement().postTiltDifference, c.offset) << c.current << " to " << c.target;
        EXPECT_FLOAT_EQ(after.x, c.target) << "lands in the target lane";
        EXPECT_FLOAT_EQ(after.y, 0.3f);
        EXPECT_FLOAT_EQ(after.z, 10.0f);
        EXPECT_TRUE(std::abs(after.x) <= 1.5f) << "never off the track";
    }
}

TEST(PlayerMovementLean, InstantSetLeanSetsTheTargetAndAnswersTheOffsetStillToTravel) {
    CompanionFixture f;
    f.Movement().currentTilt = 1.5f;
    // No step runs in between: the answer is the new target less the present lean, -1.5 - 1.5 =
    // -3.0, so a caller knows the new lane before the runner has moved.
    const eng::Vec3 offset = f.Movement().InstantSetLean(-1.5f);
    EXPECT_FLOAT_EQ(f.Movement().targetTilt, -1.5f);
    EXPECT_FLOAT_EQ(offset.x, -3.0f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
}

TEST(PlayerMovementJump, ANormalJumpPeaksAboutOneUnitUpAndLandsBackOnTheGround) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    f.Step();
    ASSERT_NEAR(f.Movement().playerJumpHeight, 0.0f, 1e-5f);
    f.Movement().playerJumpVelocity = 3.84f; // the runner's normal jump
    float apex = 0.0f;
    int steps = 0;
    // The landing sets the velocity to exactly zero, which ends the loop; the limit of 600 steps
    // stops a jump that never lands. Steps are counted because the length of the jump is checked
    // below.
    do {
        f.Step();
        apex = std::max(apex, f.Movement().playerJumpHeight);
        ASSERT_GE(f.player->Position.y, -1e-5f) << "never sinks into the ground";
    } while (++steps < 600 && f.Movement().playerJumpVelocity != 0.0f);
    // v^2 / 2g, plus the half step the height takes before gravity each sub-step.
    EXPECT_NEAR(apex, 3.84f * 3.84f / (2.0f * PlayerMovement::Gravity), 0.06f);
    EXPECT_NEAR(f.Movement().playerJumpHeight, 0.0f, 1e-5f);
    EXPECT_NEAR(f.player->Position.y, 0.0f, 1e-5f);
    // The time factor speeds the rise and the fall alike: the same apex, sooner.
    EXPECT_NEAR(steps * CompanionFixture::kStep,
                2.0f * 3.84f / (PlayerMovement::Gravity * PlayerMovement::TimeFactor), 0.05f);
}

TEST(PlayerMovementJump, AFallFromAboveIsPulledDownAndStoppedByTheGround) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    // The height and the model are raised together so that they agree when the first step looks
    // for the ground; the distance found is that same 3.0.
    f.Movement().playerJumpHeight = 3.0f;
    f.model->SetPosition({0.0f, 3.0f, 0.0f});
    f.Step();
    EXPECT_LT(f.Movement().playerJumpVelocity, 0.0f) << "gravity acts in the air";
    EXPECT_NEAR(f.Movement().distanceToGround, 3.0f, 1e-4f);
    EXPECT_TRUE(f.player->canJumpLand) << "more than 1 above the ground";
    for (int i = 0; i < 300 && f.Movement().playerJumpVelocity != 0.0f; ++i)
        f.Step();
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, 0.0f);
    EXPECT_NEAR(f.player->Position.y, 0.0f, 1e-5f);
}

TEST(PlayerMovementJump, WithNothingBelowHeightAndSpeedStayAsTheyWere) {
    CompanionFixture f; // no ground at all
    f.Movement().playerJumpHeight = 2.0f;
    f.Movement().playerJumpVelocity = -1.0f;
    f.model->SetPosition({0.0f, 2.0f, 0.0f});
    // When the ray finds no ground, gravity is left out along with the landing, so the runner
    // stays at 2.0 despite a speed of -1.0.
    f.Step();
    EXPECT_FLOAT_EQ(f.Movement().playerJumpHeight, 2.0f);
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, -1.0f);
    EXPECT_FLOAT_EQ(f.player->Position.y, 2.0f);
    EXPECT_EQ(f.Movement().groundRayCast.collider, nullptr);
    EXPECT_FLOAT_EQ(f.Movement().LastGroundDistance(), PlayerMovement::GroundRayLength)
        << "reads as far away";
}

TEST(PlayerMovementJump, AGroundDestroyedSinceTheLastRayIsForgottenAndAnotherIsKept) {
    CompanionFixture f;
    eng::Object& ground = f.Ground(0.0f, -50.0f, 50.0f);
    f.Step();
    ASSERT_EQ(f.Movement().groundRayCast.object, &ground);
    f.Movement().ForgetVanishedGround();
    EXPECT_EQ(f.Movement().groundRayCast.object, &ground) << "still there";

    // A wall run holds the height without casting: the tile under the runner is pooled away.
    f.player->lastFrameWallRunning = true;
    f.scene->Destroy(ground);
    f.engine.Frame(CompanionFixture::kStep);
    f.Step();
    f.Movement().ForgetVanishedGround();
    EXPECT_EQ(f.Movement().groundRayCast.object, nullptr);
    EXPECT_EQ(f.Movement().groundRayCast.collider, nullptr);
    EXPECT_FLOAT_EQ(f.Movement().LastGroundDistance(), PlayerMovement::GroundRayLength);

    // A hit given by hand is the giver's to keep alive.
    eng::Object& other = f.Ground(0.0f, -50.0f, 50.0f);
    f.Movement().groundRayCast.object = &other;
    f.Movement().ForgetVanishedGround();
    EXPECT_EQ(f.Movement().groundRayCast.object, &other);
}

TEST(PlayerMovementJump, TheRocketNeverSinksAndKeepsItsSpeedWhileNotRising) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    f.player->currentPlayerState = State::PinataRocket;
    f.Movement().playerJumpHeight = 4.0f;
    f.Movement().playerJumpVelocity = -2.0f;
    f.model->SetPosition({0.0f, 4.0f, 0.0f});
    // Running over the same ground, the runner would sink from 4.0 and gain speed; in the rocket
    // state thirty steps change neither value.
    for (int i = 0; i < 30; ++i)
        f.Step();
    EXPECT_FLOAT_EQ(f.Movement().playerJumpHeight, 4.0f);
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, -2.0f);
}

TEST(PlayerMovementJump, AWallRunHoldsTheHeightWithoutAGroundRay) {
    CompanionFixture f; // no ground: the ray would find nothing anyway
    f.player->lastFrameWallRunning = true;
    f.Movement().playerJumpHeight = 1.2f;
    f.Movement().playerJumpVelocity = 0.0f;
    f.Step();
    EXPECT_FLOAT_EQ(f.player->Position.y, 1.2f);
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, 0.0f);
}

// A ramp ending at z = 0 over a drop of 3: the runner leaves its end at run speed.
struct RampFixture : CompanionFixture {
    // The box is laid level; it is the tag that makes it a ramp. The lower ground begins where it
    // ends, so a probe that passes z = 0 finds a surface 3 units down.
    explicit RampFixture(const char* tag = "Ramp") {
        Ground(0.0f, -20.0f, 0.0f, tag);
        Ground(-3.0f, 0.0f, 40.0f);
    }
    // Each step puts the runner 0.1 further on, whatever time the step takes. z is a running float
    // sum, so rounding decides whether toZ itself is still stepped.
    void RunTo(float fromZ, float toZ) {
        for (float z = fromZ; z <= toZ; z += 0.1f)
            Step(z);
    }
};

TEST(PlayerMovementRamp, LeavingARampLaunchesOnceAtFiveAndPlaysTheRampJump) {
    RampFixture f;
    f.RunTo(-2.0f, -0.8f);
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, 0.0f) << "no launch while both probes are on the ramp";
    EXPECT_TRUE(f.Movement().wasOnRamp);
    int launches = 0;
    float launchZ = 0.0f;
    for (float z = -0.7f; z <= 3.0f; z += 0.1f) {
        // A launch is a rise of more than 1 in one step, while gravity lowers the speed. A landing
        // also raises it, from a negative value to zero, so the run stops at 3.0, before the
        // probes are back on a surface.
        const float before = f.Movement().playerJumpVelocity;
        f.Step(z);
        if (f.Movement().playerJumpVelocity > before + 1.0f)
            ++launches, launchZ = z;
    }
    EXPECT_EQ(launches, 1);
    EXPECT_LT(launchZ, 0.0f) << "the front probe leaves the ramp first";
    EXPECT_GT(launchZ, -0.6f);
    EXPECT_TRUE(f.Movement().jumped) << "stays set until the probes come back to a surface";
    EXPECT_EQ(f.Anim().State(), PlayerAnimation::AnimationState::RAMP_JUMP);
}

TEST(PlayerMovementRamp, AMegaRampSendsTheRunnerFlyingAtTen) {
    RampFixture f("MegaRamp");
    f.player->currentPlayerState = State::MegaRamp;
    f.RunTo(-2.0f, 0.0f);
    EXPECT_EQ(f.player->currentPlayerState, State::Flying);
    EXPECT_TRUE(f.Movement().jumped);
    EXPECT_GT(f.Movement().playerJumpVelocity, PlayerMovement::RampLaunchVelocity);
}

TEST(PlayerMovementPitch, TheRunnerTakesTheSlopesPitchOnTheGroundAndLevelsOutInFlight) {
    CompanionFixture f;
    eng::Object& hill = f.Ground(0.0f, -20.0f, 20.0f);
    hill.SetRotation(eng::EulerDegrees(-15.0f, 0.0f, 0.0f)); // rising ahead
    // The runner is held at z = 1 while the pitch settles: xRot closes in on the measured angle
    // over many steps, so it is read after 120 of them.
    for (int i = 0; i < 120; ++i)
        f.Step(1.0f);
    // The pitch comes from two ground hits, one ahead and one behind: with the front one higher
    // the angle is negative, which is nose up.
    EXPECT_GT(f.Movement().frontWheelHit.y, f.Movement().backWheelHit.y);
    EXPECT_LT(f.Movement().angleBikeAngle, -5.0f) << "nose up";
    EXPECT_NEAR(f.Movement().xRot, f.Movement().angleBikeAngle, 0.01f);
    const float slope = f.Movement().angleBikeAngle;
    f.player->currentPlayerState = State::Flying;
    for (int i = 0; i < 120; ++i)
        f.Step(1.0f);
    EXPECT_NEAR(f.Movement().xRot, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(f.Movement().angleBikeAngle, slope) << "the slope itself is still measured";
}

TEST(PlayerMovementSlide, ASlideSlamsDownCountsAndRunsOutAfterItsTime) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    f.Step();
    f.Movement().OnSlide(f.Anim());
    // The timer starts at 1 and falls by SlideRate a second, so a slide lasts 1 / SlideRate
    // seconds; the loop below counts that in steps.
    EXPECT_FLOAT_EQ(f.Movement().playerSlide, 1.0f);
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, PlayerMovement::SlideSlam);
    EXPECT_EQ(f.Anim().State(), PlayerAnimation::AnimationState::SLIDING);
    EXPECT_EQ(f.game.TimesSlidThisRun, 1);
    EXPECT_EQ(f.hooks.tasks, std::vector<DailyTaskType>{DailyTaskType::Slide});
    EXPECT_EQ(f.hooks.challenges, std::vector<ChallengeTypes>{ChallengeTypes::SlideTimes});

    f.Movement().OnSlide(f.Anim()); // too early for another
    EXPECT_EQ(f.game.TimesSlidThisRun, 1);

    int steps = 0;
    while (f.Movement().playerSlide > 0.0f && steps < 200) {
        f.Step();
        ++steps;
    }
    EXPECT_NEAR(steps * CompanionFixture::kStep, 1.0f / PlayerMovement::SlideRate, 0.02f);
    EXPECT_FLOAT_EQ(f.Movement().playerSlide, 0.0f);
}

TEST(PlayerMovementSlide, ANewSlideMayStartOnceTheLastIsNearlyOverAndThePipeHoldsTheTimer) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    f.Movement().OnSlide(f.Anim());
    f.player->InPipe = true;
    for (int i = 0; i < 120; ++i)
        f.Step();
    EXPECT_FLOAT_EQ(f.Movement().playerSlide, 1.0f) << "held inside a pipe";
    f.player->InPipe = false;
    // A slide is accepted again from SlideRestart down, before the timer reaches zero. The loop
    // has no step limit and counts on the timer running again once InPipe is off.
    while (f.Movement().playerSlide > PlayerMovement::SlideRestart)
        f.Step();
    f.Movement().OnSlide(f.Anim());
    EXPECT_FLOAT_EQ(f.Movement().playerSlide, 1.0f);
    EXPECT_EQ(f.game.TimesSlidThisRun, 2);
}

TEST(PlayerMovementBoost, TheLiftPausesPullsUpAndThenHangsTheRunnerInTheAir) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    f.Step();
    f.player->currentPlayerState = State::BoostHelicopterStart;
    f.game.HelicopterMod = 0.5f;
    // This step starts the lift: it leaves the starting state at once, so a second step does not
    // start another, and puts HelicopterMod back from 0.5 to 1.
    f.Step();
    EXPECT_EQ(f.player->currentPlayerState, State::Boosting);
    EXPECT_FLOAT_EQ(f.game.HelicopterMod, 1.0f);
    EXPECT_EQ(f.Anim().State(), PlayerAnimation::AnimationState::HELICOPTER_START);

    // The lift's wait runs on engine frames and the height on movement steps, so the two go
    // forward together here.
    auto frame = [&] {
        f.engine.Frame(CompanionFixture::kStep);
        f.Step();
    };
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_FLOAT_EQ(f.Movement().playerJumpHeight, 0.0f) << "still waiting after one second";
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_GT(f.Movement().playerJumpHeight, 0.0f) << "pulled up after 1.2 seconds";
    EXPECT_EQ(f.Anim().State(), PlayerAnimation::AnimationState::HELICOPTER);
    for (int i = 0; i < 300; ++i)
        frame();
    // A modifier of 0 marks the hang: the sixty frames below must not move the height, though
    // there is ground under the runner.
    EXPECT_FLOAT_EQ(f.game.HelicopterMod, 0.0f);
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, 0.0f);
    const float top = f.Movement().playerJumpHeight;
    const float expected = PlayerMovement::HelicopterLiftVelocity * PlayerMovement::HelicopterLiftVelocity /
                           (2.0f * PlayerMovement::Gravity);
    EXPECT_NEAR(top, expected, 0.3f);
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_FLOAT_EQ(f.Movement().playerJumpHeight, top) << "hangs until the boost lets go";
}

TEST(PlayerMovementBoost, TheLiftGivesUpWhenTheRunsMovementIsReplaced) {
    CompanionFixture f;
    f.Ground(0.0f, -50.0f, 50.0f);
    f.player->currentPlayerState = State::BoostHelicopterStart;
    f.Step();
    // The old movement is destroyed here with its lift still waiting. 200 frames are over 3
    // seconds, well past the 1.2 s wait, and no Step is called, so a change in the new movement's
    // speed could come only from the old lift.
    f.player->playerMovement = std::make_unique<PlayerMovement>(*f.player); // a new run
    for (int i = 0; i < 200; ++i)
        f.engine.Frame(CompanionFixture::kStep);
    EXPECT_FLOAT_EQ(f.Movement().playerJumpVelocity, 0.0f);
    EXPECT_FLOAT_EQ(f.game.HelicopterMod, 1.0f) << "the new run is not frozen";
}

TEST(PlayerMovementRocket, CheckDeathRocketStartsTheRideOnlyOnce) {
    CompanionFixture f;
    f.game.ShouldDeathRocket = true;
    PlayerState state = State::Running;
    EXPECT_TRUE(f.Movement().CheckDeathRocket(state, f.Anim()));
    // The state goes in by reference and comes back as PinataRocket, and the request flag is used
    // up, so one request gives one ride.
    EXPECT_EQ(state, State::PinataRocket);
    EXPECT_FALSE(f.game.ShouldDeathRocket);
    EXPECT_EQ(f.Anim().State(), PlayerAnimation::AnimationState::RIDE_DEATH_ROCKET);
    f.game.ShouldDeathRocket = true;
    EXPECT_FALSE(f.Movement().CheckDeathRocket(state, f.Anim()));
    EXPECT_TRUE(f.game.ShouldDeathRocket) << "a ride already under way is left alone";
}

} // namespace
} // namespace fq::test
