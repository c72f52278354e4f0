/*
 * Builds each creature model from its recipe and checks it against a fixed table of expectations:
 * triangle budget, clips, named nodes and collider. The table is keyed by slot; several recipes
 * may share one slot and are then held to the same row. The helpers turn a model's node tree into
 * model-space transforms and bounds, leaving out parts that start hidden, and the collider checks
 * compare these bounds with the collider box. The index test works on the JSON text and the
 * recipes' file names alone and builds no model.
 */
#include "engine/io/assets/node_extras.h"
#include "models/creatures/creatures.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using eng::Vec3;

// Starts inverted, min at 1e9 and max at -1e9, so the first point grown sets both corners. Empty()
// need look at x only, because Grow() moves the three axes together.
struct Box {
    Vec3 min{1e9f}, max{-1e9f};
    void Grow(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Empty() const { return min.x > max.x; }
};

// Rest-pose transforms of every node in model space.
std::vector<eng::Mat4> RestTransforms(const eng::Model& model) {
    std::vector<eng::Mat4> world(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const eng::ModelNode& n = model.nodes[i];
        const eng::Mat4 local = eng::Compose(n.position, n.rotation, n.scale);
        // A parent must stand before its children in model.nodes: this single pass reads
        // world[parent], which is filled only if its index is lower.
        world[i] = n.parent < 0 ? local : world[static_cast<size_t>(n.parent)] * local;
    }
    return world;
}

// Walks from the node up to its root, since an inactive ancestor hides the whole branch below it.
// Extras that fail to parse, or that leave active unset, count as shown.
bool StartsHidden(const eng::Model& model, int node) {
    for (; node >= 0; node = model.nodes[static_cast<size_t>(node)].parent) {
        eng::NodeExtras e;
        if (eng::ParseNodeExtras(model.nodes[static_cast<size_t>(node)].extras, e) && e.active && !*e.active)
            return true;
    }
    return false;
}

// The root counts as part of its own subtree, so a collider node's own mesh is included in its
// bounds.
bool InSubtree(const eng::Model& model, int node, int root) {
    for (; node >= 0; node = model.nodes[static_cast<size_t>(node)].parent)
        if (node == root)
            return true;
    return false;
}

// Model-space bounds of the meshes shown at rest under `root`.
Box ShownBounds(const eng::Model& model, const std::vector<eng::Mat4>& world, int root) {
    Box b;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const int mesh = model.nodes[i].mesh;
        if (mesh < 0 || !InSubtree(model, static_cast<int>(i), root) ||
            StartsHidden(model, static_cast<int>(i)))
            continue;
        for (const eng::Vertex& v : model.meshes[static_cast<size_t>(mesh)].data.vertices)
            b.Grow(Vec3(world[i] * eng::Vec4(v.position, 1.0f)));
    }
    return b;
}

size_t Triangles(const eng::Model& model) {
    size_t n = 0;
    for (const eng::ModelMesh& m : model.meshes)
        n += m.data.indices.size() / 3;
    return n;
}

// The cross product's length is twice the area: two edges of 0.00003 at right angles give 9e-10,
// under the limit, and are reported with the first corner's position to find the spot.
int DegenerateTriangles(const eng::Model& model) {
    int bad = 0;
    for (const eng::ModelMesh& m : model.meshes)
        for (size_t i = 0; i + 2 < m.data.indices.size(); i += 3) {
            const Vec3 a = m.data.vertices[m.data.indices[i]].position,
                       b = m.data.vertices[m.data.indices[i + 1]].position,
                       c = m.data.vertices[m.data.indices[i + 2]].position;
            if (glm::length(glm::cross(b - a, c - a)) < 1e-9f) {
                ++bad;
                ADD_FAILURE() << "degenerate triangle in " << m.name << " at " << a.x << ", " << a.y << ", "
                              << a.z;
            }
        }
    return bad;
}

// One row per slot. A null tag means the model must carry no collider at all, and lowestTop is
// then never read.
struct Expectation {
    const char* slot;
    size_t budget;   // triangles
    const char* tag; // of the collider
    float lowestTop; // the collider must reach down to this height (the runner's rays)
    std::vector<const char*> clips;
    std::vector<const char*> nodes;
};

const std::vector<Expectation>& Expectations() {
    static const std::vector<const char*> kEnemyClips = {"Stand",       "Walk", "StrafeLeft",
                                                         "StrafeRight", "Hit",  "Death"};
    static const std::vector<Expectation> table = {
        {"enemy", 2200, "Enemy", 0.1f, kEnemyClips, {"Crosshair"}},
        {"enemyBrute", 2200, "Enemy", 0.1f, kEnemyClips, {"Crosshair"}},
        {"enemyWacky", 2200, "Enemy", 0.1f, kEnemyClips, {"Crosshair"}},
        {"smashableAmmo", 2000, "DestructibleObject", 0.1f, {"Destroy"}, {}},
        {"smashableCrate", 2000, "DestructibleObject", 0.1f, {"Destroy"}, {}},
        {"smashableDoor", 3000, "DestructibleObject", 0.1f, {"Destroy"}, {"Leaf.L", "Leaf.R", "Lock"}},
        {"bossTank",
         6000,
         "Enemy",
         0.1f,
         {"Idle", "Drop", "Laugh", "Hit", "Death"},
         {"Shield", "LightOn.Left", "LightOn.Centre", "LightOn.Right", "LightOff.Left", "LightOff.Centre",
          "LightOff.Right", "LaneGlow.Left", "LaneGlow.Centre", "LaneGlow.Right"}},
        // Fired 0.5 above the ground: its volume must still reach the runner's ray at 0.1.
        {"bossProjectile", 1000, "Obstacle", -0.4f, {"Fly"}, {}},
        {"helicopter", 3000, nullptr, 0, {"Fly"}, {"Rotor", "Bar"}},
        {"cloudFloor", 3000, nullptr, 0, {"Drift"}, {}},
    };
    return table;
}

TEST(Creatures, EverySlotResolvesToItsFiles) {
    const nlohmann::json index = nlohmann::json::parse(creatures::CreatureIndexJson());
    std::set<std::string> files;
    for (const creatures::CreatureRecipe& r : creatures::CreatureRecipes())
        EXPECT_TRUE(files.insert(r.file).second) << r.file << " is made twice";
    for (const Expectation& e : Expectations()) {
        // Reading a missing key from a const json object is not allowed, so the key must be
        // asserted before index[...] is used.
        ASSERT_TRUE(index.contains(e.slot)) << e.slot;
        ASSERT_FALSE(index[e.slot].empty()) << e.slot;
        for (const auto& f : index[e.slot])
            EXPECT_TRUE(files.count(f.get<std::string>())) << e.slot << ": " << f;
    }
    EXPECT_GE(index["enemyWacky"].size(), 2u);
}

TEST(Creatures, ModelsKeepBudgetCollidersAndClips) {
    std::map<std::string, const Expectation*> bySlot;
    for (const Expectation& e : Expectations())
        bySlot[e.slot] = &e;
    for (const creatures::CreatureRecipe& r : creatures::CreatureRecipes()) {
        SCOPED_TRACE(r.file);
        // operator[] on the map would insert a null pointer for an unknown slot, and the next line
        // would dereference it.
        ASSERT_TRUE(bySlot.count(r.slot)) << "no expectation for " << r.slot;
        const Expectation& e = *bySlot[r.slot];
        const eng::Model model = r.build();
        EXPECT_LE(Triangles(model), e.budget);
        EXPECT_EQ(DegenerateTriangles(model), 0);
        for (const char* node : e.nodes)
            EXPECT_GE(model.FindNode(node), 0) << node;

        // Clips key only nodes the model has.
        for (const char* clip : e.clips) {
            bool found = false;
            for (const eng::AnimationClip& c : model.clips)
                found = found || c.name == clip;
            EXPECT_TRUE(found) << clip;
        }
        for (const eng::AnimationClip& c : model.clips) {
            EXPECT_GT(c.length, 0.0f) << c.name;
            for (const eng::ClipChannel& ch : c.channels)
                EXPECT_GE(model.FindNode(ch.target), 0) << c.name << " keys " << ch.target;
        }

        // Colliders: tagged, on the layer the runner's point test reads, inside what is seen and
        // covering it.
        const std::vector<eng::Mat4> world = RestTransforms(model);
        int colliders = 0;
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            eng::NodeExtras x;
            ASSERT_TRUE(eng::ParseNodeExtras(model.nodes[i].extras, x)) << model.nodes[i].name;
            if (!x.collider)
                continue;
            ++colliders;
            ASSERT_NE(e.tag, nullptr) << "unexpected collider on " << model.nodes[i].name;
            EXPECT_EQ(x.tag.value_or(""), e.tag);
            EXPECT_EQ(x.layer.value_or(0), 0);
            Box c;
            // The bits of k choose the corner: k = 5 is binary 101, so +x, -y, +z. Transforming
            // all eight before the comparison keeps a rotated collider fully enclosed.
            for (int k = 0; k < 8; ++k) {
                const Vec3 corner =
                    x.collider->center + x.collider->size * 0.5f *
                                             Vec3{k & 1 ? 1.f : -1.f, k & 2 ? 1.f : -1.f, k & 4 ? 1.f : -1.f};
                c.Grow(Vec3(world[i] * eng::Vec4(corner, 1.0f)));
            }
            // Only meshes on this node or below it are compared, so a collider must sit on the
            // node that carries the visible body.
            const Box seen = ShownBounds(model, world, static_cast<int>(i));
            ASSERT_FALSE(seen.Empty());
            const float margin = 0.12f;
            // With a visible extent of 0 to 1 on an axis, the collider may start from -0.12 to
            // 0.15 and end from 0.85 to 1.12.
            for (int a = 0; a < 3; ++a) {
                EXPECT_GE(c.min[a], seen.min[a] - margin) << "axis " << a;
                EXPECT_LE(c.max[a], seen.max[a] + margin) << "axis " << a;
                // Covers what is seen, give or take a bevel.
                EXPECT_LE(c.min[a], seen.min[a] + 0.15f) << "axis " << a;
                EXPECT_GE(c.max[a], seen.max[a] - 0.15f) << "axis " << a;
            }
            EXPECT_LE(c.min.y, e.lowestTop);
        }
        // A tag in the table demands at least one collider; without a tag there must be none.
        EXPECT_EQ(colliders > 0, e.tag != nullptr);
    }
}

} // namespace
