// The controllers that play the character clips: the run's and the dive's.
#include "clips.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace characters {

namespace {

using eng::AnimatorCondition;
using eng::AnimatorTransition;
using eng::ConditionMode;

AnimatorCondition Trigger(const char* name) {
    return {name, ConditionMode::If, 0.0f};
}

const char* const kRunnerTriggers[] = {"Run",
                                       "Jump",
                                       "Slide",
                                       "Fall",
                                       "StrafeLeft",
                                       "StrafeRight",
                                       "RampJump",
                                       "HitEnemy",
                                       "Stumble",
                                       "WallRunLeft",
                                       "WallRunRight",
                                       "Hoverboard_Ride",
                                       "Hoverboard_Strafe_Left",
                                       "Hoverboard_Strafe_Right",
                                       "Hoverboard_Jump",
                                       "Hoverboard_Slide",
                                       "GliderOpen",
                                       "GliderLoop",
                                       "GliderStrafeLeft",
                                       "GliderStrafeRight",
                                       "JetpackStart",
                                       "JetpackEnd",
                                       "LandForwardRoll",
                                       "BlastDoorJump",
                                       "PinataRocketStart",
                                       "DeathMovingObstacle",
                                       "DeathSlideObstacle",
                                       "DeathJumpObstacle",
                                       "DeathLargeObstacle",
                                       "Swim"};

} // namespace

std::span<const char* const> RunnerTriggers() {
    return kRunnerTriggers;
}

eng::AnimatorController CharacterController() {
    eng::AnimatorController c;
    c.name = "Character";
    c.defaultState = "Idle";
    for (const eng::AnimationClip& clip : CharacterClips()) {
        static const char* const kLooping[] = {
            "Run",         "RunGun",           "WallRunLeft", "WallRunRight",    "Fall",
            "Jetpack",     "PinataRocketRide", "GliderLoop",  "Hoverboard_Ride", "Swim",
            "Idle",        "HoldingGun",       "Sit",         "Dance1",          "Dance2",
            "Dance3",      "Dance4",           "Dance5",      "SlideHold",       "SkydiveFreeFall",
            "SkydiveFlail"};
        const bool loop =
            std::find(std::begin(kLooping), std::end(kLooping), clip.name) != std::end(kLooping);
        c.states.push_back({clip.name, clip.name, 1.0f, loop});
    }
    c.parameters.push_back({"HasGun", eng::ParameterType::Bool, 0.0f});
    c.parameters.push_back({"InPipe", eng::ParameterType::Bool, 0.0f});
    c.parameters.push_back({"Hoverboard_JumpIndex", eng::ParameterType::Int, 0.0f});

    // Triggers that go straight to the state of the same name, from anywhere: the runner's, but
    // for its run and its board trick, which choose among states below, and the menus' poses.
    auto direct = [&](const char* name) {
        c.parameters.push_back({name, eng::ParameterType::Trigger, 0.0f});
        c.transitions.push_back({eng::kAnyState, name, {Trigger(name)}, std::nullopt, 0.08f});
    };
    for (const char* name : kRunnerTriggers)
        if (std::string_view(name) != "Run" && std::string_view(name) != "Hoverboard_Jump")
            direct(name);
    for (const char* name :
         {"Idle", "HoldingGun", "Wave", "Sit", "Dance1", "Dance2", "Dance3", "Dance4", "Dance5"})
        direct(name);
    // The menus' names: the idle's first and second moves, standing still on a preview stage, and
    // the run off the start tile; the portal's fall.
    for (const auto& [trigger, state] :
         {std::pair{"Idle1", "Idle"}, std::pair{"Idle2", "Idle2"}, std::pair{"Stand", "Idle"},
          std::pair{"Exit", "Run"}, std::pair{"PortalFalling", "Fall"}}) {
        c.parameters.push_back({trigger, eng::ParameterType::Trigger, 0.0f});
        c.transitions.push_back({eng::kAnyState, state, {Trigger(trigger)}, std::nullopt, 0.15f});
    }
    // "Run" picks the armed stride while a gun is out.
    c.parameters.push_back({"Run", eng::ParameterType::Trigger, 0.0f});
    c.transitions.push_back(
        {eng::kAnyState, "RunGun", {Trigger("Run"), {"HasGun", ConditionMode::If, 0}}, std::nullopt, 0.1f});
    c.transitions.push_back(
        {eng::kAnyState, "Run", {Trigger("Run"), {"HasGun", ConditionMode::IfNot, 0}}, std::nullopt, 0.1f});
    c.transitions.push_back({"Run", "RunGun", {{"HasGun", ConditionMode::If, 0}}, std::nullopt, 0.15f});
    c.transitions.push_back({"RunGun", "Run", {{"HasGun", ConditionMode::IfNot, 0}}, std::nullopt, 0.15f});
    // One trick of four on the board, by the jump index.
    c.parameters.push_back({"Hoverboard_Jump", eng::ParameterType::Trigger, 0.0f});
    for (int i = 0; i < 4; ++i)
        c.transitions.push_back({eng::kAnyState,
                                 "Hoverboard_Jump" + std::to_string(i),
                                 {Trigger("Hoverboard_Jump"),
                                  {"Hoverboard_JumpIndex", ConditionMode::Equals, static_cast<float>(i)}},
                                 std::nullopt,
                                 0.06f});

    // In a pipe the slide stays down until the far end, then the runner rises into its run.
    c.transitions.push_back({"Slide", "SlideHold", {{"InPipe", ConditionMode::If, 0}}, 0.7f, 0.08f});
    c.transitions.push_back({"SlideHold",
                             "RunGun",
                             {{"InPipe", ConditionMode::IfNot, 0}, {"HasGun", ConditionMode::If, 0}},
                             std::nullopt,
                             0.15f});
    c.transitions.push_back({"SlideHold", "Run", {{"InPipe", ConditionMode::IfNot, 0}}, std::nullopt, 0.15f});

    // One-shots hand back when they end.
    auto back = [&](const char* from, const char* to) {
        c.transitions.push_back({from, to, {}, 1.0f, 0.12f});
    };
    for (const char* from :
         {"StrafeLeft", "StrafeRight", "Slide", "HitEnemy", "Stumble", "LandForwardRoll", "BlastDoorJump"}) {
        c.transitions.push_back({from, "RunGun", {{"HasGun", ConditionMode::If, 0}}, 1.0f, 0.12f});
        back(from, "Run");
    }
    back("Jump", "Fall");
    back("RampJump", "Fall");
    back("JetpackStart", "Jetpack");
    back("JetpackEnd", "Fall");
    back("PinataRocketStart", "PinataRocketRide");
    back("GliderOpen", "GliderLoop");
    back("GliderStrafeLeft", "GliderLoop");
    back("GliderStrafeRight", "GliderLoop");
    for (const char* from : {"Hoverboard_Strafe_Left", "Hoverboard_Strafe_Right", "Hoverboard_Slide",
                             "Hoverboard_Jump0", "Hoverboard_Jump1", "Hoverboard_Jump2", "Hoverboard_Jump3"})
        back(from, "Hoverboard_Ride");
    // The menus' idle: three breaths, a look round, three more, a stretch.
    c.transitions.push_back({"Idle", "Idle2", {}, 3.0f, 0.3f});
    c.transitions.push_back({"Idle2", "Idle3", {}, 1.0f, 0.3f});
    c.transitions.push_back({"Idle3", "Idle", {}, 1.0f, 0.3f});
    back("Wave", "Idle");
    // A menu dance plays twice and hands back to the idle, which schedules the next move.
    for (const char* dance : {"Dance1", "Dance2", "Dance3", "Dance4", "Dance5"})
        c.transitions.push_back({dance, "Idle", {}, 2.0f, 0.3f});
    return c;
}

// The dive's own controller: free fall by default, a tumble and a head-first boost that fall
// back into it by themselves, the glider, and the failed dive's flailing fall and landing.
eng::AnimatorController SkydiveController() {
    eng::AnimatorController c;
    c.name = "Skydive";
    c.defaultState = "Skydive";
    c.states = {{"Skydive", "SkydiveFreeFall", 1.0f, true}, {"Stumble", "SkydiveTumble", 1.0f, false},
                {"Boost", "SkydiveBoost", 1.0f, false},     {"GliderOpen", "GliderOpen", 1.0f, false},
                {"GliderLoop", "GliderLoop", 1.0f, true},   {"Falling", "SkydiveFlail", 1.0f, true},
                {"FallingLand", "SkydiveLand", 1.0f, false}};
    for (const auto& [trigger, state, fade] :
         {std::tuple{"Skydive", "Skydive", 0.2f}, std::tuple{"Stumble", "Stumble", 0.08f},
          std::tuple{"Boost", "Boost", 0.1f}, std::tuple{"OpenGlider", "GliderOpen", 0.1f},
          std::tuple{"GliderLoop", "GliderLoop", 0.2f}, std::tuple{"Falling", "Falling", 0.15f},
          std::tuple{"FallingLand", "FallingLand", 0.05f}}) {
        c.parameters.push_back({trigger, eng::ParameterType::Trigger, 0.0f});
        c.transitions.push_back({eng::kAnyState, state, {Trigger(trigger)}, std::nullopt, fade});
    }
    c.transitions.push_back({"Stumble", "Skydive", {}, 1.0f, 0.2f});
    c.transitions.push_back({"Boost", "Skydive", {}, 1.0f, 0.2f});
    c.transitions.push_back({"GliderOpen", "GliderLoop", {}, 1.0f, 0.12f});
    return c;
}

} // namespace characters
