/*
 * Builds the obstacle models once and tests them from several sides: names, geometry, collision
 * volumes, behaviours and clips. The volume checks reduce a collider or a mesh to an axis-aligned
 * box in model space and compare the boxes. The role of a volume follows from its layer and
 * trigger flag: layer 0 without trigger is solid, and layers 15 and 16 are gaps to slide through.
 * A missing layer counts as 0. The cached models are shared by the tests, which only read them, so
 * the tests need no fixed order.
 */
#include "engine/io/assets/node_extras.h"
#include "models/obstacles/obstacles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

using obstacles::ObstacleRecipe;

namespace {

// The recipe pointer is borrowed from the recipe table, which must outlive the cache.
struct Built {
    const ObstacleRecipe* recipe;
    eng::Model model;
};

// Built on the first call and kept until the program ends, so pointers to its entries, as the
// tests below take them, stay valid.
const std::vector<Built>& AllBuilt() {
    static const std::vector<Built> built = [] {
        std::vector<Built> out;
        for (const ObstacleRecipe& r : obstacles::ObstacleRecipes())
            out.push_back({&r, r.build()});
        return out;
    }();
    return built;
}

// Goes from the node up to its root and multiplies each parent on the left, so the order of the
// nodes in the list does not matter. A child at (0, 1, 0) under an unrotated, unscaled parent at
// (2, 0, 0) ends at (2, 1, 0).
eng::Mat4 WorldOf(const eng::Model& m, int node) {
    eng::Mat4 t{1.0f};
    for (int n = node; n >= 0; n = m.nodes[static_cast<size_t>(n)].parent) {
        const eng::ModelNode& mn = m.nodes[static_cast<size_t>(n)];
        t = eng::Compose(mn.position, mn.rotation, mn.scale) * t;
    }
    return t;
}

// Inverted at first, so that the first Grow() sets both corners; the same state marks a box that
// got no point.
struct Box {
    eng::Vec3 min{1e9f}, max{-1e9f};
    void Grow(eng::Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Empty() const { return min.x > max.x; }
};

// Covers the node's own mesh, not those of its children. A node without a mesh gives an empty box,
// which callers must skip: growing another box by its corners would stretch that one to 1e9 both
// ways.
Box MeshBounds(const eng::Model& m, int node) {
    Box b;
    const eng::ModelNode& n = m.nodes[static_cast<size_t>(node)];
    if (n.mesh < 0)
        return b;
    const eng::Mat4 t = WorldOf(m, node);
    for (const eng::Vertex& v : m.meshes[static_cast<size_t>(n.mesh)].data.vertices)
        b.Grow(eng::Vec3{t * eng::Vec4{v.position, 1.0f}});
    return b;
}

// Smallest axis-aligned box around the transformed collider, so a turned collider can give a box
// larger than itself. With no transform, a center of 1 and a size of 2 on an axis give 0 to 2
// there.
Box BoxOf(const eng::Model& m, int node, const eng::ColliderDesc& c) {
    Box b;
    const eng::Mat4 t = WorldOf(m, node);
    // The low three bits of i pick the sides: i = 3 is binary 011, so +x, +y, -z.
    for (int i = 0; i < 8; ++i) {
        const eng::Vec3 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        b.Grow(eng::Vec3{t * eng::Vec4{c.center + corner * c.size, 1.0f}});
    }
    return b;
}

// The margin lets the inner box stick out by that much on each side. An empty inner box would pass
// against any drawn outer box, so callers check for that first.
bool Within(const Box& inner, const Box& outer, float margin) {
    for (int a = 0; a < 3; ++a)
        if (inner.min[a] < outer.min[a] - margin || inner.max[a] > outer.max[a] + margin)
            return false;
    return true;
}

// Strict, so boxes that only touch do not overlap: 0 to 1 against 1 to 2 gives false. Two boxes
// meet only if this holds on all three axes.
bool Overlap(const Box& a, const Box& b, int axis) {
    return a.min[axis] < b.max[axis] && b.min[axis] < a.max[axis];
}

} // namespace

// Every slot of the obstacle table and of the themed sets has at least one model, the index lists
// them all in order, and no two recipes write the same file.
TEST(ObstacleModels, EverySlotResolves) {
    const char* slots[] = {"van",
                           "car",
                           "watchTower",
                           "watchTowerCollapsible",
                           "boostPad",
                           "boostPadx2",
                           "boostPadx3",
                           "slowPad",
                           "slowPadx2",
                           "slowPadx3",
                           "springboard",
                           "megaRampBillboard",
                           "armyBaseCoolingUnit",
                           "rollingBarrel",
                           "lightningStrike",
                           "suburbInteriorDoor",
                           "dynamicSwitch",
                           "rampSingleLane",
                           "rampDoubleLane",
                           "rampTripleLane",
                           "platformSingle",
                           "platformDouble",
                           "platformTriple",
                           "platformQuadruple",
                           "platformSingleInvisible",
                           "containerOpenSingle",
                           "containerOpenDouble",
                           "containerOpenTriple",
                           "containerOpenQuadruple",
                           "containerClosedSingle",
                           "containerClosedDouble",
                           "containerClosedTriple",
                           "containerClosedQuadruple",
                           "containerClosedWallRun",
                           "containerOpenSingleArmy",
                           "containerOpenDoubleArmy",
                           "containerOpenTripleArmy",
                           "containerOpenQuadrupleArmy",
                           "containerClosedSingleArmy",
                           "containerClosedDoubleArmy",
                           "containerClosedTripleArmy",
                           "containerClosedQuadrupleArmy",
                           "containerClosedWallRunArmy",
                           "smashableAmmo",
                           "smashableDoor",
                           "slidingDoor",
                           "slidingDoorHorizontalLeft",
                           "slidingDoorHorizontalRight",
                           "slidingDoorVerticalTop",
                           "slidingDoorVerticalBottom",
                           "portalSingleLaneSuburb",
                           "portalSingleLaneForest",
                           "portalSingleLaneRobotBase",
                           "portalAllLaneSuburb",
                           "portalAllLaneRobotBase",
                           "portalAllLaneForest",
                           "wallRunningArrowsLeft",
                           "wallRunningArrowsRight",
                           "suburbRoofSlide",
                           "suburbRoofBlock",
                           "suburbRoofBlockLeft",
                           "suburbRoofBlockRight",
                           "suburbRoofBlockCentre",
                           "suburbRoofAllLanes",
                           "suburbRoofStickOutBit",
                           "suburbRoofStickOutBitThreeLane",
                           "suburbRoofStickOutBitThreeLaneDouble",
                           "suburbRoofJumps",
                           "railingFront1",
                           "railingFront2",
                           "railingFront3",
                           "railingSide1",
                           "railingSide2",
                           "railingSide3",
                           "railingSide4",
                           "railingSide5",
                           "railingSide6",
                           "railingSide7",
                           "railingSide8",
                           "railingSide9",
                           "stairsWall1",
                           "stairsWall2",
                           "stairsWall3"};
    const char* generic[] = {"jumpObstacles",       "dynamicJumpObstacle", "stackableObstacle",
                             "islandLeftObstacle",  "islandRightObstacle", "islandCentreObstacle",
                             "slideObstacle",       "threeLaneObstacle",   "blockObstacle",
                             "blockObstacleLeft",   "blockObstacleRight",  "collapsibleObstacle",
                             "dynamicBlockObstacle"};
    const char* sub[] = {"jumpObstacles", "threeLaneObstacle", "blockObstacle"};
    const char* vehicles[] = {"vehicle",         "vehicleSafe",      "vehicleSingle",    "vehicleDouble",
                              "vehicleTriple",   "vehicleQuadruple", "vehicleQuintuple", "vehicleSextuple",
                              "vehicleSeptuple", "vehicleWallRun"};

    const nlohmann::json index = nlohmann::json::parse(obstacles::ObstacleIndexJson());
    // A slot that is missing counts as 0 rather than being read from a const object, which needs
    // the key to exist; the check then fails with the slot's name.
    auto count = [&](const nlohmann::json& group, const std::string& slot) {
        return group.contains(slot) ? group[slot].size() : size_t{0};
    };
    for (const char* s : slots)
        EXPECT_GE(count(index["slots"], s), 1u) << s;
    EXPECT_GE(count(index["slots"], "suburbRoofJumps"), 2u);
    for (const char* set : {"suburbGenerics", "forestGenerics", "armyBaseGenerics"})
        for (const char* s : generic)
            EXPECT_GE(count(index["sets"][set], s), 1u) << set << "." << s;
    // Exactly three, where the loop above only asks for one or more, so adding a fourth jump model
    // to a set means changing this line.
    for (const char* set : {"suburbGenerics", "forestGenerics", "armyBaseGenerics"})
        EXPECT_EQ(count(index["sets"][set], "jumpObstacles"), 3u) << set;
    for (const char* set : {"suburbSubGenerics", "forestSubGenerics"})
        for (const char* s : sub)
            EXPECT_GE(count(index["sets"][set], s), 1u) << set << "." << s;
    for (const char* set : {"lorryGenerics", "rvGenerics"})
        for (const char* s : vehicles)
            EXPECT_GE(count(index["sets"][set], s), 1u) << set << "." << s;

    std::set<std::string> files;
    for (const ObstacleRecipe& r : obstacles::ObstacleRecipes())
        EXPECT_TRUE(files.insert(r.file).second) << "two recipes write " << r.file;
    // The index lists files in recipe order.
    const ObstacleRecipe& first = obstacles::ObstacleRecipes().front();
    // This relies on the first recipe belonging to a plain slot, not to one of the sets.
    EXPECT_EQ(index["slots"][first.slot][0], first.file);
}

// Triangle budgets, no degenerate triangles, and volumes that fit what is drawn: a solid part's
// box covers its own mesh, every box lies within the drawn model, slide gaps reach down to the
// runner's front ray under a solid bar, and only the tags the runner reads are used.
TEST(ObstacleModels, MeshesAndVolumesFit) {
    const std::set<std::string> tags = {"Obstacle",
                                        "BoostPads",
                                        "SlowPads",
                                        "Spring",
                                        "Ramp",
                                        "WallRun",
                                        "Portal",
                                        "DynamicObstacleSwitch",
                                        "DestructibleObject"};
    constexpr float kMargin = 0.05f;
    for (const Built& b : AllBuilt()) {
        const std::string& file = b.recipe->file;
        const eng::Model& m = b.model;
        // rfind with position 0 matches only at the start of the name: container_closed_2_red.glb
        // may use 3000 triangles, car.glb 1500.
        const bool large = file.rfind("container", 0) == 0 || file.rfind("lorry", 0) == 0 ||
                           file.rfind("rv", 0) == 0 || file.rfind("platform", 0) == 0;
        size_t triangles = 0;
        int degenerate = 0;
        for (const eng::ModelMesh& mesh : m.meshes) {
            const auto& d = mesh.data;
            triangles += d.indices.size() / 3;
            for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
                const eng::Vec3 a = d.vertices[d.indices[i]].position,
                                c1 = d.vertices[d.indices[i + 1]].position,
                                c2 = d.vertices[d.indices[i + 2]].position;
                if (glm::length(glm::cross(c1 - a, c2 - a)) < 1e-9f)
                    ++degenerate;
            }
        }
        EXPECT_LE(triangles, large ? 3000u : 1500u) << file;
        EXPECT_EQ(degenerate, 0) << file;

        Box drawn;
        std::vector<std::pair<Box, eng::NodeExtras>> volumes;
        int colliders = 0;
        // The drawn box must be complete before a volume is compared with it, since a volume may
        // belong to a node that comes before the meshes it encloses; hence two passes over the
        // nodes.
        for (size_t n = 0; n < m.nodes.size(); ++n) {
            const Box mb = MeshBounds(m, static_cast<int>(n));
            // An empty box would grow drawn to 1e9 in both directions, and each volume would then
            // seem to fit.
            if (!mb.Empty()) {
                drawn.Grow(mb.min);
                drawn.Grow(mb.max);
            }
        }
        for (size_t n = 0; n < m.nodes.size(); ++n) {
            eng::NodeExtras e;
            std::string error;
            ASSERT_TRUE(eng::ParseNodeExtras(m.nodes[n].extras, e, &error)) << file << ": " << error;
            if (!e.collider)
                continue;
            ++colliders;
            ASSERT_TRUE(e.tag.has_value()) << file << " " << m.nodes[n].name;
            EXPECT_TRUE(tags.count(*e.tag)) << file << " uses tag " << *e.tag;
            if (e.collider->shape == eng::ColliderShape::Mesh) {
                EXPECT_GE(m.nodes[n].mesh, 0) << file << ": a mesh volume without a mesh";
                continue;
            }
            ASSERT_EQ(e.collider->shape, eng::ColliderShape::Box) << file;
            const Box box = BoxOf(m, static_cast<int>(n), *e.collider);
            const Box own = MeshBounds(m, static_cast<int>(n));
            // Only volumes on layer 0 that are not triggers must cover their mesh; a pad's trigger
            // or a slide gap may be smaller than what is drawn.
            const bool solid = !e.collider->trigger && e.layer.value_or(0) == 0;
            if (solid && !own.Empty()) {
                EXPECT_TRUE(Within(own, box, 0.01f))
                    << file << ": " << m.nodes[n].name << " pokes out of its volume";
            }
            // A model that draws nothing has no outer limit to hold its volumes to.
            if (!drawn.Empty()) {
                Box allowed = drawn;
                // A pad drawn up to 0.1 may so have a trigger up to 0.5, or 0.55 with the margin.
                if (e.collider->trigger) { // pads and portals rise to the runner's front point
                    allowed.max.y = std::max(allowed.max.y, 0.5f);
                }
                if (e.layer.value_or(0) == 15 ||
                    e.layer.value_or(0) == 16) { // slide gaps fill down to the floor
                    // A bar drawn from 0.9 upwards would otherwise reject the gap below it, which
                    // runs from the floor to 0.9.
                    allowed.min.y = 0.0f;
                }
                EXPECT_TRUE(Within(box, allowed, kMargin))
                    << file << ": " << m.nodes[n].name << " outside the model";
            }
            volumes.push_back({box, e});
        }
        EXPECT_GT(colliders, 0) << file << " has nothing to meet";
        // Runs after the box volumes are gathered, since the bar above a gap may stand later in
        // the node list.
        for (const auto& [gap, e] : volumes) {
            const int layer = e.layer.value_or(0);
            if (layer != 15 && layer != 16)
                continue;
            EXPECT_LE(gap.min.y, 0.1f) << file << ": the slide gap misses the front ray";
            // The bar must be solid, share ground with the gap in x and z, and have its underside
            // within 0.1 of the gap's top: for a gap up to 0.9, a bar that starts at 0.95 counts
            // and one at 1.05 does not.
            bool barAbove = false;
            for (const auto& [other, oe] : volumes)
                if (oe.layer.value_or(0) == 0 && !oe.collider->trigger && Overlap(gap, other, 0) &&
                    Overlap(gap, other, 2) && std::abs(other.min.y - gap.max.y) < 0.1f)
                    barAbove = true;
            EXPECT_TRUE(barAbove) << file << ": a slide gap with no bar above it";
            EXPECT_GE(gap.max.y, 0.7f) << file << ": too low to slide under";
        }
    }
}

// What the runner passes through stays open: no solid volume stands in the middle of a slide
// gap (where a sliding runner's front ray goes), nor in a portal's opening.
TEST(ObstacleModels, SlideGapsAndPortalsAreOpen) {
    for (const Built& b : AllBuilt()) {
        const eng::Model& m = b.model;
        std::vector<Box> solids, openings;
        for (size_t n = 0; n < m.nodes.size(); ++n) {
            eng::NodeExtras e;
            // Extras that do not parse are passed over here; MeshesAndVolumesFit already fails on
            // them. Mesh volumes are left out too, as only box colliders give a box to compare.
            if (!eng::ParseNodeExtras(m.nodes[n].extras, e, nullptr) || !e.collider ||
                e.collider->shape != eng::ColliderShape::Box)
                continue;
            const Box box = BoxOf(m, static_cast<int>(n), *e.collider);
            const int layer = e.layer.value_or(0);
            // An absent tag never equals "Portal", so an untagged trigger on layer 0 is neither an
            // opening nor a solid.
            if (layer == 15 || layer == 16 || (e.tag == "Portal" && e.collider->trigger))
                openings.push_back(box);
            else if (layer == 0 && !e.collider->trigger)
                solids.push_back(box);
        }
        for (const Box& opening : openings) {
            // The runner's path through it: a narrow column at its middle, off the floor.
            const float x = (opening.min.x + opening.max.x) * 0.5f;
            // For an opening from x = -1 to 1 with its top at 0.9, the column spans -0.3 to 0.3 in
            // x, 0.1 to 0.85 in y and the full depth in z. Ending 0.05 below the top keeps a bar
            // that rests on the gap from counting, and the cap at 1.5 leaves out solids high up in
            // a tall portal.
            Box path;
            path.Grow({x - 0.3f, 0.1f, opening.min.z});
            path.Grow({x + 0.3f, std::min(opening.max.y - 0.05f, 1.5f), opening.max.z});
            for (const Box& solid : solids)
                EXPECT_FALSE(Overlap(path, solid, 0) && Overlap(path, solid, 1) && Overlap(path, solid, 2))
                    << b.recipe->file << ": a solid volume closes the way through";
        }
    }
}

// The gun, the runner and the blast door's set piece destroy a smashable through the one
// destructible that holds all its solid parts, and its "Destroy" clip bursts them away.
TEST(ObstacleModels, SmashablesAreOneDestructibleOverAllTheirSolids) {
    for (const char* file : {"smashable_ammo.glb", "smashable_door.glb"}) {
        const Built* found = nullptr;
        for (const Built& b : AllBuilt())
            if (b.recipe->file == file)
                found = &b;
        ASSERT_NE(found, nullptr) << file;
        const eng::Model& m = found->model;
        // -1 means none found yet, which also lets the loop notice a second one.
        int destructible = -1;
        for (size_t n = 0; n < m.nodes.size(); ++n) {
            eng::NodeExtras e;
            ASSERT_TRUE(eng::ParseNodeExtras(m.nodes[n].extras, e, nullptr)) << file;
            for (const eng::BehaviourDesc& d : e.behaviours)
                if (d.name == "DestructibleObject") {
                    EXPECT_EQ(destructible, -1) << file << ": more than one destructible";
                    destructible = static_cast<int>(n);
                }
        }
        ASSERT_GE(destructible, 0) << file;
        // A second pass, because a solid may be listed before the destructible's index is known.
        // The parent must be the destructible itself: a solid deeper down, or on the
        // destructible's own node, fails.
        for (size_t n = 0; n < m.nodes.size(); ++n) {
            eng::NodeExtras e;
            ASSERT_TRUE(eng::ParseNodeExtras(m.nodes[n].extras, e, nullptr));
            if (e.collider && !e.collider->trigger) {
                EXPECT_EQ(m.nodes[n].parent, destructible)
                    << file << ": " << m.nodes[n].name << " stays whole";
            }
        }
        EXPECT_TRUE(std::any_of(m.clips.begin(), m.clips.end(), [](const eng::AnimationClip& c) {
            return c.name == "Destroy";
        })) << file;
    }
}

// Running into a model kills in its own way: every solid volume of a vehicle, a hurdle, a slide
// bar and a wall says which death and which sound, and the sliding door keeps its own sound too.
TEST(ObstacleModels, KillingVolumesSayHowTheyKill) {
    struct Case {
        const char* file;
        const char* animation;
        const char* sound; // "" for none named
    };
    for (const Case c : {
             Case{"lorry_3.glb", "HIT_MOVING", "HIT_BUS"},
             Case{"car.glb", "HIT_MOVING", "HIT_BUS"},
             Case{"forest_jump_1.glb", "HIT_JUMP", "HIT_WOOD"},
             Case{"army_slide.glb", "HIT_DUCK", "HIT_METAL"},
             Case{"container_closed_2_red.glb", "HIT_LARGE", "HIT_CONTAINER"},
             Case{"roof_slide.glb", "HIT_DUCK", ""},
             Case{"sliding_door.glb", "HIT_LARGE", "HIT_METAL"},
         }) {
        SCOPED_TRACE(c.file);
        const Built* found = nullptr;
        for (const Built& b : AllBuilt())
            if (b.recipe->file == c.file)
                found = &b;
        ASSERT_NE(found, nullptr);
        // Counts the volumes really checked; without it a model whose colliders are all skipped
        // would pass.
        int marked = 0;
        for (const eng::ModelNode& node : found->model.nodes) {
            eng::NodeExtras e;
            ASSERT_TRUE(eng::ParseNodeExtras(node.extras, e, nullptr));
            if (!e.collider || e.collider->trigger || e.tag != "Obstacle")
                continue;
            const auto it =
                std::find_if(e.behaviours.begin(), e.behaviours.end(),
                             [](const eng::BehaviourDesc& d) { return d.name == "ObstacleOverride"; });
            // The iterator is dereferenced next, so a missing entry must end the test here.
            ASSERT_NE(it, e.behaviours.end()) << node.name;
            const nlohmann::json entry = nlohmann::json::parse(it->json);
            // value() gives "" when the key is absent, so for the sound of roof_slide.glb a
            // missing key and an empty one both pass.
            EXPECT_EQ(entry.value("animationToPlay", ""), c.animation) << node.name;
            EXPECT_EQ(entry.value("hitSoundToPlay", ""), c.sound) << node.name;
            // The std::string makes this compare the text; two const char* would compare
            // addresses. Only the node named door needs the movement sound.
            if (std::string(c.file) == "sliding_door.glb" && node.name == "door") {
                EXPECT_EQ(entry.value("movementSoundToPlay", ""), "DOOR_SLIDE");
            }
            ++marked;
        }
        EXPECT_GT(marked, 0);
    }
}

// The obstacles the track plays when the runner comes near have their clip, and every clip
// starts from the model's rest pose: the track poses each copy at the clip's start, so a copy
// that is never triggered stands as built. The collapses only ever shrink.
TEST(ObstacleModels, TriggeredObstaclesPlayFromTheirRestPose) {
    // Each of these must have exactly one clip, with this name. Other models are not listed, but
    // their clips are still held to the rest pose.
    const std::map<std::string, std::string> played = {{"suburb_door.glb", "Open"},
                                                       {"watch_tower_collapsible.glb", "Collapse"},
                                                       {"forest_collapsible.glb", "Collapse"},
                                                       {"army_collapsible.glb", "Collapse"},
                                                       {"suburb_collapsible.glb", "Collapse"}};
    // Guards against a renamed file, which find() below would simply not match.
    int seen = 0;
    for (const Built& b : AllBuilt()) {
        const eng::Model& m = b.model;
        if (const auto it = played.find(b.recipe->file); it != played.end()) {
            ++seen;
            ASSERT_EQ(m.clips.size(), 1u) << b.recipe->file;
            EXPECT_EQ(m.clips[0].name, it->second) << b.recipe->file;
        }
        for (const eng::AnimationClip& clip : m.clips)
            for (const eng::ClipChannel& c : clip.channels) {
                SCOPED_TRACE(b.recipe->file + " " + clip.name + " " + c.target);
                const auto node = std::find_if(m.nodes.begin(), m.nodes.end(),
                                               [&](const eng::ModelNode& n) { return n.name == c.target; });
                ASSERT_NE(node, m.nodes.end());
                ASSERT_FALSE(c.values.empty());
                const eng::Vec4 first = c.values.front();
                // Lays the rest value out like the channel's: position or scale in x, y, z with w
                // at 0, a rotation as x, y, z, w. A channel that is neither rotation nor scale is
                // taken as position.
                eng::Vec4 rest{node->position, 0.0f};
                if (c.path == eng::ChannelPath::Rotation)
                    rest = eng::Vec4{node->rotation.x, node->rotation.y, node->rotation.z, node->rotation.w};
                else if (c.path == eng::ChannelPath::Scale)
                    rest = eng::Vec4{node->scale, 0.0f};
                // Compared number by number, so a rotation key stored with all signs flipped fails
                // although it means the same turn.
                for (int k = 0; k < 4; ++k)
                    EXPECT_NEAR(first[k], rest[k], 1e-4f);
                // Holds for all keys of all channels in the clip: a scale going from (1, 1, 1) to
                // (1, 0.2, 1) passes, one that spreads to (1.2, 0.2, 1.2) fails.
                if (clip.name == "Collapse")
                    for (const eng::Vec4& v : c.values) {
                        EXPECT_LE(v.y, rest.y + 1e-4f); // lower or squashed, never taller
                        EXPECT_NEAR(v.x, rest.x, 1e-4f);
                        EXPECT_NEAR(v.z, rest.z, 1e-4f);
                    }
            }
    }
    EXPECT_EQ(seen, static_cast<int>(played.size()));
}
