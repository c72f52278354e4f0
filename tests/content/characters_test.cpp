/*
 * Checks the character models, their animation clips and the controller that plays them, as the
 * recipes and builders return them in memory. The three are tied together only by names: triggers
 * to parameters, states to clips, channels to nodes, so much of the checking is looking names up.
 * The ground and slide tests pose a model at chosen times and measure its height through one
 * shared helper, while the last test reads the clips' keys directly. The tests share no changing
 * state and build what they need anew, so they can run in any order.
 */
#include "engine/animation/animator_controller_json.h"
#include "engine/animation/clip.h"
#include "models/characters/characters.h"
#include "models/characters/clips.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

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
                                 "Swim",
                                 "HoldingGun"};

// Lowest and highest point of a model's meshes at a time of one of its clips, in metres.
struct Extent {
    // The limits start inverted so that the first vertex replaces both. A model without vertices
    // keeps them.
    float lowest = 1e9f, highest = -1e9f;
    std::string lowestNode;
};

// Poses a copy of the nodes from the clip's channels, turns the local poses into world matrices,
// then runs through the vertices of each node that has a mesh. A mesh moves rigidly with its node;
// no skin weights enter into it. The model itself stays unchanged, so it can be measured again at
// another time.
Extent ExtentAt(const eng::Model& model, const eng::AnimationClip& clip, float seconds) {
    std::vector<eng::ModelNode> nodes = model.nodes;
    for (const eng::ClipChannel& channel : clip.channels) {
        const int index = model.FindNode(channel.target);
        // A channel whose target is not in this model is skipped, as a negative index must not
        // reach the array below. Nodes without a channel keep the pose they were built with.
        if (index < 0)
            continue;
        // Every kind of channel is sampled as four numbers: a rotation uses them all as a
        // quaternion, while a translation or scale drops the fourth.
        const eng::Vec4 v = eng::SampleChannel(channel, seconds);
        eng::ModelNode& node = nodes[static_cast<size_t>(index)];
        if (channel.path == eng::ChannelPath::Translation)
            node.position = eng::Vec3{v};
        else if (channel.path == eng::ChannelPath::Rotation)
            node.rotation = eng::QuatFromVec4(v);
        else
            node.scale = eng::Vec3{v};
    }
    std::vector<eng::Mat4> world(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) { // the builder adds parents before children
        const eng::Mat4 local = eng::Compose(nodes[i].position, nodes[i].rotation, nodes[i].scale);
        // The parent's matrix stands on the left, so a vertex takes its own node's pose first and
        // then those of its ancestors. One pass is enough because world[parent] is already filled
        // in when a child needs it.
        world[i] = nodes[i].parent < 0 ? local : world[static_cast<size_t>(nodes[i].parent)] * local;
    }
    Extent e;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh < 0)
            continue;
        for (const eng::Vertex& v : model.meshes[static_cast<size_t>(nodes[i].mesh)].data.vertices) {
            // The fourth component is 1 so that the matrix's translation counts; with 0 only
            // rotation and scale would.
            const float y = (world[i] * eng::Vec4{v.position, 1.0f}).y;
            // Remembers the node along with the height, so that a failure can say which part went
            // underground.
            if (y < e.lowest)
                e.lowest = y, e.lowestNode = nodes[i].name;
            e.highest = std::max(e.highest, y);
        }
    }
    return e;
}

// Compares by text and not by pointer, since one side is a std::string.
bool Among(const std::string& name, std::initializer_list<const char*> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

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
    // A name the runner fires must exist as a parameter, spelt the same, capitals and underscores
    // included.
    for (const char* trigger : kTriggers)
        EXPECT_TRUE(parameters.count(trigger)) << trigger;
    EXPECT_TRUE(parameters.count("HasGun") && parameters.count("Hoverboard_JumpIndex"));
    EXPECT_TRUE(states.count("Hoverboard_Ride")); // asked for by name before riding again
    for (const auto& s : controller.states)
        EXPECT_TRUE(clips.count(s.clip)) << s.name << " plays a clip nobody made";
    for (const auto& t : controller.transitions) {
        EXPECT_TRUE(states.count(t.to)) << t.to;
        // The any-state marker is not in the list of states, so it is let through by itself; every
        // other source must be a real state.
        EXPECT_TRUE(t.from == eng::kAnyState || states.count(t.from)) << t.from;
        // A transition needs an exit time or at least one condition, as with neither there is
        // nothing to say when it is taken.
        EXPECT_TRUE(t.exitTime || !t.conditions.empty()) << t.from << " -> " << t.to;
    }
    // The loop over the states only proves clips that some state plays. These are looked up by
    // name, so that one is missed even if no state uses it.
    for (const char* extra : {"Idle", "Idle2", "Idle3", "Wave", "Sit", "HoldingGun", "Dance1", "Dance2",
                              "Dance3", "Dance4", "Dance5"})
        EXPECT_TRUE(clips.count(extra)) << extra;

    std::string error;
    // Writes, reads and writes again, then compares the two texts. This covers each field the
    // writer puts out without needing an equality operator on the controller.
    const auto back = eng::ReadAnimatorController(eng::WriteAnimatorController(controller), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(eng::WriteAnimatorController(*back), eng::WriteAnimatorController(controller));
    // The reader must refuse an array at the top level and a parameter type it does not know,
    // instead of returning a partly filled controller. The error argument may be left out.
    EXPECT_FALSE(eng::ReadAnimatorController("[1, 2]"));
    EXPECT_FALSE(eng::ReadAnimatorController(R"({"parameters": [{"name": "x", "type": "colour"}]})"));
}

TEST(Characters, FourteenOnOneRigWithTheirOwnShapes) {
    const auto& recipes = characters::CharacterRecipes();
    ASSERT_EQ(recipes.size(), 14u);
    // A set, so equal counts fall together and its size is the number of different ones. With 14
    // characters, a size of 12 leaves room for two repeats.
    std::set<size_t> triangleCounts;
    for (const auto& recipe : recipes) {
        const eng::Model model = recipe.build();
        // FindNode gives a negative index for a missing name. Each model must have all of these,
        // whatever its shape, because clips and attachments find their nodes by name.
        for (const char* node : {"Root", "Hips", "Head", "Hand.R", "Foot.L", "Attach.Gun", "Attach.Board",
                                 "Attach.Back", "Attach.Head"})
            EXPECT_GE(model.FindNode(node), 0) << recipe.file << " lacks " << node;
        size_t triangles = 0;
        for (const auto& mesh : model.meshes)
            triangles += mesh.data.indices.size() / 3;
        // The limit is for the whole character, summed over its meshes at three indices to a
        // triangle.
        EXPECT_LT(triangles, 7000u) << recipe.file;
        triangleCounts.insert(triangles);
        EXPECT_FALSE(model.clips.empty()) << recipe.file;
    }
    // Not one body recoloured: the meshes differ in make-up from character to character.
    EXPECT_GE(triangleCounts.size(), 12u);
}

// Nothing sinks into the ground or floats above it: the feet carry every clip but the lying
// and rolling ones (tuned on the plain body, which chad has: costumes that bulge may dip into
// the ground a little while lying down) and the swim, which is in the water.
TEST(Characters, ClipsKeepTheirFeetOnTheGround) {
    const float kSink = 0.06f; // metres below the ground a pose may reach, between keys
    for (const auto& recipe : characters::CharacterRecipes()) {
        const eng::Model model = recipe.build();
        const bool plainBody = std::string(recipe.file) == "chad.glb";
        for (const eng::AnimationClip& clip : model.clips) {
            if (clip.name == "Swim")
                continue;
            const bool lying =
                Among(clip.name, {"LandForwardRoll", "DeathMovingObstacle", "DeathSlideObstacle",
                                  "DeathJumpObstacle", "DeathLargeObstacle", "SkydiveLand"});
            // Standing clips keep a foot down all through; running and dancing ones touch down.
            const bool standing = Among(clip.name, {"Idle", "Idle2", "Idle3", "HoldingGun", "Wave", "Sit",
                                                    "Dance3", "Dance5", "Hoverboard_Ride"});
            // A standing clip is also a touching one, so it gets both checks. A clip in neither
            // list, such as a jump, is only held to the floor limit.
            const bool touching =
                standing || Among(clip.name, {"Run", "RunGun", "Dance1", "Dance2", "Dance4"});
            // Only a costumed character in a lying clip gets the deeper limit of 0.35. The plain
            // body keeps 0.06 even when lying, and so does every character in the other clips.
            const float floor = lying && !plainBody ? -0.35f : -kSink;
            float lowest = 1e9f;
            // Samples at 60 a second, so poses between keys are measured too. The small extra on
            // the length keeps the last sample when the added-up time lands a hair past the end.
            for (float t = 0.0f; t <= clip.length + 1e-4f; t += 1.0f / 60.0f) {
                const Extent e = ExtentAt(model, clip, t);
                EXPECT_GE(e.lowest, floor) << recipe.file << " " << clip.name << " at " << t
                                           << " s: " << e.lowestNode << " underground";
                // Checked at every sample, unlike the touching rule after the loop, which needs
                // only the lowest one. A run at 0.15 in mid-stride and 0.01 at contact passes; an
                // idle at 0.05 in a single sample fails.
                if (standing) {
                    EXPECT_LE(e.lowest, 0.03f)
                        << recipe.file << " " << clip.name << " floats at " << t << " s";
                }
                lowest = std::min(lowest, e.lowest);
            }
            if (touching) {
                EXPECT_LE(lowest, 0.02f) << recipe.file << " " << clip.name << " never touches the ground";
            }
        }
    }
}

// Every character's slide gets under a bar with a gap of 1.0 beneath it, hats and fins
// included, and hands back to the run by itself.
TEST(Characters, SlideGoesUnderTheBarAndEndsByItself) {
    for (const auto& recipe : characters::CharacterRecipes()) {
        const eng::Model model = recipe.build();
        const auto slide = std::find_if(model.clips.begin(), model.clips.end(),
                                        [](const eng::AnimationClip& c) { return c.name == "Slide"; });
        // Must stop the test here, because the iterator is dereferenced from the next line on.
        ASSERT_NE(slide, model.clips.end()) << recipe.file;
        EXPECT_GE(slide->length, 0.5f) << recipe.file;
        EXPECT_LE(slide->length, 0.65f) << recipe.file;
        // Only the middle of the slide has to be low; the times before 0.15 and after 0.45 are
        // left for getting down and up. The limit of 0.98 keeps 0.02 clear of the bar.
        for (float t = 0.15f; t <= 0.45f; t += 0.05f)
            EXPECT_LT(ExtentAt(model, *slide, t).highest, 0.98f) << recipe.file << " at " << t;
        // The last pose must be higher than the gap, which shows that the clip itself stands the
        // character up again and does not end lying down.
        EXPECT_GT(ExtentAt(model, *slide, slide->length).highest, 1.1f)
            << recipe.file << " up again at the end";
    }
}

// Rotation keys play back along the shorter arc: neighbouring keys stay well under half a
// turn apart so that every swing and spin goes the way it was posed, and looping clips end
// where they start.
TEST(Characters, KeysTurnTheWayTheyArePosedAndLoopsJoin) {
    const eng::AnimatorController controller = characters::CharacterController();
    for (const eng::AnimationClip& clip : characters::CharacterClips()) {
        // Whether a clip loops is read from the first state that plays it. A clip that no state
        // plays counts as not looping and skips the join check.
        const auto state = std::find_if(controller.states.begin(), controller.states.end(),
                                        [&](const auto& s) { return s.clip == clip.name; });
        const bool loops = state != controller.states.end() && state->loop;
        for (const eng::ClipChannel& channel : clip.channels) {
            // Has to come first: front and back are undefined on an empty list.
            ASSERT_FALSE(channel.values.empty());
            if (loops) {
                const eng::Vec4 a = channel.values.front(), b = channel.values.back();
                // A quaternion and its negative are the same rotation, so the ends are compared by
                // the size of their dot product: 1 means the same turn and gives a gap of 0.
                // Translations and scales are compared by plain distance.
                const float gap = channel.path == eng::ChannelPath::Rotation ? 1.0f - std::abs(glm::dot(a, b))
                                                                             : glm::length(a - b);
                EXPECT_LT(gap, 1e-4f) << clip.name << " " << channel.target << " jumps at its loop";
            }
            if (channel.path != eng::ChannelPath::Rotation)
                continue;
            for (size_t i = 1; i < channel.values.size(); ++i) {
                // For unit quaternions the dot product is the cosine of half the angle between
                // them, and its absolute value picks the shorter arc. Rounding can push it just
                // over 1, where acos would give NaN, hence the cap.
                const float cosHalf =
                    std::min(1.0f, std::abs(glm::dot(channel.values[i - 1], channel.values[i])));
                // Doubles the half angle and turns it into degrees. A dot product of 0.7071 gives
                // 45 and so 90 degrees, which passes; 0.5 gives 60 and so 120, which fails.
                const float degrees = 2.0f * std::acos(cosHalf) * 180.0f / eng::kPi;
                // At half a turn both arcs are equally long and the direction is open, so the
                // limit stays well below 180. Keys posed 200 degrees apart would play as 160 the
                // other way, and that is over the limit too.
                EXPECT_LT(degrees, 100.0f) << clip.name << " " << channel.target << " key " << i;
            }
        }
    }
}
