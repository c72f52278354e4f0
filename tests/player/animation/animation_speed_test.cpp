// Registered clips frozen by the pause and slowed by the tutorial, through a real engine.

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "player/animation/animation_speed.h"
#include "player/animation/animation_speed_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <memory>

namespace fq {
namespace {

struct AnimationSpeedTest : ::testing::Test {
    eng::MemoryKeyValueStore store;
    // The controller works on this object, and the tests steer it by changing the fields between
    // frames. It is declared before the engine so that it outlives the components that use it.
    GameData game;
    eng::Engine engine;
    eng::Scene* scene = nullptr;

    void SetUp() override {
        SaveData::Init(store);
        // The save data is static and shared by all tests, so it is cleared before and after each
        // one. Otherwise the completed tutorial set by one test would carry over and switch off
        // the slowdown in the next.
        SaveData::ResetWFSaveClasses();
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        scene->CreateObject("AnimationSpeedController").AddComponent<AnimationSpeedController>(game);
    }
    void TearDown() override { SaveData::ResetWFSaveClasses(); }

    // An object whose clip player has one state per speed, with an AnimationSpeed on it.
    eng::ClipPlayer& Clips(std::initializer_list<float> speeds) {
        eng::Object& object = scene->CreateObject("Prop");
        auto& player = object.AddComponent<eng::ClipPlayer>();
        int i = 0;
        for (float speed : speeds) {
            auto clip = std::make_shared<eng::AnimationClip>();
            clip->name = "clip" + std::to_string(i++);
            clip->length = 1.0f;
            // States are numbered in the order the speeds are given, so Speed(player, 1) reads the
            // second one.
            player.AddClip(clip).speed = speed;
        }
        object.AddComponent<AnimationSpeed>();
        return player;
    }
    static float Speed(eng::ClipPlayer& player, size_t state = 0) { return player.State(state)->speed; }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 60.0f);
    }
};

TEST_F(AnimationSpeedTest, DuringTheTutorialAClipLearnsItsSpeedAndPlaysAtTheFactor) {
    eng::ClipPlayer& clips = Clips({2.0f, 0.5f});
    Frame(); // registers and learns
    auto* speed = clips.GetObject().GetComponent<AnimationSpeed>();
    ASSERT_EQ(speed->Records().size(), 2u);
    EXPECT_EQ(speed->Records()[1].state, 1u);
    EXPECT_FLOAT_EQ(speed->Records()[0].prevSpeed, 2.0f);

    // Each result is the learned speed times the factor, not the last speed times the factor. That
    // is why 2.0 comes back after the step at 0, and then gives 0.5 at a factor of 0.25.
    const struct {
        float factor, first, second;
    } kSteps[] = {{0.5f, 1.0f, 0.25f}, {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.5f}, {0.25f, 0.5f, 0.125f}};
    for (const auto& step : kSteps) {
        game.TutorialSpeed = step.factor;
        Frame();
        EXPECT_FLOAT_EQ(Speed(clips, 0), step.first) << "factor " << step.factor;
        EXPECT_FLOAT_EQ(Speed(clips, 1), step.second) << "factor " << step.factor;
    }
}

TEST_F(AnimationSpeedTest, AClipThatRegistersDuringASlowdownIsNotStoppedForGood) {
    // The factor is already 0 when the clip registers. Its 2.0 has to be learned before the factor
    // is applied; a learned 0 would give 0 at any later factor. The second frame shows that it is
    // not learned again from the stopped clip.
    game.TutorialSpeed = 0.0f;
    eng::ClipPlayer& stopped = Clips({2.0f});
    Frame(2);
    EXPECT_FLOAT_EQ(Speed(stopped), 0.0f);
    game.TutorialSpeed = 0.5f;
    eng::ClipPlayer& slowed = Clips({3.0f});
    Frame();
    EXPECT_FLOAT_EQ(Speed(stopped), 1.0f);
    EXPECT_FLOAT_EQ(Speed(slowed), 1.5f);
    game.TutorialSpeed = 1.0f;
    Frame();
    EXPECT_FLOAT_EQ(Speed(stopped), 2.0f);
    EXPECT_FLOAT_EQ(Speed(slowed), 3.0f);

    // Pausing in the very frame a clip registers, during a slowdown, keeps its speed too.
    game.TutorialSpeed = 0.5f;
    // The clip's first frame is already a paused one, with the factor at 0.5. After the pause, one
    // frame brings back 4.0 and the next applies the factor, which gives 2.0.
    game.GameState = GameState::Pause;
    eng::ClipPlayer& late = Clips({4.0f});
    Frame(2);
    EXPECT_FLOAT_EQ(Speed(late), 0.0f);
    game.GameState = GameState::Playing;
    Frame(2);
    EXPECT_FLOAT_EQ(Speed(late), 2.0f);
}

TEST_F(AnimationSpeedTest, PauseDuringASlowdownResumesTheNormalSpeedThenTheFactorApplies) {
    eng::ClipPlayer& clips = Clips({2.0f});
    Frame();
    game.TutorialSpeed = 0.5f;
    Frame();
    ASSERT_FLOAT_EQ(Speed(clips), 1.0f);

    game.GameState = GameState::Pause;
    Frame(3); // pausing again changes nothing
    EXPECT_FLOAT_EQ(Speed(clips), 0.0f);
    game.GameState = GameState::Playing;
    Frame();
    // The frame that ends the pause restores the learned 2.0, not the slowed 1.0 from before it.
    // The factor takes hold again one frame later.
    EXPECT_FLOAT_EQ(Speed(clips), 2.0f);
    Frame();
    EXPECT_FLOAT_EQ(Speed(clips), 1.0f);
}

TEST_F(AnimationSpeedTest, APauseTwiceOverKeepsTheFirstSpeed) {
    eng::ClipPlayer& clips = Clips({2.0f});
    Frame();
    auto* speed = clips.GetObject().GetComponent<AnimationSpeed>();
    speed->PauseAnimations(1.0f);
    // By now the clip stands at 0. Were the second call to store the current speed, resuming would
    // bring back 0 instead of 2.0.
    speed->PauseAnimations(1.0f);
    EXPECT_FLOAT_EQ(Speed(clips), 0.0f);
    speed->ResumeAnimations();
    EXPECT_FLOAT_EQ(Speed(clips), 2.0f);
}

TEST_F(AnimationSpeedTest, AfterTheTutorialOnlyPauseAndResumeChangeSpeeds) {
    // With the tutorial completed the factor of 0.5 is ignored, so the clip stays at 2.0.
    SaveData::SetCompletedTutorial(true);
    eng::ClipPlayer& clips = Clips({2.0f});
    game.TutorialSpeed = 0.5f;
    Frame(2);
    EXPECT_FLOAT_EQ(Speed(clips), 2.0f);
    game.GameState = GameState::Pause;
    game.TutorialSpeed = 1.0f;
    Frame();
    EXPECT_FLOAT_EQ(Speed(clips), 0.0f);
    // Leaving the pause for Death resumes the clips just as Playing does.
    game.GameState = GameState::Death;
    Frame();
    EXPECT_FLOAT_EQ(Speed(clips), 2.0f);
}

TEST_F(AnimationSpeedTest, AComponentDestroyedWhilePausedIsNotResumed) {
    eng::ClipPlayer& kept = Clips({1.0f});
    eng::ClipPlayer& dropped = Clips({1.0f});
    Frame();
    ASSERT_EQ(AnimationSpeedController::Registered().size(), 2u);
    game.GameState = GameState::Pause;
    Frame();
    // Only the component is destroyed. The object and its clip player remain, so the speed can
    // still be read below, and it stays at 0 because nothing resumes it.
    scene->Destroy(*dropped.GetObject().GetComponent<AnimationSpeed>());
    Frame();
    EXPECT_EQ(AnimationSpeedController::Registered().size(), 1u);
    game.GameState = GameState::Playing;
    Frame();
    EXPECT_FLOAT_EQ(Speed(kept), 1.0f);
    EXPECT_FLOAT_EQ(Speed(dropped), 0.0f);
}

TEST_F(AnimationSpeedTest, TheGlobalFactorSetsRunningClipsAndLeavesStoppedOnes) {
    eng::ClipPlayer& running = Clips({2.0f});
    eng::ClipPlayer& stopped = Clips({0.0f});
    Frame();
    game.UpdateTimeMultiplier = 0.5f;
    Frame();
    // This factor replaces the speed rather than scaling it: a clip at 2.0 goes to 0.5, not 1.0. A
    // clip at 0 is left alone, or it would start to play.
    EXPECT_FLOAT_EQ(Speed(running), 0.5f);
    EXPECT_FLOAT_EQ(Speed(stopped), 0.0f);
}

TEST_F(AnimationSpeedTest, TheRegistryOutlivesNoComponent) {
    Clips({1.0f});
    Frame();
    EXPECT_EQ(AnimationSpeedController::Registered().size(), 1u);
    // No frame follows, so components have to leave the static registry as they are destroyed. An
    // entry left behind would point at a dead component in the next test.
    scene->Clear();
    EXPECT_TRUE(AnimationSpeedController::Registered().empty());
}

} // namespace
} // namespace fq
