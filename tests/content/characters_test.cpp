#include "engine/animation/animator_controller_json.h"
#include "models/characters/characters.h"
#include "models/characters/clips.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every name the runner's animation code fires or asks for.
const char* const kTriggers[] = {"Run",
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

TEST(Characters, ControllerAnswersEveryTriggerAndSurvivesItsFile) {
    const eng::AnimatorController controller = characters::CharacterController();
    std::set<std::string> parameters, states, clips;
    for (const auto& p : controller.parameters)
        parameters.insert(p.name);
    for (const auto& s : controller.states)
        states.insert(s.name);
    for (const auto& c : characters::CharacterClips())
        clips.insert(c.name);
    for (const char* trigger : kTriggers)
        EXPECT_TRUE(parameters.count(trigger)) << trigger;
    EXPECT_TRUE(parameters.count("HasGun") && parameters.count("Hoverboard_JumpIndex"));
    EXPECT_TRUE(states.count("Hoverboard_Ride")); // asked for by name before riding again
    for (const auto& s : controller.states)
        EXPECT_TRUE(clips.count(s.clip)) << s.name << " plays a clip nobody made";
    for (const auto& t : controller.transitions) {
        EXPECT_TRUE(states.count(t.to)) << t.to;
        EXPECT_TRUE(t.from == eng::kAnyState || states.count(t.from)) << t.from;
        EXPECT_TRUE(t.exitTime || !t.conditions.empty()) << t.from << " -> " << t.to;
    }
    for (const char* extra :
         {"Idle", "Idle2", "Idle3", "Wave", "Sit", "Dance1", "Dance2", "Dance3", "Dance4", "Dance5"})
        EXPECT_TRUE(clips.count(extra)) << extra;

    std::string error;
    const auto back = eng::ReadAnimatorController(eng::WriteAnimatorController(controller), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(eng::WriteAnimatorController(*back), eng::WriteAnimatorController(controller));
    EXPECT_FALSE(eng::ReadAnimatorController("[1, 2]"));
    EXPECT_FALSE(eng::ReadAnimatorController(R"({"parameters": [{"name": "x", "type": "colour"}]})"));
}

TEST(Characters, FourteenOnOneRigWithTheirOwnShapes) {
    const auto& recipes = characters::CharacterRecipes();
    ASSERT_EQ(recipes.size(), 14u);
    std::set<size_t> triangleCounts;
    for (const auto& recipe : recipes) {
        const eng::Model model = recipe.build();
        for (const char* node : {"Root", "Hips", "Head", "Hand.R", "Foot.L", "Attach.Gun", "Attach.Board",
                                 "Attach.Back", "Attach.Head"})
            EXPECT_GE(model.FindNode(node), 0) << recipe.file << " lacks " << node;
        size_t triangles = 0;
        for (const auto& mesh : model.meshes)
            triangles += mesh.data.indices.size() / 3;
        EXPECT_LT(triangles, 7000u) << recipe.file;
        triangleCounts.insert(triangles);
        EXPECT_FALSE(model.clips.empty()) << recipe.file;
    }
    // Not one body recoloured: the meshes differ in make-up from character to character.
    EXPECT_GE(triangleCounts.size(), 12u);
}
