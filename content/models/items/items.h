#pragma once
// The items: hoverboards, guns and their projectiles, parachutes, the characters' gliders, the
// power-up equipment, the pick-ups and the coin. One recipe per model file.

#include "engine/io/assets/model.h"

#include <functional>
#include <string>
#include <vector>

namespace items {

struct ItemRecipe {
    std::string group; // the index's section: "hoverboards", "guns", "powerups", ...
    std::string key;   // catalogue id or slot name within the group
    std::string file;  // under models/items/
    std::function<eng::Model()> build;
};

// Every item recipe, grouped, catalogue groups in id order.
const std::vector<ItemRecipe>& ItemRecipes();
// The index the game reads (models/items/index.json): for each group, key to asset path.
std::string ItemIndexJson();

} // namespace items
