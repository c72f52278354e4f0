#include "obstacles.h"

#include <map>
#include <nlohmann/json.hpp>

namespace obstacles {

const std::vector<ObstacleRecipe>& ObstacleRecipes() {
    static const std::vector<ObstacleRecipe> recipes = [] {
        std::vector<ObstacleRecipe> out;
        AddTrackParts(out);
        AddContainers(out);
        AddVehicles(out);
        AddGenerics(out);
        AddRooftops(out);
        AddDoors(out);
        return out;
    }();
    return recipes;
}

std::string ObstacleIndexJson() {
    nlohmann::ordered_json slots = nlohmann::ordered_json::object();
    nlohmann::ordered_json sets = nlohmann::ordered_json::object();
    for (const ObstacleRecipe& r : ObstacleRecipes()) {
        nlohmann::ordered_json& list = r.set.empty() ? slots[r.slot] : sets[r.set][r.slot];
        list.push_back(r.file);
    }
    nlohmann::ordered_json root;
    root["slots"] = std::move(slots);
    root["sets"] = std::move(sets);
    return root.dump(1);
}

} // namespace obstacles
