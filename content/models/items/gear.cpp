#include "recipes.h"

namespace items {

std::vector<ItemRecipe> GearRecipes() {
    return {};
}

} // namespace items
