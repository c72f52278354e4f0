#include "engine/animation/animator_controller_json.h"
#include "models/characters/clips.h"
#include "models/skydive/skydive.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

size_t Triangles(const eng::Model& model) {
    size_t n = 0;
    for (const auto& mesh : model.meshes)
        n += mesh.data.indices.size() / 3;
    return n;
}

} // namespace

// The dive finds its pieces by node name, and the whole scene has to stay within what the
// software renderer draws at a playable rate: six characters of about 6,000 triangles each are
// on screen with these, under 60,000 in all.
TEST(Skydive, ModelsCarryTheNodesTheDiveLooksUpWithinTheirBudgets) {
    struct Want {
        std::vector<std::string> nodes;
        size_t maxTriangles;
    };
    const std::map<std::string, Want> wants{
        {"boost_ring.glb", {{"Mesh"}, 800}},
        {"fuel_can.glb", {{"Mesh"}, 1000}},
        {"dive_crate.glb", {{"Mesh"}, 800}},
        {"dive_mine.glb", {{"Mesh", "Warning"}, 1000}},
        {"start_line.glb", {{"Mesh"}, 1800}},
        {"finish_line.glb", {{"Mesh"}, 1800}},
        {"rocket.glb", {{"Flame"}, 700}},
        {"island.glb", {{}, 6000}},
        {"crash_robot_base.glb", {{"CharacterAnchor"}, 7000}},
        {"crash_suburbs.glb", {{"CharacterAnchor"}, 7000}},
        {"crash_woodland.glb", {{"CharacterAnchor"}, 7000}},
        {"finish_backdrop.glb",
         {{"CharacterAnchor", "RacerAnchor0", "RacerAnchor1", "RacerAnchor2", "RacerAnchor3", "RacerAnchor4"},
          7000}},
    };
    std::set<std::string> made;
    for (const skydive::SkydiveRecipe& recipe : skydive::SkydiveRecipes()) {
        made.insert(recipe.file);
        const auto want = wants.find(recipe.file);
        ASSERT_NE(want, wants.end()) << recipe.file;
        const eng::Model model = recipe.build();
        for (const std::string& node : want->second.nodes)
            EXPECT_GE(model.FindNode(node), 0) << recipe.file << " lacks " << node;
        EXPECT_GT(Triangles(model), 50u) << recipe.file;
        EXPECT_LE(Triangles(model), want->second.maxTriangles) << recipe.file;
    }
    EXPECT_EQ(made.size(), wants.size());
}

// The mine's marker stays when the mine goes off, so it must not hang under the part that hides.
TEST(Skydive, MineWarningOutlivesTheMine) {
    const eng::Model mine = skydive::DiveMine();
    const int warning = mine.FindNode("Warning"), mesh = mine.FindNode("Mesh");
    ASSERT_GE(warning, 0);
    for (int n = warning; n >= 0; n = mine.nodes[static_cast<size_t>(n)].parent)
        EXPECT_NE(n, mesh);
    EXPECT_GT(mine.nodes[static_cast<size_t>(warning)].position.y, 0.25f); // above the spikes
}

// Every trigger the dive fires reaches a state that plays a clip the characters carry, the
// one-shots fall back into the free fall or the glider's loop, and the file reads back.
TEST(Skydive, ControllerAnswersTheDivesTriggers) {
    const eng::AnimatorController c = characters::SkydiveController();
    std::set<std::string> clips, states, triggers;
    for (const auto& clip : characters::CharacterClips())
        clips.insert(clip.name);
    for (const auto& s : c.states) {
        states.insert(s.name);
        EXPECT_TRUE(clips.count(s.clip)) << s.name << " plays " << s.clip;
    }
    for (const auto& p : c.parameters)
        triggers.insert(p.name);
    for (const char* trigger :
         {"Skydive", "Stumble", "Boost", "OpenGlider", "Falling", "FallingLand", "GliderLoop"})
        EXPECT_TRUE(triggers.count(trigger)) << trigger;
    EXPECT_EQ(c.defaultState, "Skydive");
    std::map<std::string, std::string> after;
    for (const auto& t : c.transitions) {
        EXPECT_TRUE(states.count(t.to)) << t.to;
        EXPECT_TRUE(t.from == eng::kAnyState || states.count(t.from)) << t.from;
        if (t.conditions.empty())
            after[t.from] = t.to;
    }
    EXPECT_EQ(after["Stumble"], "Skydive");
    EXPECT_EQ(after["Boost"], "Skydive");
    EXPECT_EQ(after["GliderOpen"], "GliderLoop");

    std::string error;
    const auto back = eng::ReadAnimatorController(eng::WriteAnimatorController(c), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(eng::WriteAnimatorController(*back), eng::WriteAnimatorController(c));
}
