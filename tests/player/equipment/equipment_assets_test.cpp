// The companions on the models the build makes: the characters' controller read from its file,
// a character animated by it, a hoverboard of the catalogue under its bone and the jetpack with
// its flames.

#include "../run_companion_fixture.h"
#include "engine/animation/animator.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/equipment/jetpack_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace fq::test {
namespace {

// Runs the companions against the models the build wrote, on a character copied out of its file
// into the scene. If that file can't be loaded the character stays null, so the tests assert it
// before use. They then add the animator or equipment controller to the character, run a frame,
// make the runner's calls and step more frames before reading states, dissolve values or flames.
struct ContentFixture : CompanionFixture {
    eng::Object* character = nullptr;

    ContentFixture() : CompanionFixture(FQ_ASSETS_DIR) {
        eng::ModelAsset* asset = engine.Assets().Load({"models/characters/chad.glb", ""});
        if (!asset)
            return;
        character = &engine.Assets().Instantiate(*asset, *scene);
        // The copy is made before the loaded model is handed back; the tests go on using the copy.
        engine.Assets().Release(asset);
    }
};

TEST(CharacterContent, TheRunnersCallsPlayTheBuiltCharactersClips) {
    ContentFixture f;
    ASSERT_NE(f.character, nullptr) << "build the assets first";
    const auto controller = PlayerAnimation::CharacterController(FQ_ASSETS_DIR);
    ASSERT_NE(controller, nullptr);
    // The same pointer twice shows that the controller is kept and shared, not read again.
    EXPECT_EQ(PlayerAnimation::CharacterController(FQ_ASSETS_DIR), controller) << "read once";
    auto& animator = f.character->AddComponent<eng::Animator>(controller);
    // The four null arguments are parts this test has no use for; the clips play on the
    // character's animator.
    f.player->playerAnim =
        std::make_unique<PlayerAnimation>(*f.player, f.character, nullptr, nullptr, nullptr, nullptr);
    f.engine.Frame(CompanionFixture::kStep);
    f.Anim().PlayRun(true);
    // The animator has to run before the new state can be read, so a frame follows each call.
    f.engine.Frame(CompanionFixture::kStep);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    f.Anim().Slide();
    f.engine.Frame(CompanionFixture::kStep);
    EXPECT_TRUE(f.Anim().IsInState(PlayerAnimation::SLIDE));
    EXPECT_EQ(PlayerAnimation::CharacterController("/nonexistent"), nullptr);
}

TEST(CharacterContent, ACatalogueBoardHangsFromTheBoardBoneUntilShown) {
    ContentFixture f;
    ASSERT_NE(f.character, nullptr) << "build the assets first";
    auto& controller = f.character->AddComponent<HoverboardController>(&f.world);
    f.engine.Frame(CompanionFixture::kStep);
    controller.SetUp(3);
    ASSERT_TRUE(controller.hoverboard);
    EXPECT_EQ(controller.hoverboard->Parent(), f.character->FindDeep(HoverboardController::BoneName));
    std::vector<eng::MeshRenderer*> renderers;
    // The renderers are collected once, so the same ones are checked before and after Show: a
    // dissolve of 1 is invisible, 0 is whole.
    controller.hoverboard->GetComponentsInChildren(renderers, true);
    ASSERT_FALSE(renderers.empty());
    for (const eng::MeshRenderer* renderer : renderers)
        EXPECT_FLOAT_EQ(renderer->Material().dissolve, 1.0f);
    controller.Show();
    // Appearing takes many frames; 40 are enough for it to end at 0.
    for (int i = 0; i < 40; ++i)
        f.engine.Frame(CompanionFixture::kStep);
    for (const eng::MeshRenderer* renderer : renderers)
        EXPECT_FLOAT_EQ(renderer->Material().dissolve, 0.0f);
    // The models bring no effects, so the board is given its own, off until switched on.
    for (const auto* effect : {&controller.boostParticles, &controller.slowParticles,
                               &controller.nitroParticles, &controller.boostTrail}) {
        ASSERT_TRUE(*effect);
        EXPECT_FALSE((*effect)->ActiveSelf());
    }
    // Boost lights two effects, its particles and the trail, nitro lights its own, and slow must
    // stay off.
    controller.EnableBoost();
    controller.EnableNitro();
    EXPECT_TRUE(controller.boostParticles->ActiveSelf());
    EXPECT_TRUE(controller.boostTrail->ActiveSelf());
    EXPECT_TRUE(controller.nitroParticles->ActiveSelf());
    EXPECT_FALSE(controller.slowParticles->ActiveSelf());
}

TEST(CharacterContent, TheJetpackHangsFromTheBackAndFiresBothFlamesOnAJump) {
    ContentFixture f;
    ASSERT_NE(f.character, nullptr) << "build the assets first";
    // Must come before Setup: without the registered resource the jetpack stays absent and there
    // would be no flames to check.
    ASSERT_TRUE(JetpackController::RegisterResources(f.engine.Assets()));
    auto& jetpack = f.character->AddComponent<JetpackController>();
    f.engine.Frame(CompanionFixture::kStep);
    jetpack.Setup();
    ASSERT_TRUE(jetpack.jetpackObject);
    EXPECT_EQ(jetpack.jetpackObject->Parent(), f.character->FindDeep(JetpackController::BoneName));
    EXPECT_FALSE(jetpack.jetpackObject->ActiveSelf());
    ASSERT_TRUE(jetpack.leftFlame);
    ASSERT_TRUE(jetpack.rightFlame);
    jetpack.ShowJetpack();
    jetpack.Jump();
    for (int i = 0; i < 3; ++i)
        f.engine.Frame(CompanionFixture::kStep);
    EXPECT_TRUE(jetpack.leftFlame->IsEmitting());
    EXPECT_TRUE(jetpack.rightFlame->IsEmitting());
    jetpack.Cleanup();
    f.engine.Frame(CompanionFixture::kStep);
    EXPECT_FALSE(jetpack.jetpackObject);
}

} // namespace
} // namespace fq::test
