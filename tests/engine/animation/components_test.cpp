#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/look_at.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng {
namespace {

// A clip moving `node` along x from 0 to `to` over one second, with an event at its middle.
std::shared_ptr<const AnimationClip> Slide(std::string name, std::string node, float to) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    ClipChannel ch;
    ch.target = std::move(node);
    ch.times = {0.0f, 1.0f};
    ch.values = {Vec4(0.0f), Vec4(to, 0, 0, 0)};
    c->channels = {ch};
    c->events = {{0.5f, "Half"}};
    c->ComputeLength();
    return c;
}

struct ComponentsTest : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    Object* rig = nullptr;
    Object* arm = nullptr;
    void SetUp() override {
        engine.Scenes().Register("main", [](Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        rig = &scene->CreateObject("Rig");
        arm = &scene->CreateObject("Arm", rig);
        arm->SetLocalPosition({0, 5, 0}); // rest pose
    }
};

TEST_F(ComponentsTest, ClipPlayerStatesSpeedsFadesAndOnceClips) {
    ClipSet clips;
    clips.clips = {Slide("Left", "Arm", -1.0f), Slide("Right", "Arm", 1.0f)};
    ClipPlayer& player = rig->AddComponent<ClipPlayer>(clips);
    ASSERT_EQ(player.StateCount(), 2u);
    std::vector<std::string> events;
    Subscription sub = player.ClipEvents().Subscribe(
        [&](const AnimationClip& clip, const ClipEvent& e) { events.push_back(clip.name + ":" + e.name); });
    EXPECT_FALSE(player.Play("Up"));
    rig->SetLocalPosition({0, 0, 7});
    ASSERT_TRUE(player.Play("Right"));
    player.Evaluate(0.5f);
    EXPECT_NEAR(arm->LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rig->LocalPosition().z, 7.0f, 1e-5f); // not animated: left alone
    // Half-way through a fade the two clips' poses mix evenly.
    player.CrossFade("Left", 0.2f);
    player.Evaluate(0.1f); // Right at 0.6, Left at 0.1
    EXPECT_NEAR(arm->LocalPosition().x, 0.5f * 0.6f + 0.5f * -0.1f, 1e-5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Right:Half"}));
    // A paused state stops where it is.
    player.FindState("Left")->speed = 0.0f;
    player.Evaluate(0.2f);
    EXPECT_NEAR(arm->LocalPosition().x, -0.1f, 1e-5f);
    // A once clip stops playing at its end and holds its last pose.
    player.FindState("Left")->speed = 1.0f;
    player.FindState("Left")->loop = false;
    player.Evaluate(2.0f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(arm->LocalPosition().x, -1.0f, 1e-5f);
    EXPECT_GT(player.NormalizedTime("Left"), 1.0f);
}

TEST_F(ComponentsTest, AnimatorBlendsNodesTheOtherClipDoesNotAnimateWithTheRestPose) {
    auto lift = std::make_shared<AnimationClip>();
    lift->name = "lift";
    ClipChannel up;
    up.target = "Arm";
    up.times = {0.0f};
    up.values = {Vec4(0, 0, 0, 0)};
    lift->channels = {up};
    ClipSet clips;
    clips.clips = {Slide("walk", "Rig", 4.0f), lift};
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Lift", ParameterType::Trigger}};
    c->states = {{"Walk", "walk"}, {"Lift", "lift"}};
    c->transitions = {{kAnyState, "Lift", {AnimatorCondition{"Lift"}}, {}, 1.0f}};
    Animator& animator = rig->AddComponent<Animator>(c, clips);
    animator.Evaluate(0.25f);
    EXPECT_NEAR(rig->LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(arm->LocalPosition().y, 5.0f, 1e-5f);
    animator.SetTrigger("Lift");
    animator.Evaluate(0.0f);
    animator.Evaluate(0.25f); // a quarter through a one-second fade
    // Arm: Lift holds it at 0 for a quarter, the rest pose (5) for the rest.
    EXPECT_NEAR(arm->LocalPosition().y, 0.75f * 5.0f, 1e-4f);
    // Rig: Walk (at 0.5 s: 2) for three quarters, its rest pose (x 0) for Lift's quarter.
    EXPECT_NEAR(rig->LocalPosition().x, 0.75f * 2.0f, 1e-4f);
}

TEST_F(ComponentsTest, LookAtTurnsWithinLimitsAndBlends) {
    // Straight ahead and to the side: the turn follows, clamped to the yaw limit.
    EXPECT_NEAR(glm::dot(LimitedLookTurn({1, 0, 1}, 90, 90) * kForward, Normalized(Vec3{1, 0, 1})), 1.0f,
                1e-5f);
    const Vec3 clamped = LimitedLookTurn({1, 0, 0}, 30, 30) * kForward;
    EXPECT_NEAR(std::atan2(clamped.x, clamped.z) * kRadToDeg, 30.0f, 1e-3f);
    const Vec3 up = LimitedLookTurn({0, 1, 1}, 30, 20) * kForward;
    EXPECT_NEAR(std::asin(up.y) * kRadToDeg, 20.0f, 1e-3f);
    EXPECT_EQ(LimitedLookTurn({0, 0, 0}, 30, 30), Quat(1, 0, 0, 0));

    Object& target = scene->CreateObject("Target");
    target.SetPosition(arm->Position() + Vec3{10, 0, 0});
    LookAt& look = arm->AddComponent<LookAt>(LookAtSettings{60.0f, 30.0f, 2.0f});
    look.SetTarget(&target);
    look.Evaluate(0.25f); // weight 0.5: half of the clamped 60 degrees
    Vec3 f = arm->Forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * kRadToDeg, 30.0f, 1e-3f);
    look.Evaluate(1.0f);
    f = arm->Forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * kRadToDeg, 60.0f, 1e-3f); // not compounded frame on frame
    // Without a target it blends back to the node's own rotation.
    look.ClearTarget();
    look.Evaluate(1.0f);
    EXPECT_NEAR(glm::dot(arm->Forward(), kForward), 1.0f, 1e-5f);
}

} // namespace
} // namespace eng
