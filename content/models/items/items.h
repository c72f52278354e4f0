#pragma once
// The items: hoverboards, guns and their projectiles, parachutes, the characters' gliders, the
// power-up equipment, the pick-ups and the coin. One recipe per model file.

#include "engine/animation/animator_controller.h"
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

// Where the boards' controller is written, under the assets' root.
inline constexpr const char* kBoardControllerFile = "models/items/hoverboards/controller.json";
// What a board standing on its own plays (a menu's preview): still by default ("Idle"); the
// trigger "Hoverboard_Jump" throws the trick of the integer "Hoverboard_JumpIndex" (0 to 3,
// states "Hoverboard_Jump0" to "Hoverboard_Jump3"), which lands back in the idle. The tricks
// move the board's "Deck" node, so the board's own placement is left alone.
eng::AnimatorController BoardController();

} // namespace items
