#include "engine/animation/animator_state_machine.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace eng {
namespace {

std::shared_ptr<const AnimationClip> Clip(std::string name, float length,
                                          std::vector<ClipEvent> events = {}) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->events = std::move(events);
    return c;
}

// A small runner: Run loops; Jump plays once and returns to Run at its end; Slide on a
// trigger; Ride from any state; Gun while a bool holds; a jump variant picked by an int.
std::shared_ptr<AnimatorController> RunnerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Runner";
    c->parameters = {{"Jump", ParameterType::Trigger},  {"Slide", ParameterType::Trigger},
                     {"Ride", ParameterType::Trigger},  {"HasGun", ParameterType::Bool},
                     {"JumpIndex", ParameterType::Int}, {"Speed", ParameterType::Float, 1.0f}};
    c->states = {{"Run", "run", 1.0f, true},       {"Jump", "jump", 1.0f, false},
                 {"Slide", "slide", 1.0f, false},  {"Ride", "ride", 1.0f, true},
                 {"GunRun", "gunrun", 1.0f, true}, {"Jump2", "jump", 1.0f, false},
                 {"Sprint", "run", 2.0f, true}};
    c->defaultState = "Run";
    using C = AnimatorCondition;
    c->transitions = {
        {kAnyState, "Ride", {C{"Ride"}}, {}, 0.2f, 0.0f, false},
        {kAnyState, "Jump2", {C{"Jump"}, C{"JumpIndex", ConditionMode::Equals, 2}}, {}, 0.0f},
        {kAnyState, "Jump", {C{"Jump"}}, {}, 0.1f},
        {"Run", "Slide", {C{"Slide"}}, {}, 0.0f},
        {"Run", "GunRun", {C{"HasGun", ConditionMode::If}}, {}, 0.0f},
        {"GunRun", "Run", {C{"HasGun", ConditionMode::IfNot}}, {}, 0.0f},
        {"Run", "Sprint", {C{"Speed", ConditionMode::Greater, 1.5f}}, {}, 0.0f},
        {"Jump", "Run", {}, 1.0f, 0.0f},
        {"Ride", "Run", {}, 0.5f, 0.0f},
    };
    return c;
}

ClipSet RunnerClips() {
    ClipSet s;
    s.clips = {Clip("run", 1.0f, {{0.25f, "StepL"}, {0.75f, "StepR"}}), Clip("jump", 0.5f, {{0.5f, "Land"}}),
               Clip("slide", 0.8f), Clip("ride", 2.0f), Clip("gunrun", 1.0f)};
    return s;
}

struct Machine {
    AnimatorStateMachine m{RunnerController(), RunnerClips()};
    std::vector<std::string> events;
    void Step(float seconds) {
        std::vector<RaisedClipEvent> raised;
        m.Update(seconds, raised);
        for (const auto& r : raised)
            events.push_back(r.event->name);
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

TEST(AnimatorStateMachine, TriggerIsTakenOnTheNextUpdateOnceAndConsumed) {
    Machine a;
    EXPECT_TRUE(a.m.IsInState("Run"));
    a.m.SetTrigger("Jump");
    // Setting a parameter changes nothing until the update.
    EXPECT_TRUE(a.m.IsInState("Run"));
    EXPECT_TRUE(a.m.GetTrigger("Jump"));
    a.Step(0.01f);
    // From the update that takes it, the destination is the current state, mid-blend.
    EXPECT_TRUE(a.m.IsInState("Jump"));
    EXPECT_TRUE(a.m.IsInTransition());
    EXPECT_FALSE(a.m.GetTrigger("Jump"));
    a.Step(0.2f);
    EXPECT_FALSE(a.m.IsInTransition());
    EXPECT_TRUE(a.m.IsInState("Jump")); // consumed: no second jump
    // Exit time 1 of a once state: back to Run at its end.
    a.Step(0.35f);
    EXPECT_TRUE(a.m.IsInState("Run"));
}

TEST(AnimatorStateMachine, UnusedTriggerWaitsUntilReset) {
    Machine a;
    a.m.SetTrigger("Ride");
    a.Step(0.01f);
    ASSERT_TRUE(a.m.IsInState("Ride"));
    // Slide has no transition from Ride: it stays set and fires once back in Run...
    a.m.SetTrigger("Slide");
    a.Step(0.1f);
    EXPECT_TRUE(a.m.IsInState("Ride"));
    EXPECT_TRUE(a.m.GetTrigger("Slide"));
    // ...unless reset first.
    a.m.ResetTrigger("Slide");
    a.Step(1.0f); // exit time 0.5 of Ride's 2 s clip
    EXPECT_TRUE(a.m.IsInState("Run"));
    a.Step(0.1f);
    EXPECT_TRUE(a.m.IsInState("Run"));
}

TEST(AnimatorStateMachine, AnyStateTransitionsAndTheirSelfRule) {
    Machine a;
    a.m.SetTrigger("Ride");
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("Ride"));
    const float before = a.m.NormalizedTime();
    // Ride does not go to itself: the trigger stays pending, the state is not restarted.
    a.m.SetTrigger("Ride");
    a.Step(0.1f);
    EXPECT_TRUE(a.m.IsInState("Ride"));
    EXPECT_GT(a.m.NormalizedTime(), before);
    EXPECT_TRUE(a.m.GetTrigger("Ride"));
    // Jump may restart itself from any state (a double jump).
    a.m.ResetTrigger("Ride");
    a.m.SetTrigger("Jump");
    a.Step(0.01f);
    ASSERT_TRUE(a.m.IsInState("Jump"));
    a.Step(0.2f);
    a.m.SetTrigger("Jump");
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("Jump"));
    EXPECT_LT(a.m.NormalizedTime(), 0.1f);
}

TEST(AnimatorStateMachine, BoolIntAndFloatConditions) {
    Machine a;
    a.m.SetBool("HasGun", true);
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("GunRun"));
    EXPECT_TRUE(a.m.GetBool("HasGun"));
    a.m.SetBool("HasGun", false);
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("Run"));

    // The int picks the variant; the earlier any-state row wins when both hold.
    a.m.SetInteger("JumpIndex", 2);
    EXPECT_EQ(a.m.GetInteger("JumpIndex"), 2);
    a.m.SetTrigger("Jump");
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("Jump2"));
    a.Step(1.0f); // Jump2 has no way back: once clip held at its end
    a.m.SetInteger("JumpIndex", 1);
    a.m.SetTrigger("Jump");
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("Jump"));
    a.Step(1.0f);
    ASSERT_TRUE(a.m.IsInState("Run"));

    a.m.SetFloat("Speed", 1.6f);
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("Sprint"));
    EXPECT_FLOAT_EQ(a.m.GetFloat("Speed"), 1.6f);
}

TEST(AnimatorStateMachine, UnknownOrMistypedParametersAreIgnoredWithOneWarning) {
    std::vector<std::string> warnings;
    Subscription sub = Log::Written().Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Warning)
            warnings.push_back(m.text);
    });
    Machine a;
    a.m.SetTrigger("Board_Jump");
    a.m.SetTrigger("Board_Jump");
    a.m.SetInteger("HasGun", 3);
    a.Step(0.01f);
    EXPECT_TRUE(a.m.IsInState("Run"));
    EXPECT_FALSE(a.m.GetBool("HasGun"));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(AnimatorStateMachine, ExitTimeOfALoopingStateIsMetOnEveryPass) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", ParameterType::Bool}};
    c->states = {{"Idle", "idle", 1.0f, true}, {"Wave", "idle", 1.0f, true}};
    c->transitions = {{"Idle", "Wave", {AnimatorCondition{"Go"}}, 0.9f, 0.0f}};
    ClipSet clips;
    clips.clips = {Clip("idle", 1.0f)};
    AnimatorStateMachine m(c, clips);
    std::vector<RaisedClipEvent> ev;
    m.SetBool("Go", true);
    m.Update(0.5f, ev); // 0.5: exit time not reached
    EXPECT_TRUE(m.IsInState("Idle"));
    m.SetBool("Go", false);
    m.Update(0.5f, ev); // crosses 0.9 with the condition false
    m.SetBool("Go", true);
    m.Update(0.5f, ev); // 1.5: waits for the next pass
    EXPECT_TRUE(m.IsInState("Idle"));
    m.Update(0.5f, ev); // crosses 1.9
    EXPECT_TRUE(m.IsInState("Wave"));
}

TEST(AnimatorStateMachine, CrossFadeWeightsMidBlend) {
    Machine a;
    a.Step(0.3f);
    a.m.SetTrigger("Ride"); // 0.2 s blend
    a.Step(0.0f);
    ASSERT_TRUE(a.m.IsInTransition());
    a.Step(0.05f);
    const ClipMixer& mix = a.m.Mixer();
    ASSERT_EQ(mix.Layers().size(), 2u);
    EXPECT_NEAR(mix.Weight(0), 0.75f, 1e-5f); // Run fading out
    EXPECT_NEAR(mix.Weight(1), 0.25f, 1e-5f); // Ride fading in
    EXPECT_NEAR(a.m.TransitionProgress(), 0.25f, 1e-5f);
    // Interrupted mid-blend: the 75/25 blend fades out as a whole under the new state.
    a.m.SetTrigger("Jump"); // 0.1 s
    a.Step(0.0f);
    a.Step(0.05f);
    ASSERT_EQ(mix.Layers().size(), 3u);
    EXPECT_NEAR(mix.Weight(0), 0.375f, 1e-5f);
    EXPECT_NEAR(mix.Weight(1), 0.125f, 1e-5f);
    EXPECT_NEAR(mix.Weight(2), 0.5f, 1e-5f);
    a.Step(0.06f);
    EXPECT_EQ(mix.Layers().size(), 1u);
    EXPECT_FLOAT_EQ(mix.Weight(0), 1.0f);
}

TEST(AnimatorStateMachine, ClipEventsRaisedOncePerPassEvenAcrossLongFrames) {
    Machine a;
    a.Step(0.2f);
    EXPECT_EQ(a.Count("StepL"), 0);
    a.Step(0.1f); // passes 0.25
    EXPECT_EQ(a.Count("StepL"), 1);
    a.Step(0.0f);
    a.Step(0.001f);
    EXPECT_EQ(a.Count("StepL"), 1);
    a.Step(0.6f); // 0.301 -> 0.901: over StepR in one frame
    EXPECT_EQ(a.Count("StepR"), 1);
    a.Step(2.0f); // two more passes in one frame: each raises its events
    EXPECT_EQ(a.Count("StepL"), 3);
    EXPECT_EQ(a.Count("StepR"), 3);

    // An event at the very end of a once clip is raised once as it ends, not again while held.
    a.events.clear();
    a.m.SetTrigger("Jump");
    a.m.SetInteger("JumpIndex", 2); // Jump2: once, no way out
    a.Step(0.0f);
    a.Step(0.3f);
    a.Step(0.3f);
    a.Step(0.3f);
    EXPECT_EQ(a.Count("Land"), 1);
}

TEST(AnimatorStateMachine, OverridesSwapClipsByNameAndKeepTime) {
    Machine a;
    a.Step(0.4f);
    auto overrides = std::make_shared<ClipOverrides>();
    overrides->name = "Tall";
    overrides->clips = {{"run", Clip("tall_run", 2.0f)}};
    a.m.SetOverrides(overrides);
    ASSERT_EQ(a.m.Mixer().Target()->clip->name, "tall_run");
    EXPECT_NEAR(a.m.NormalizedTime(), 0.2f, 1e-5f); // 0.4 s of a 2 s clip
    a.m.SetTrigger("Ride");
    a.Step(0.01f);
    EXPECT_EQ(a.m.Mixer().Target()->clip->name, "ride"); // not overridden
    a.m.SetOverrides(nullptr);
    EXPECT_EQ(a.m.Mixer().Layers().front().clip->name, "run");
}

TEST(AnimatorStateMachine, SpeedScalesStatesAndZeroFreezes) {
    Machine a;
    a.m.speed = 0.0f;
    a.Step(1.0f);
    EXPECT_FLOAT_EQ(a.m.NormalizedTime(), 0.0f);
    a.m.speed = 2.0f;
    a.m.SetFloat("Speed", 2.0f);
    a.Step(0.0f);
    ASSERT_TRUE(a.m.IsInState("Sprint")); // state speed 2
    a.Step(0.1f);
    EXPECT_NEAR(a.m.NormalizedTime(), 0.4f, 1e-5f);
}

TEST(AnimatorStateMachine, BrokenTablesAreReportedAndSkipped) {
    std::vector<std::string> errors;
    Subscription sub = Log::Written().Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error)
            errors.push_back(m.text);
    });
    auto c = std::make_shared<AnimatorController>();
    c->name = "Broken";
    c->states = {{"A", "a"}, {"B", "b"}};
    c->defaultState = "Nowhere";
    c->transitions = {
        {"A", "Missing", {}, 0.5f}, {"A", "B", {AnimatorCondition{"Undeclared"}}, {}}, {"A", "B", {}, {}}};
    AnimatorStateMachine m(c, {});
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_TRUE(m.IsInState("A"));
    std::vector<RaisedClipEvent> ev;
    m.Update(5.0f, ev);
    EXPECT_TRUE(m.IsInState("A"));
}

} // namespace
} // namespace eng
