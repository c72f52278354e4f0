/*
 * Gathers the item recipes into one list, writes the index from it, and gives the builders their
 * shared last step. A recipe's build function ends in Finish, which cleans the meshes, bakes their
 * occlusion and hands over the model. ItemRecipes builds its list once, and ItemIndexJson keeps
 * pointers into it while grouping.
 */
#include "items.h"

#include "recipes.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace items {

std::string IdStem(int id) {
    return fmt::format("{:02d}", id);
}

Mesh& DropDegenerate(Mesh& mesh) {
    auto& d = mesh.data;
    std::vector<uint32_t> kept;
    kept.reserve(d.indices.size());
    // Stepping by whole triples ignores a trailing incomplete triangle.
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        const Vec3 a = d.vertices[d.indices[i]].position, b = d.vertices[d.indices[i + 1]].position,
                   c = d.vertices[d.indices[i + 2]].position;
        // The cross product's length is twice the triangle's area, so slivers and repeated corners
        // fall out here.
        if (glm::length(glm::cross(b - a, c - a)) > 1e-9f)
            kept.insert(kept.end(), {d.indices[i], d.indices[i + 1], d.indices[i + 2]});
    }
    d.indices = std::move(kept);
    // Welding follows the filter, and the bounds come last because Finish sizes its voxels from
    // them.
    mesh.Weld();
    d.ComputeBounds();
    return mesh;
}

eng::Model Finish(kit::ModelBuilder& m, float reach) {
    for (eng::ModelMesh& mesh : m.Model().meshes) {
        Mesh k;
        k.data = std::move(mesh.data);
        DropDegenerate(k);
        if (reach > 0.0f) {
            // A grid of about 48 cells across the mesh's largest side: fine enough for creases,
            // coarse enough to bake the big canopies quickly.
            const Vec3 size = k.data.bounds.max - k.data.bounds.min;
            kit::OcclusionSettings occlusion;
            // A side of 4.8 gives cells of 0.1; below 0.96 the floor of 0.02 applies.
            occlusion.voxelSize = std::max(0.02f, std::max({size.x, size.y, size.z}) / 48.0f);
            occlusion.reach = reach;
            occlusion.strength = 0.55f;
            occlusion.directions = 16;
            kit::BakeOcclusion(k, occlusion);
        }
        mesh.data = std::move(k.data);
    }
    return m.Take();
}

const std::vector<ItemRecipe>& ItemRecipes() {
    static const std::vector<ItemRecipe> recipes = [] {
        std::vector<ItemRecipe> all;
        // The lists are copied out of the initializer list, whose elements are const, so their
        // recipes can be moved.
        for (auto list : {BoardRecipes(), GunRecipes(), ParachuteRecipes(), GliderRecipes(), GearRecipes(),
                          PickupRecipes(), CrateRecipes(), MysteryBoxRecipes()})
            for (ItemRecipe& r : list)
                all.push_back(std::move(r));
        return all;
    }();
    return recipes;
}

std::string ItemIndexJson() {
    // Groups in the order they first appear, keys in recipe order.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const ItemRecipe*>> groups;
    for (const ItemRecipe& r : ItemRecipes()) {
        if (!groups.count(r.group))
            order.push_back(r.group);
        groups[r.group].push_back(&r);
    }
    std::string json = "{\n";
    for (size_t g = 0; g < order.size(); ++g) {
        json += fmt::format("  \"{}\": {{\n", order[g]);
        const auto& entries = groups[order[g]];
        for (size_t i = 0; i < entries.size(); ++i)
            json += fmt::format("    \"{}\": \"models/items/{}\"{}\n", entries[i]->key, entries[i]->file,
                                i + 1 < entries.size() ? "," : "");
        json += g + 1 < order.size() ? "  },\n" : "  }\n";
    }
    json += "}\n";
    return json;
}

} // namespace items
