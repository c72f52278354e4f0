// The character's equipment: the hoverboard's dissolve and effects, the magnet helmet, the
// jetpack, the stun stars and the root-motion switch.

#include "../run_companion_fixture.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "models/characters/clips.h"
#include "player/camera/game_camera.h"
#include "player/equipment/helmet_controller.h"
#include "player/equipment/hoverboard.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/equipment/jetpack_controller.h"
#include "player/equipment/root_motion_controller.h"
#include "player/equipment/stun_stars_controller.h"

#include <gtest/gtest.h>

namespace fq::test {
namespace {

// Puts each piece of equipment on a bare character built by hand, with empty objects as its bones,
// so no built models are needed. The controllers hang an object from its bone, hidden, and then
// show and hide it on call. The hoverboard's dissolve and the animator move on with engine frames,
// while the stun stars are advanced by a direct call with a time step. The board tests use frames
// of a thirtieth of a second, so a dissolve of 2 a second moves by 1/15 each frame.
constexpr float kThirtieth = 1.0f / 30.0f;

// A character with a board of two renderers, deck and fins, and four effects. SetUp is called
// last, after the bone, the camera and the components exist and one frame has run, so a test
// starts with the board hung and invisible.
struct BoardFixture : CompanionFixture {
    eng::Object* character = nullptr;
    eng::Object* bone = nullptr;
    eng::Object* board = nullptr;
    eng::MeshRenderer* deck = nullptr;
    eng::MeshRenderer* fins = nullptr;
    Hoverboard* effects = nullptr;
    HoverboardController* controller = nullptr;

    BoardFixture() {
        character = &scene->CreateObject("Character");
        // The bone sits two levels down, so SetUp must search below the character's direct
        // children to find it.
        bone = &scene->CreateObject(HoverboardController::BoneName, &scene->CreateObject("Root", character));
        board = &scene->CreateObject("Board");
        // No mesh is given, as the dissolve value of the material is what the tests read.
        deck = &board->AddComponent<eng::MeshRenderer>(nullptr);
        fins = &scene->CreateObject("Fins", board).AddComponent<eng::MeshRenderer>(nullptr);
        effects = &board->AddComponent<Hoverboard>();
        for (eng::Ref<eng::Object>* slot : {&effects->boostParticles, &effects->slowParticles,
                                            &effects->nitroParticles, &effects->boostTrail}) {
            eng::Object& effect = scene->CreateObject("Effect", board);
            effect.SetActive(false);
            *slot = &effect;
        }
        controller = &character->AddComponent<HoverboardController>(&world);
        player->GameCameraController = std::make_unique<GameCamera>(world);
        engine.Frame(kThirtieth);
        controller->SetUp(board);
    }
    // Frames at 30 a second until the dissolve ends; how many it took.
    int FramesToFinish() {
        int frames = 1; // the first step runs inside Show or Hide
        // The cap of 100 ends the loop if a dissolve never finishes, and the count then fails the
        // test.
        while (controller->CoroutineActive && frames < 100) {
            engine.Frame(kThirtieth);
            ++frames;
        }
        return frames;
    }
    bool Shown(const eng::Ref<eng::Object>& effect) const { return effect->ActiveSelf(); }
};

TEST(Hoverboard, SetUpHangsTheInvisibleBoardFromTheBoneAndTakesItsEffects) {
    BoardFixture f;
    EXPECT_EQ(f.board->Parent(), f.bone);
    EXPECT_FLOAT_EQ(f.board->LocalPosition().z, -0.09f);
    EXPECT_FLOAT_EQ(f.deck->Material().dissolve, 1.0f);
    EXPECT_FLOAT_EQ(f.fins->Material().dissolve, 1.0f);
    EXPECT_EQ(f.controller->boostTrail.Get(), f.effects->GetBoostTrail());
    EXPECT_FALSE(f.controller->IsShowing());
}

TEST(Hoverboard, AtThirtyFramesADissolveTakesFifteenFramesAndEndsExactly) {
    BoardFixture f;
    f.engine.Frame(kThirtieth);
    f.controller->Show();
    EXPECT_TRUE(f.game.IsOnHoverboard());
    EXPECT_TRUE(f.controller->CoroutineActive);
    // 2 a second over 1/30 of a second is 1/15, so 1 falls to about 0.933 before Show returns.
    EXPECT_NEAR(f.deck->Material().dissolve, 1.0f - 2.0f * kThirtieth, 1e-5f) << "first step inside Show";
    int frames = 1;
    while (f.deck->Material().dissolve > 0.0f && frames < 100) {
        f.engine.Frame(kThirtieth);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    // Compared exactly: fifteen float subtractions of 1/15 may end a little beside 0, so the end
    // value itself must be reached.
    EXPECT_EQ(f.deck->Material().dissolve, 0.0f);
    EXPECT_EQ(f.fins->Material().dissolve, 0.0f);
    EXPECT_TRUE(f.controller->IsShowing());
    f.engine.Frame(kThirtieth);
    EXPECT_FALSE(f.controller->CoroutineActive) << "over on the frame after the end value";

    f.controller->Hide();
    // Fifteen steps of 1/15, the first inside Hide, and one more frame on which the coroutine
    // ends: 16.
    EXPECT_EQ(f.FramesToFinish(), 16);
    EXPECT_EQ(f.deck->Material().dissolve, 1.0f);
    EXPECT_FALSE(f.game.IsOnHoverboard());
}

TEST(Hoverboard, HideDuringAnAppearanceStartsTheDisappearanceFromWhole) {
    BoardFixture f;
    f.engine.Frame(kThirtieth);
    f.controller->Show();
    // Six steps with the one inside Show bring the value to 1 - 6/15 = 0.6. Going on from there
    // Hide would give 0.667; starting from whole it gives 0.067.
    for (int i = 0; i < 5; ++i)
        f.engine.Frame(kThirtieth);
    ASSERT_GT(f.deck->Material().dissolve, 0.5f);
    f.controller->Hide();
    EXPECT_NEAR(f.deck->Material().dissolve, 2.0f * kThirtieth, 1e-5f) << "from 0, not from where it was";
    EXPECT_FALSE(f.controller->IsShowing());
}

TEST(Hoverboard, HideTurnsEveryEffectOffAndGivesTheCameraItsViewBackEvenWhenNotShowing) {
    BoardFixture f;
    // Time is put on both timers so that the zeros after Hide mean something.
    f.game.nitroTimeLeft = 3.0f;
    f.game.boostPadTimeLeft = 2.0f;
    eng::Object& own = f.scene->CreateObject("Sparks", f.character);
    own.SetActive(false);
    // Effects of the character itself go on and off with the boost when they are on this list.
    f.controller->playerBoostParticles.push_back(&own);
    f.controller->EnableBoost();
    f.controller->EnableSlow();
    f.controller->EnableNitro();
    EXPECT_TRUE(f.Shown(f.effects->boostParticles));
    EXPECT_TRUE(f.Shown(f.effects->boostTrail));
    EXPECT_TRUE(own.ActiveSelf());
    EXPECT_FLOAT_EQ(f.player->GameCameraController->additionalFOVMod, HoverboardController::BoostFOV);
    // Show was not called, so Hide can't make its tidying depend on a visible board: effects, the
    // camera's extra view and the timers must be reset regardless.
    f.controller->Hide();
    for (const auto* effect : {&f.effects->boostParticles, &f.effects->slowParticles,
                               &f.effects->nitroParticles, &f.effects->boostTrail})
        EXPECT_FALSE(f.Shown(*effect));
    EXPECT_FALSE(own.ActiveSelf());
    EXPECT_FLOAT_EQ(f.player->GameCameraController->additionalFOVMod, 0.0f);
    EXPECT_FLOAT_EQ(f.game.nitroTimeLeft, 0.0f);
    EXPECT_FLOAT_EQ(f.game.boostPadTimeLeft, 0.0f);
}

TEST(Hoverboard, TheBoardsOwnDissolveCanBeSetSolidForPreviews) {
    BoardFixture f;
    // Goes through the board's own component, without the controller or a frame in between: both
    // renderers change at once.
    f.effects->SetDissolveMaterialSolid();
    EXPECT_FLOAT_EQ(f.deck->Material().dissolve, 0.0f);
    EXPECT_FLOAT_EQ(f.fins->Material().dissolve, 0.0f);
    f.effects->SetDissolveMaterialTransparent();
    EXPECT_FLOAT_EQ(f.fins->Material().dissolve, 1.0f);
}

TEST(Helmet, TheMagnetHelmetTakesThePlaceOfTheHairWhileItLasts) {
    // A character without hair leaves HatHair null, and showing and hiding must work for it too.
    // Each round gets a fresh fixture, so the second begins with no flags from the first.
    for (bool withHair : {true, false}) {
        CompanionFixture f;
        eng::Object& character = f.scene->CreateObject("Character");
        auto& helmets = character.AddComponent<HelmetController>(&f.world);
        eng::Object& head = f.scene->CreateObject("Head", &character);
        eng::Object& helmet = f.scene->CreateObject("Helmet");
        helmets.HelmetBone = &head;
        helmets.helmetScale = eng::Vec3{1.2f};
        eng::Object* hair = withHair ? &f.scene->CreateObject("Hair", &head) : nullptr;
        helmets.HatHair = hair;
        // Set to false so that the true after Setup is seen to come from Setup.
        f.game.CanUseShield = false;
        helmets.Setup(&helmet, &character);
        EXPECT_TRUE(f.game.CanUseShield);
        EXPECT_EQ(helmet.Parent(), &head);
        EXPECT_FLOAT_EQ(helmet.LocalScale().x, 1.2f);
        EXPECT_FALSE(helmet.ActiveSelf());

        helmets.ShowMagnetHelmet();
        EXPECT_TRUE(helmets.IsMagnetActive);
        EXPECT_TRUE(helmet.ActiveSelf());
        if (hair) {
            EXPECT_FALSE(hair->ActiveSelf());
        }
        helmets.HideMagnetHelmet();
        EXPECT_FALSE(helmets.IsMagnetActive);
        EXPECT_FALSE(helmet.ActiveSelf());
        if (hair) {
            EXPECT_TRUE(hair->ActiveSelf());
        }
    }
}

TEST(Jetpack, WithoutItsResourceTheJetpackStaysAbsentAndOnlyTheCapeGoes) {
    CompanionFixture f;
    eng::Object& character = f.scene->CreateObject("Character");
    eng::Object& cape = f.scene->CreateObject("Cape", &character);
    auto& jetpack = character.AddComponent<JetpackController>();
    jetpack.capeObject = &cape;
    f.engine.Frame(CompanionFixture::kStep);
    // Nothing was registered, so Setup leaves the object empty; showing must still set the flag
    // and take the cape off, and hiding must put it back.
    jetpack.Setup();
    EXPECT_FALSE(jetpack.jetpackObject);
    jetpack.ShowJetpack();
    EXPECT_TRUE(jetpack.IsActive);
    EXPECT_FALSE(cape.ActiveSelf());
    jetpack.Jump(); // no flames to fire
    jetpack.HideJetpack();
    EXPECT_TRUE(cape.ActiveSelf());
}

TEST(Jetpack, ShowingTwiceKeepsItOnAndOneHideRestoresTheCape) {
    CompanionFixture f;
    eng::Object& character = f.scene->CreateObject("Character");
    eng::Object& back = f.scene->CreateObject(JetpackController::BoneName, &character);
    eng::Object& cape = f.scene->CreateObject("Cape", &character);
    eng::Object& pack = f.scene->CreateObject("Jetpack");
    auto& jetpack = character.AddComponent<JetpackController>();
    jetpack.capeObject = &cape;
    jetpack.jetpackPosition = {0.0f, 0.1f, -0.2f};
    jetpack.SetupRocket(pack); // hangs any object from the back the same way
    EXPECT_EQ(pack.Parent(), &back);
    EXPECT_FLOAT_EQ(pack.LocalPosition().z, -0.2f);
    EXPECT_FALSE(pack.ActiveSelf());
    jetpack.jetpackObject = &pack;
    jetpack.ShowJetpack();
    // Showing is a state, not a count: after two calls a single hide turns the pack off and
    // returns the cape.
    jetpack.ShowJetpack();
    EXPECT_TRUE(pack.ActiveSelf());
    EXPECT_FALSE(cape.ActiveSelf());
    jetpack.HideJetpack();
    EXPECT_FALSE(pack.ActiveSelf());
    EXPECT_TRUE(cape.ActiveSelf());
    jetpack.Cleanup();
    EXPECT_FALSE(jetpack.jetpackObject);
}

TEST(StunStars, StarsShownForFiveSecondsHideOnTheFifthSecondAndStayLevel) {
    CompanionFixture f;
    eng::Object& character = f.scene->CreateObject("Character");
    eng::Object& head = f.scene->CreateObject(StunStarsController::HeadBoneName, &character);
    eng::Object& prefab = f.scene->CreateObject("Stars");
    auto& stars = character.AddComponent<StunStarsController>();
    stars.stunStarsOffset = {0.0f, 0.3f, 0.0f};
    stars.SetUpStars(&prefab);
    ASSERT_TRUE(stars.stunStarsHolder);
    EXPECT_EQ(stars.stunStarsHolder->Name(), "StunStarsHolder");
    EXPECT_EQ(stars.stunStarsHolder->Parent(), &head);
    ASSERT_TRUE(stars.stunStars);
    EXPECT_FLOAT_EQ(stars.stunStars->LocalPosition().y, 0.3f);
    EXPECT_FALSE(stars.stunStars->ActiveSelf());

    stars.ShowStars(5.0f);
    EXPECT_TRUE(stars.stunStars->ActiveSelf());
    // The holder is a child of the head and would tilt with it, so the update has to turn it level
    // again.
    head.SetLocalEulerAngles({20.0f, 30.0f, 0.0f});
    // Four steps of 1 leave 1 of the 5 seconds; the fifth step reaches the length exactly and must
    // hide the stars, not wait for a sixth.
    for (int second = 1; second <= 4; ++second) {
        stars.UpdateStars(1.0f);
        EXPECT_TRUE(stars.IsActive) << second;
        const eng::Quat level = stars.stunStarsHolder->Rotation();
        // A quaternion and its negative are the same rotation, so w is compared without its sign;
        // 1 means no rotation.
        EXPECT_NEAR(std::abs(level.w), 1.0f, 1e-5f) << "level whatever the head does";
    }
    stars.UpdateStars(1.0f);
    EXPECT_FALSE(stars.IsActive);
    EXPECT_FALSE(stars.stunStars->ActiveSelf());
    EXPECT_FLOAT_EQ(stars.activeLength, 0.0f);
}

TEST(StunStars, WithoutATemplateARingOfStarsStandsInAndCircles) {
    CompanionFixture f;
    eng::Object& character = f.scene->CreateObject("Character");
    f.scene->CreateObject(StunStarsController::HeadBoneName, &character);
    auto& stars = character.AddComponent<StunStarsController>();
    // Null means no template; a ring of five stars is made in its place, hidden at first like a
    // given one.
    stars.SetUpStars(nullptr);
    ASSERT_TRUE(stars.stunStars);
    EXPECT_EQ(stars.stunStars->ChildCount(), 5u);
    EXPECT_FALSE(stars.stunStars->ActiveSelf());
    stars.ShowStars(1.0f);
    const eng::Vec3 before = stars.stunStars->Child(0)->Position();
    stars.UpdateStars(0.1f);
    EXPECT_GT(glm::length(stars.stunStars->Child(0)->Position() - before), 0.01f);
}

TEST(RootMotion, TheRootStaysPutOnlyInTheJumpState) {
    CompanionFixture f;
    eng::Object& character = f.scene->CreateObject("Character");
    eng::Object& root = f.scene->CreateObject(RootMotionController::RootName, &character);
    eng::ClipSet clips;
    // Each clip is moved, not copied, into shared storage, which is how the set holds them.
    for (eng::AnimationClip& clip : characters::CharacterClips())
        clips.clips.push_back(std::make_shared<const eng::AnimationClip>(std::move(clip)));
    auto& animator = character.AddComponent<eng::Animator>(
        std::make_shared<const eng::AnimatorController>(characters::CharacterController()), clips);
    auto& motion = character.AddComponent<RootMotionController>();
    f.engine.Frame(CompanionFixture::kStep);
    EXPECT_TRUE(motion.applyRootMotion);
    animator.SetTrigger("Jump");
    // This frame lets the animator enter the jump before the root is displaced; the next one must
    // then bring the root back to 0.
    f.engine.Frame(CompanionFixture::kStep);
    root.SetLocalPosition({0.0f, 0.4f, 0.2f}); // as if a clip had carried it
    f.engine.Frame(CompanionFixture::kStep);
    EXPECT_EQ(motion.stateInfo, "Jump");
    EXPECT_FALSE(motion.applyRootMotion);
    EXPECT_FLOAT_EQ(root.LocalPosition().y, 0.0f);
    animator.SetTrigger("Run");
    f.engine.Frame(CompanionFixture::kStep);
    EXPECT_TRUE(motion.applyRootMotion);
}

} // namespace
} // namespace fq::test
