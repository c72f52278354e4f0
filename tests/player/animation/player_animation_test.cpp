// The runner's animation calls played on the characters' own controller and clips: each call
// must land the character in the state of the same name, and the rules that hold triggers back.

#include "../run_companion_fixture.h"
#include "engine/animation/animator.h"
#include "models/characters/clips.h"
#include "player/equipment/hoverboard_controller.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace fq::test {
namespace {

using Anim = PlayerAnimation::AnimationState;
using Death = ZRObstacleDefinition::AnimationType;

// Built on the first call and then shared by the animators of all fixtures. It is const, so one
// test cannot change it for another.
std::shared_ptr<const eng::AnimatorController> Controller() {
    static const auto controller =
        std::make_shared<const eng::AnimatorController>(characters::CharacterController());
    return controller;
}

// The clips are moved out of what CharacterClips returns, and this runs twice for each fixture, so
// that call has to deliver a full new set each time.
eng::ClipSet Clips() {
    eng::ClipSet set;
    for (eng::AnimationClip& clip : characters::CharacterClips())
        set.clips.push_back(std::make_shared<const eng::AnimationClip>(std::move(clip)));
    return set;
}

struct AnimationFixture : CompanionFixture {
    eng::Object* character = nullptr;
    eng::Object* board = nullptr;
    eng::Object* glider = nullptr;
    eng::Object* parachute = nullptr;
    eng::Animator* animator = nullptr;
    eng::Animator* boardAnimator = nullptr;

    // The scene objects and their animators must exist before PlayerAnimation is built from them.
    // The board's animator sits on a child of the object passed in, so PlayerAnimation has to find
    // it below the board.
    AnimationFixture() {
        character = &scene->CreateObject("Character");
        animator = &character->AddComponent<eng::Animator>(Controller(), Clips());
        board = &scene->CreateObject("Board");
        // The board's controller is given the characters' table only to watch what it is told.
        boardAnimator =
            &scene->CreateObject("Board Model", board).AddComponent<eng::Animator>(Controller(), Clips());
        glider = &scene->CreateObject("Glider");
        parachute = &scene->CreateObject("Parachute");
        // Both models start hidden, so a model seen active later was shown by the call under test.
        glider->SetActive(false);
        parachute->SetActive(false);
        player->playerAnim =
            std::make_unique<PlayerAnimation>(*player, character, glider, nullptr, board, parachute);
        // After these frames, with no trigger set, the character stands in Idle, which the test of
        // dropped triggers relies on.
        Frames(2);
    }
    // Triggers move the animator only when the engine steps, so a call has to be followed by at
    // least one frame before the state name is read.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.Frame(kStep);
    }
    const std::string& StateName() const { return animator->CurrentStateName(); }
};

// The two expectations are separate: the state the animator is in, and the state PlayerAnimation
// keeps for itself. They often differ, as with a strafe, which plays StrafeLeft while the runner
// still counts as RUNNING.
struct Case {
    const char* name;
    std::function<void(AnimationFixture&)> act;
    std::string characterState;
    Anim state;
};

// GoogleTest prints the parameter with this when a case fails, instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

class PlayerAnimationCalls : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerAnimationCalls, LandInTheNamedStateOfTheCharactersController) {
    // The fixture is built here rather than inherited, so each row of the table starts from a new
    // scene and hands it to its action by reference.
    AnimationFixture f;
    const Case& c = GetParam();
    c.act(f);
    f.Frames();
    EXPECT_EQ(f.StateName(), c.characterState);
    EXPECT_EQ(f.Anim().State(), c.state);
}

// Some rows share a result on purpose: a double jump plays the same Jump, swimming counts as
// HIT_MOVING, and both the banana and the default death end in DeathLargeObstacle. In ChangeLane
// the first argument picks the left side.
const Case kCalls[] = {
    {"Jump", [](AnimationFixture& f) { f.Anim().Jump(false); }, "Jump", Anim::JUMPING},
    {"DoubleJump", [](AnimationFixture& f) { f.Anim().Jump(true); }, "Jump", Anim::JUMPING},
    {"RampJump", [](AnimationFixture& f) { f.Anim().RampJump(); }, "RampJump", Anim::RAMP_JUMP},
    {"Slide", [](AnimationFixture& f) { f.Anim().Slide(); }, "Slide", Anim::SLIDING},
    {"Stumble", [](AnimationFixture& f) { f.Anim().Stumble(); }, "Stumble", Anim::STUMBLE},
    {"HitEnemy", [](AnimationFixture& f) { f.Anim().HitEnemy(); }, "HitEnemy", Anim::HIT_ENEMY},
    {"WallRunLeft", [](AnimationFixture& f) { f.Anim().WallRun(true); }, "WallRunLeft", Anim::WALL_RUNNING},
    {"WallRunRight", [](AnimationFixture& f) { f.Anim().WallRun(false); }, "WallRunRight",
     Anim::WALL_RUNNING},
    {"StrafeOnTheGround", [](AnimationFixture& f) { f.Anim().ChangeLane(true, true); }, "StrafeLeft",
     Anim::RUNNING},
    {"StrafeGliding",
     [](AnimationFixture& f) {
         // The glider power has to be set before the call, since it is what turns the strafe into
         // the glider's version.
         f.game.GliderPower = 1.0f;
         f.Anim().ChangeLane(false, false);
     },
     "GliderStrafeRight", Anim::RUNNING},
    {"StrafeOnTheBoard",
     [](AnimationFixture& f) {
         f.game.SetIsOnHoverboard(true);
         f.Anim().ChangeLane(false, true);
     },
     "Hoverboard_Strafe_Right", Anim::RUNNING},
    {"BoardSlide",
     [](AnimationFixture& f) {
         // On the board the character plays another clip, but the state kept is the same SLIDING
         // as on foot.
         f.game.SetIsOnHoverboard(true);
         f.Anim().Slide();
     },
     "Hoverboard_Slide", Anim::SLIDING},
    {"HoverboardStart", [](AnimationFixture& f) { f.Anim().HoverboardStart(); }, "Hoverboard_Ride",
     Anim::RUNNING},
    {"OpenGlider", [](AnimationFixture& f) { f.Anim().OpenGlider(); }, "GliderOpen", Anim::FLYING},
    {"StopGlide", [](AnimationFixture& f) { f.Anim().StopGlide(); }, "Fall", Anim::FALLING},
    {"Parachute", [](AnimationFixture& f) { f.Anim().OpenParachute(); }, "GliderLoop", Anim::RUNNING},
    {"ParachuteLanding", [](AnimationFixture& f) { f.Anim().CloseParachute(); }, "LandForwardRoll",
     Anim::RUNNING},
    {"BlastDoor", [](AnimationFixture& f) { f.Anim().PlayBlastDoorJump(); }, "BlastDoorJump", Anim::RUNNING},
    {"Helicopter", [](AnimationFixture& f) { f.Anim().ContinueHelicopter(); }, "GliderOpen",
     Anim::HELICOPTER},
    {"Rocket", [](AnimationFixture& f) { f.Anim().StartDeathRocket(); }, "PinataRocketStart",
     Anim::RIDE_DEATH_ROCKET},
    {"GunRun", [](AnimationFixture& f) { f.Anim().SetGunRunActive(true); }, "RunGun", Anim::RUNNING},
    {"DeathMoving", [](AnimationFixture& f) { f.Anim().PlayDeathAnim(Death::HIT_MOVING); },
     "DeathMovingObstacle", Anim::HIT_MOVING},
    {"DeathDuck", [](AnimationFixture& f) { f.Anim().PlayDeathAnim(Death::HIT_DUCK); }, "DeathSlideObstacle",
     Anim::HIT_DUCK},
    {"DeathJump", [](AnimationFixture& f) { f.Anim().PlayDeathAnim(Death::HIT_JUMP); }, "DeathJumpObstacle",
     Anim::HIT_JUMP},
    {"DeathSwim", [](AnimationFixture& f) { f.Anim().PlayDeathAnim(Death::SWIM); }, "Swim", Anim::HIT_MOVING},
    {"DeathBanana", [](AnimationFixture& f) { f.Anim().PlayDeathAnim(Death::HIT_BANANA); },
     "DeathLargeObstacle", Anim::HIT_LARGE},
    {"DeathDefault", [](AnimationFixture& f) { f.Anim().PlayDeathAnim(Death::DEFAULT); },
     "DeathLargeObstacle", Anim::HIT_LARGE},
};

// The case name becomes part of the test name, so names in the table have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(All, PlayerAnimationCalls, ::testing::ValuesIn(kCalls),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlayerAnimation, ABoardJumpPicksOneOfFourTricksOnTheCharacterAndTheBoard) {
    AnimationFixture f;
    f.game.SetIsOnHoverboard(true);
    bool seen[PlayerAnimation::HoverboardJumpVariants] = {};
    // Every trick has to turn up at least once. If the picks are even and independent, 40 jumps
    // miss one of the four about 4 times in 100000 runs.
    for (int i = 0; i < 40; ++i) {
        f.Anim().Jump(false);
        f.Frames();
        const int index = f.Anim().hoverboardJumpIndex;
        // These two checks stop the test before the index is used on the array below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, PlayerAnimation::HoverboardJumpVariants);
        seen[index] = true;
        EXPECT_EQ(f.StateName(), "Hoverboard_Jump" + std::to_string(index));
        // The board gets the same index as the character, so both animators must reach the trick
        // of the same number. The names are built from it, as Hoverboard_Jump2 for 2.
        EXPECT_EQ(f.boardAnimator->GetInteger(PlayerAnimation::HOVERBOARD_JUMP_INDEX), index);
        EXPECT_EQ(f.boardAnimator->CurrentStateName(), "Hoverboard_Jump" + std::to_string(index));
    }
    for (bool s : seen)
        EXPECT_TRUE(s);
}

TEST(PlayerAnimation, RidingTheRocketOrTheHelicopterSilencesAllButTheFlightTriggers) {
    for (PlayerState riding :
         {PlayerState::PinataRocket, PlayerState::Boosting, PlayerState::BoostHelicopterStart}) {
        AnimationFixture f;
        // This call tells PlayerAnimation what the player is riding. From then on the strafe and
        // the jump are dropped, while StopGlide and ContinueHelicopter still get through.
        f.Anim().CheckRightAnimationPlaying(true, riding);
        f.Anim().ChangeLane(true, true);
        f.Anim().Jump(false);
        f.Frames();
        EXPECT_EQ(f.StateName(), "Idle") << "strafe and jump dropped";
        f.Anim().StopGlide();
        f.Frames();
        EXPECT_EQ(f.StateName(), "Fall");
        f.Anim().ContinueHelicopter();
        f.Frames();
        EXPECT_EQ(f.StateName(), "GliderOpen");
    }
}

TEST(PlayerAnimation, ASecondWallRunOnTheSameSideDoesNotRestartItsAnimation) {
    AnimationFixture f;
    f.Anim().WallRun(true);
    f.Frames();
    f.animator->SetTrigger("Stumble"); // somewhere else, to see whether the next call fires
    f.Frames();
    f.Anim().WallRun(true);
    f.Frames();
    // Still in Stumble, so the second call for the left side set no trigger: the side of the last
    // wall run is remembered even though another animation has played since.
    EXPECT_EQ(f.StateName(), "Stumble");
    f.Anim().WallRun(false);
    f.Frames();
    EXPECT_EQ(f.StateName(), "WallRunRight");
    // False stands for the right side, the one given last.
    EXPECT_FALSE(f.Anim().lastWallRunDirection);
}

TEST(PlayerAnimation, AFallPlaysOnlyFromARunWellAboveTheGround) {
    struct FallCase {
        Anim from;
        float distance;
        bool dead;
        bool falls;
    };
    // Only running and stumbling can turn into a fall. A drop of 0.5 is enough and 0.3 is not;
    // being dead prevents it, and sliding, jumping or wall running do so at the distances tried,
    // up to 2.0.
    for (const FallCase c :
         {FallCase{Anim::RUNNING, 0.5f, false, true}, FallCase{Anim::STUMBLE, 0.5f, false, true},
          FallCase{Anim::RUNNING, 0.3f, false, false}, FallCase{Anim::RUNNING, 0.5f, true, false},
          FallCase{Anim::SLIDING, 0.5f, false, false}, FallCase{Anim::JUMPING, 2.0f, false, false},
          FallCase{Anim::WALL_RUNNING, 2.0f, false, false}}) {
        AnimationFixture f;
        // This sets only the state PlayerAnimation keeps; the animator stays where it was. A Fall
        // seen below therefore comes from JumpDrop.
        f.Anim().SetState(c.from);
        f.Anim().JumpDrop(0.0f, c.dead, c.distance);
        f.Frames();
        EXPECT_EQ(f.StateName() == "Fall", c.falls) << static_cast<int>(c.from) << " at " << c.distance;
        EXPECT_EQ(f.Anim().State() == Anim::FALLING, c.falls);
    }
}

TEST(PlayerAnimation, LandingRunsAgainExceptFromASlideAndNotOnceDead) {
    AnimationFixture f;
    f.Anim().RampJump();
    f.Frames();
    f.Anim().JumpLand();
    f.Frames();
    EXPECT_EQ(f.StateName(), "Run");
    EXPECT_EQ(f.Anim().State(), Anim::RUNNING);

    f.Anim().Slide();
    f.Frames();
    // Landing must not cut a slide short, so neither the animation nor the kept state goes back to
    // running.
    f.Anim().JumpLand();
    f.Frames();
    EXPECT_EQ(f.StateName(), "Slide");
    EXPECT_EQ(f.Anim().State(), Anim::SLIDING);

    // Set before the stumble, which still plays for a dead player and serves as a marker: the run
    // asked for afterwards is dropped, so the stumble stays.
    f.player->currentPlayerState = PlayerState::Dead;
    f.Anim().Stumble();
    f.Frames();
    f.Anim().PlayRun(true);
    f.Frames();
    EXPECT_EQ(f.StateName(), "Stumble");
    EXPECT_EQ(f.Anim().State(), Anim::STUMBLE);
}

TEST(PlayerAnimation, TheGliderAndParachuteModelsFollowTheirCalls) {
    AnimationFixture f;
    f.Anim().OpenGlider();
    // No frame is run in this test, so the models have to be switched inside the calls themselves.
    EXPECT_TRUE(f.glider->ActiveSelf());
    f.Anim().StopGlide();
    EXPECT_FALSE(f.glider->ActiveSelf());
    f.Anim().OpenParachute();
    EXPECT_TRUE(f.parachute->ActiveSelf());
    f.Anim().CloseParachute();
    EXPECT_FALSE(f.parachute->ActiveSelf());
}

TEST(PlayerAnimation, StartingTheBoardRideShowsTheBoardOnce) {
    AnimationFixture f;
    // Added after PlayerAnimation was built, so HoverboardStart cannot depend on a board
    // controller that was there at construction. The frame below lets the new component start
    // first.
    auto& board = f.character->AddComponent<HoverboardController>(&f.world);
    f.Frames();
    f.Anim().HoverboardStart();
    // Both checks come before the next frame: the board is shown and the game flag set within the
    // call. Only the ride animation needs a frame to be reached.
    EXPECT_TRUE(board.IsShowing());
    EXPECT_TRUE(f.game.IsOnHoverboard());
    f.Frames();
    EXPECT_TRUE(f.Anim().IsInState(PlayerAnimation::HOVERBOARD_RIDE));
}

} // namespace
} // namespace fq::test
