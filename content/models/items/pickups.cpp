#include "recipes.h"

namespace items {

std::vector<ItemRecipe> PickupRecipes() {
    return {};
}

} // namespace items
