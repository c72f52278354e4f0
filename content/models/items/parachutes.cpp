#include "recipes.h"

namespace items {

std::vector<ItemRecipe> ParachuteRecipes() {
    return {};
}

} // namespace items
