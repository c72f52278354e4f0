#include "items.h"

#include "recipes.h"

#include <fmt/format.h>
#include <map>

namespace items {

std::string IdStem(int id) {
    return fmt::format("{:02d}", id);
}

eng::Model Finish(kit::ModelBuilder& m, float reach) {
    kit::OcclusionSettings occlusion;
    occlusion.voxelSize = 0.03f;
    occlusion.reach = reach;
    occlusion.strength = 0.55f;
    occlusion.directions = 16;
    for (eng::ModelMesh& mesh : m.Model().meshes) {
        kit::Mesh k;
        k.data = std::move(mesh.data);
        kit::BakeOcclusion(k, occlusion);
        k.data.ComputeBounds();
        mesh.data = std::move(k.data);
    }
    return m.Take();
}

const std::vector<ItemRecipe>& ItemRecipes() {
    static const std::vector<ItemRecipe> recipes = [] {
        std::vector<ItemRecipe> all;
        for (auto list : {BoardRecipes(), GunRecipes(), ParachuteRecipes(), GliderRecipes(), GearRecipes(),
                          PickupRecipes()})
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
