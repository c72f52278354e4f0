/*
 * Checks the item models against their index: each slot names one file, each file comes from one
 * recipe, and the geometry stays within the limits of its group. The models are built once, on
 * first use, and shared through a map keyed by file name, so the tests need no fixed order. Bounds
 * are measured on the stored vertices, without node transforms. Pickups also have their root's tag
 * and layer and their floating height checked.
 */
#include "engine/io/assets/gltf_writer.h"
#include "engine/io/assets/node_extras.h"
#include "models/items/items.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using eng::Vec3;

// Every item model, built once for all the tests.
const std::map<std::string, eng::Model>& Built() {
    // emplace keeps the first model when two recipes name the same file; the index test is what
    // reports such a clash.
    static const std::map<std::string, eng::Model> models = [] {
        std::map<std::string, eng::Model> m;
        for (const items::ItemRecipe& r : items::ItemRecipes())
            m.emplace(r.file, r.build());
        return m;
    }();
    return models;
}

size_t Triangles(const eng::Model& model) {
    size_t n = 0;
    for (const eng::ModelMesh& mesh : model.meshes)
        n += mesh.data.indices.size() / 3;
    return n;
}

// Vertices are taken as stored, so the result is in model space only where the nodes that carry
// the meshes add no transform of their own. With no vertices the box stays inverted.
eng::Bounds MeshBounds(const eng::Model& model) {
    eng::Bounds b{Vec3{1e9f}, Vec3{-1e9f}};
    for (const eng::ModelMesh& mesh : model.meshes)
        for (const eng::Vertex& v : mesh.data.vertices) {
            b.min = glm::min(b.min, v.position);
            b.max = glm::max(b.max, v.position);
        }
    return b;
}

bool Inside(Vec3 p, const eng::Bounds& b, float margin) {
    return glm::all(glm::greaterThanEqual(p, b.min - Vec3{margin})) &&
           glm::all(glm::lessThanEqual(p, b.max + Vec3{margin}));
}

const items::ItemRecipe* RecipeOf(const std::string& group, const std::string& key) {
    for (const items::ItemRecipe& r : items::ItemRecipes())
        if (r.group == group && r.key == key)
            return &r;
    return nullptr;
}

// Ids(3) gives "0", "1", "2": the catalogue ids are the JSON keys, as text.
std::vector<std::string> Ids(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(std::to_string(i));
    return ids;
}

} // namespace

TEST(Items, IndexNamesAFileForEverySlotAndCatalogueId) {
    const nlohmann::json index = nlohmann::json::parse(items::ItemIndexJson());
    const std::map<std::string, std::vector<std::string>> wanted{
        {"hoverboards", Ids(18)},
        {"guns", Ids(16)},
        {"projectiles", Ids(16)},
        {"parachutes", Ids(11)},
        {"gliders", Ids(14)},
        {"equipment", {"helmet", "jetpack", "llamaRocket", "shield"}},
        {"powerups",
         {"magnet", "jetPack", "llamaRocket", "xpToken", "ammoCrate", "lootCrate", "legendaryLootCrate",
          "gun", "nitroPrefab", "doubleCoins", "shield", "redExoToken", "scoreDoubler", "eventToken",
          "eventTokenBanana", "eventTokenFish", "eventTokenTomato"}},
        {"coin", {"coin"}},
        {"crates", {"rare", "epic", "legendary"}},
        {"mysterybox", {"box", "lid"}},
    };
    std::set<std::string> files;
    for (const auto& [group, keys] : wanted) {
        ASSERT_TRUE(index.contains(group)) << group;
        // Equal size here plus the key checks below rule out extra keys in the group.
        EXPECT_EQ(index[group].size(), keys.size()) << group;
        for (const std::string& key : keys) {
            ASSERT_TRUE(index[group].contains(key)) << group << " " << key;
            const std::string path = index[group][key];
            const items::ItemRecipe* recipe = RecipeOf(group, key);
            ASSERT_NE(recipe, nullptr) << group << " " << key;
            EXPECT_EQ(path, "models/items/" + recipe->file);
            EXPECT_TRUE(files.insert(path).second) << "two slots share " << path;
        }
    }
    // Above, each slot had to match a recipe and no path could come twice, so equal counts mean
    // that no recipe is left over.
    EXPECT_EQ(files.size(), items::ItemRecipes().size()) << "a recipe that no slot names";
}

TEST(Items, EveryModelKeepsItsBudgetAndHasSoundTriangles) {
    const std::map<std::string, size_t> budget{
        {"hoverboards", 1500}, {"guns", 1500},       {"projectiles", 600}, {"parachutes", 2200},
        {"gliders", 1600},     {"equipment", 1600},  {"powerups", 1000},   {"coin", 199},
        {"crates", 6500},      {"mysterybox", 6500},
    };
    for (const items::ItemRecipe& r : items::ItemRecipes()) {
        SCOPED_TRACE(r.file);
        const eng::Model& model = Built().at(r.file);
        const size_t triangles = Triangles(model);
        EXPECT_GT(triangles, 0u);
        // at() throws for a group that has no budget, so a new group needs a row in the table.
        EXPECT_LE(triangles, budget.at(r.group));
        for (const eng::ModelMesh& mesh : model.meshes) {
            const auto& d = mesh.data;
            // Needed before the loop, which steps by three and reads i + 1 and i + 2 unchecked.
            ASSERT_EQ(d.indices.size() % 3, 0u);
            size_t broken = 0;
            for (size_t i = 0; i < d.indices.size(); i += 3) {
                // An index past the vertex array must stop the test here, before the positions are
                // read.
                ASSERT_LT(std::max({d.indices[i], d.indices[i + 1], d.indices[i + 2]}), d.vertices.size());
                const Vec3 a = d.vertices[d.indices[i]].position, b = d.vertices[d.indices[i + 1]].position,
                           c = d.vertices[d.indices[i + 2]].position;
                if (glm::length(glm::cross(b - a, c - a)) <= 1e-9f)
                    ++broken;
            }
            EXPECT_EQ(broken, 0u) << "zero-area triangles in " << mesh.name;
        }
        std::string error;
        // Empty output counts as failure, so each model must also survive being written as a
        // binary glTF.
        EXPECT_FALSE(eng::WriteGlb(model, &error).empty()) << error;
    }
}

TEST(Items, AttachmentAndEffectPointsSitOnTheirModels) {
    struct Case {
        std::string group;
        std::vector<std::string> nodes;
    };
    const Case cases[] = {
        {"guns", {"Muzzle", "Handle"}},
        {"hoverboards", {"Fx.Boost", "Fx.Slow", "Fx.Nitro", "Fx.Trail"}},
    };
    for (const Case& c : cases)
        for (const items::ItemRecipe& r : items::ItemRecipes()) {
            if (r.group != c.group)
                continue;
            SCOPED_TRACE(r.file);
            const eng::Model& model = Built().at(r.file);
            const eng::Bounds bounds = MeshBounds(model);
            for (const std::string& name : c.nodes) {
                // The point's own position is used below, not a composed transform, so it is
                // measured from its parent.
                const int node = model.FindNode(name);
                ASSERT_GE(node, 0) << name;
                EXPECT_TRUE(Inside(model.nodes[static_cast<size_t>(node)].position, bounds, 0.15f)) << name;
            }
        }
    for (const items::ItemRecipe& r : items::ItemRecipes()) {
        const eng::Model& model = Built().at(r.file);
        const eng::Bounds b = MeshBounds(model);
        // FindNode cannot give -1 here: the loop above ends the test if a gun lacks its Muzzle.
        // The grip is the model's origin, which must lie within the mesh bounds with no margin.
        if (r.group == "guns") {
            // The barrel points forward from the grip, where the hand holds it.
            const Vec3 muzzle = model.nodes[static_cast<size_t>(model.FindNode("Muzzle"))].position;
            EXPECT_GT(muzzle.z, 0.2f) << r.file;
            EXPECT_TRUE(Inside(Vec3{0.0f}, b, 0.0f)) << r.file;
        }
        if (r.group == "hoverboards") {
            // The rider's soles stand on y = 0: the deck lies just under it, long enough for both feet.
            EXPECT_LT(b.min.y, -0.05f) << r.file;
            // A deck from y = -0.1 to 0 passes both height checks; one that ends at -0.02 would
            // leave the rider above it.
            EXPECT_GT(b.max.y, -0.01f) << r.file;
            EXPECT_GT(b.max.z - b.min.z, 0.9f) << r.file;
            EXPECT_LT(b.max.x - b.min.x, 0.8f) << r.file;
        }
    }
    const std::pair<const char*, std::vector<std::string>> equipment[] = {
        {"equipment/jetpack.glb", {"Flame.L", "Flame.R"}},
        {"equipment/llama_rocket.glb", {"Flame", "Seat"}},
    };
    for (const auto& [file, nodes] : equipment)
        for (const std::string& name : nodes)
            EXPECT_GE(Built().at(file).FindNode(name), 0) << file << " " << name;
}

TEST(Items, PickupsFloatTaggedAndNothingCarriesACollider) {
    for (const items::ItemRecipe& r : items::ItemRecipes()) {
        SCOPED_TRACE(r.file);
        const eng::Model& model = Built().at(r.file);
        for (const eng::ModelNode& node : model.nodes) {
            eng::NodeExtras extras;
            std::string error;
            ASSERT_TRUE(eng::ParseNodeExtras(node.extras, extras, &error)) << node.name << ": " << error;
            // Items ride on the runner or are taken by distance: a collider would meet the
            // runner's own rays.
            EXPECT_FALSE(extras.collider.has_value()) << node.name;
        }
        if (r.group != "powerups" && r.group != "coin")
            continue;
        // Only the first root is read: the tag and layer must be there, not on a child.
        eng::NodeExtras root;
        ASSERT_TRUE(
            eng::ParseNodeExtras(model.nodes.at(static_cast<size_t>(model.roots.at(0))).extras, root));
        EXPECT_EQ(root.tag.value_or(""), r.group == "coin" ? "Coin" : "Powerup");
        // The -1 makes a missing layer fail instead of passing as some default.
        EXPECT_EQ(root.layer.value_or(-1), 18);
        const eng::Bounds b = MeshBounds(model);
        // The middle must lie between 0.55 and 0.95, and the lowest point above 0.2.
        EXPECT_NEAR((b.min.y + b.max.y) * 0.5f, 0.75f, 0.2f);
        EXPECT_GT(b.min.y, 0.2f);
        // Diagonal of the footprint, which bounds the width at any turn about y: 0.8 by 0.8 gives
        // 1.13 and passes, 0.9 by 0.9 gives 1.27 and does not.
        EXPECT_LT(glm::length(Vec3{b.max.x - b.min.x, 0, b.max.z - b.min.z}), 1.2f);
    }
}
